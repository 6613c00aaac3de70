/*
 * Copies the level and the progress from the run's level system into a text and a slider, on
 * enabling and on the system's events. Each update reads the current state afresh, so repeating
 * one does no harm.
 */
#include "ui/run/ui_gameplay_level_progression.h"

#include "battle/run/progress/gameplay_level_system.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

#include <fmt/core.h>

namespace quorvane {

void UIGameplayLevelProgression::OnEnabled() {
    if (_gameplayLevelSystem == nullptr)
        return;
    // Inject may enable a bar that is already connected; clearing first avoids double updates.
    _connections.Clear();
    _connections += _gameplayLevelSystem->OnLevelRestored.Connect([this] { UpdateView(); });
    _connections += _gameplayLevelSystem->OnExperienceUpdated.Connect([this] { UpdateExperience(); });
    _connections += _gameplayLevelSystem->OnLevelIncreased.Connect([this] { UpdateLevelSystem(); });
    UpdateLevelSystem();
    UpdateExperience();
}

void UIGameplayLevelProgression::UpdateView() {
    UpdateLevelSystem();
    UpdateExperience();
}

void UIGameplayLevelProgression::UpdateLevelSystem() {
    // The level index counts from zero: index 4 reads "Lvl: 5".
    if (_gameplayLevelSystem != nullptr)
        _levelText.SetText(fmt::format("Lvl: {0}", _gameplayLevelSystem->LevelIndex() + 1));
}

void UIGameplayLevelProgression::UpdateExperience() {
    if (_gameplayLevelSystem != nullptr)
        _experienceSlider.SetValue(_gameplayLevelSystem->LevelProgression(), false);
}

}  // namespace quorvane
