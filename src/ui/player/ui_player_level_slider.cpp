/*
 * Mirrors the player's level and experience on a bar while enabled. Enabling subscribes to the
 * level system, registers the landing place for flying experience and then reads the current
 * values; disabling undoes the first two. Fill and level text are refreshed by separate events, so
 * they can change at different moments.
 */
#include "ui/player/ui_player_level_slider.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/player/player_level_system.h"
#include "ui/rewards/ui_reward_floating.h"

#include <fmt/format.h>

namespace quorvane {

UIPlayerLevelSlider::UIPlayerLevelSlider(Parts parts, PlayerLevelSystem& playerLevelSystem,
                                         UIRewardFloating* floating, std::string experienceGuid)
    : _parts(parts), _playerLevelSystem(playerLevelSystem), _experienceGuid(std::move(experienceGuid)) {
    if (floating != nullptr)
        _floating = Handle<UIRewardFloating>(floating);
}

void UIPlayerLevelSlider::OnEnabled() {
    _connections += _playerLevelSystem.OnExperienceChanged.Connect([this] { RefreshFill(); });
    _connections += _playerLevelSystem.OnLevelUpCompleted.Connect([this] { RefreshLevel(); });
    // The handle is asked again at each use, as it may be empty: none was given, or the object is
    // gone.
    if (UIRewardFloating* floating = _floating.Get())
        floating->AddTargetContainer(_experienceGuid, _parts.targetContainer);
    // Catches up with whatever changed while the bar was disabled and not subscribed.
    RefreshFill();
    RefreshLevel();
}

void UIPlayerLevelSlider::OnDisabled() {
    _connections.Clear();
    if (UIRewardFloating* floating = _floating.Get())
        floating->RemoveTargetContainer(_experienceGuid);
}

std::string UIPlayerLevelSlider::LevelText(int levelIndex) {
    // Level indexes count from 0, so index 4 reads "Level 5".
    return fmt::format("Level {}", levelIndex + 1);
}

float UIPlayerLevelSlider::Progress(int currentExperience, int requiredExperience) {
    if (requiredExperience < 1)
        return 0.0f;
    // Both sides are cast first, since 30 / 120 in whole numbers would give 0 and not 0.25.
    return static_cast<float>(currentExperience) / static_cast<float>(requiredExperience);
}

void UIPlayerLevelSlider::RefreshFill() {
    kit::SetBarAmount(_parts.bar, Progress(_playerLevelSystem.CurrentExperience(),
                                           _playerLevelSystem.RequiredExperience()));
}

// Only when a level-up completes: until its popup has shown the new level, the header keeps the old one.
void UIPlayerLevelSlider::RefreshLevel() {
    _parts.bar.value.SetText(LevelText(_playerLevelSystem.CurrentLevelIndex()));
}

}  // namespace quorvane
