/*
 * Holds components that work beside a UIButtonClick: a switch that flips on its clicks, a delayed
 * entrance that locks it until the growth ends, and a view that swaps looks between two states.
 * AddOnOffSwitch assembles a complete switch from kit parts.
 */
#include "ui/kit/ui_button_companions.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

// Raises no event, so code can set the state without setting off the listeners; only a click does
// that.
void UIButtonClickSwitch::SetState(bool isOn) {
    _isOn = isOn;
    _turnOnChild.SetActive(isOn);
    _turnOffChild.SetActive(!isOn);
    if (_look.face != nullptr)
        _look.face->SetSprite(isOn ? _look.onSprite : _look.offSprite);
}

void UIButtonClickSwitch::OnEnabled() {
    _clicked = _buttonClick.OnClick().Connect([this] {
        // The state changes before the event, so listeners already see the new look. Refused
        // clicks never get here, as OnClick is raised only for accepted ones.
        SetState(!_isOn);
        OnSwitchStateChanged.Raise(_isOn);
    });
}

namespace kit {

UIButtonClickSwitch& AddOnOffSwitch(Node& parent, const std::string& name, const Theme& theme, glm::vec2 size,
                                    glm::vec2 position) {
    ButtonParts button = AddButton(parent, name, theme, Ramp::Green, size);
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(position);
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    Text& on = AddText(button.face.GetNode(), "On", theme, "ON", TextRole::Label);
    Text& off = AddText(button.face.GetNode(), "Off", theme, "OFF", TextRole::Label);
    return button.rect.GetNode().AddComponent<UIButtonClickSwitch>(
        click, on.GetNode(), off.GetNode(),
        SwitchFaceLook{&button.face, theme.ButtonSprite(Ramp::Green), theme.ButtonSprite(Ramp::Grey)});
}

}  // namespace kit

Node& UIButtonDelayAppear::Target() {
    // Resolved on first use and then kept, so a later change of the animation target has no
    // effect.
    if (_target == nullptr)
        _target = _animationTarget != nullptr ? &_animationTarget->GetNode() : &GetNode();
    return *_target;
}

void UIButtonDelayAppear::OnEnabled() {
    Node& target = Target();
    // Both durations must be positive, or the button is left as it is.
    if (!(_delayDuration > 0 && _delayedAppearDuration > 0))
        return;
    _tweener.Kill();
    target.SetLocalScale(1.0f);
    _buttonClick.SetInteractable(false);
    auto* tweens = target.GetScene().Service<TweenRunner>();
    // With no tween there would be no completion to unlock the button, so it is unlocked at once,
    // at the full scale set above.
    if (tweens == nullptr) {
        _buttonClick.SetInteractable(true);
        return;
    }
    // Grows from nothing, so it is invisible while it waits.
    target.SetLocalScale(0.0f);
    // The lock lasts for both durations: a delay of 2 and a growth of 0.5 make 2.5 seconds.
    _tweener = tweens->Scale(target, 1.0f, _delayedAppearDuration)
                   .SetDelay(_delayDuration)
                   .SetEase(Ease::OutBack)
                   .SetUnscaled()
                   .SetOwner(*this)
                   .OnComplete([this] { _buttonClick.SetInteractable(true); });
}

void UIButtonDelayAppear::OnDisabled() {
    _tweener.Rewind();
    // Unlocks here because an entrance cut short does not reach its completion.
    _buttonClick.SetInteractable(true);
}

void UIButtonDelayAppear::OnDestroyed() {
    if (auto* tweens = Target().GetScene().Service<TweenRunner>())
        tweens->KillTweensOf(Target());
}

// Parts left null are skipped, but the list of state objects must hold no null.
void UIButtonStateView::SetActiveState(bool isActive) {
    if (_look.text != nullptr)
        _look.text->SetColor(isActive ? _look.activeTextColor : _look.inactiveTextColor);
    if (_look.icon != nullptr)
        _look.icon->SetSprite(isActive ? _look.activeIconSprite : _look.inactiveIconSprite);
    if (_look.background != nullptr)
        _look.background->SetSprite(isActive ? _look.activeBackgroundSprite : _look.inactiveBackgroundSprite);
    for (Node* node : _look.activeStateObjects)
        node->SetActive(isActive);
}

}  // namespace quorvane
