/*
 * Shows one slot's state: RefreshView resets it for a new fill, ShowFocusMark flares the light as
 * the spin passes, and ShowSelectedMark reveals a winner. The selected flag is what the spin
 * searches for, so it is set by the fill and cleared by the reveal.
 */
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_element.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "core/sound/audio_service.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "ui/minigames/fortune_wheel/ui_particle_effect.h"

namespace quorvane {

void UIFortuneWheelElement::RefreshView(const FortuneWheelItem& item) {
    _isSelected = item.IsSelected;
    if (item.Upgrade != nullptr)
        _parts.icon.SetSprite(item.Upgrade->Icon().name);
    // The fade is killed before the alpha is cleared, or it would go on writing its own value to
    // the mark.
    _focusFade.Kill();
    _parts.focusMark.SetAlpha(0);
    _parts.focusMark.GetNode().SetActive(false);
    _parts.selectedMark.SetActive(false);
    _parts.selectedEffect.Hide();
    _parts.focusEffect.Stop();
}

void UIFortuneWheelElement::ShowFocusMark(float duration) {
    // The light can return before the last fade ends; the old fade's completion would then switch
    // off the new flare.
    _focusFade.Kill();
    Image& mark = _parts.focusMark;
    mark.SetAlpha(1);
    mark.GetNode().SetActive(true);
    _parts.focusEffect.Play();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // Unscaled, because the popup pauses the game while the wheel spins.
    _focusFade = tweens->Value(1.0f, 0.0f, duration, [&mark](const float& alpha) { mark.SetAlpha(alpha); })
                     .SetUnscaled()
                     .SetTarget(*this)
                     .OnComplete([this] {
                         _parts.focusMark.GetNode().SetActive(false);
                         _parts.focusEffect.Stop();
                     });
}

void UIFortuneWheelElement::ShowSelectedMark(int index) {
    _isSelected = false;
    _parts.selectedMark.SetActive(true);
    _parts.selectedEffect.Play();
    // A place outside the list, such as 16 with sixteen sounds, shows the mark silently.
    if (index >= 0 && index < static_cast<int>(_parts.selectSounds.size()))
        AudioService::PlaySfx(&_parts.selectSounds[static_cast<std::size_t>(index)]);
}

bool UIFortuneWheelElement::IsSelectedMarkShown() const {
    return _parts.selectedMark.IsActiveSelf();
}

bool UIFortuneWheelElement::IsFocusMarkShown() const {
    return _parts.focusMark.GetNode().IsActiveSelf();
}

}  // namespace quorvane
