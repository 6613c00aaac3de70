/*
 * Turns the raw events of an engine Button into a press animation and either an accepted or a
 * refused click. The constructor connects the handlers, and a click first restores the scale, then
 * raises the listeners or goes to ShowMessage. Scale and shake have separate tween handles but act
 * on the same target, which ResetAnimationState brings back to rest.
 */
#include "ui/kit/ui_button_click.h"

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_message.h"

#include <glm/gtc/quaternion.hpp>

namespace quorvane {

namespace {

void Play(Scene& scene, const std::string& clip) {
    if (clip.empty())
        return;
    if (Sound* sound = scene.Service<Sound>())
        sound->PlayEffect(clip);
}

}  // namespace

// The handlers capture `this`; their connections sit in the last declared member, which is
// therefore destroyed first, before the state the handlers use.
UIButtonClick::UIButtonClick(Button& button, RectTransform* animationTarget)
    : _animationTarget(animationTarget), _button(button) {
    // A press that ends without a click and without leaving keeps the pressed scale until the next exit
    // or click: there is deliberately no handler for the release.
    _connections += button.onDown.Connect([this] {
        if (_isInteractable)
            DownScale();
    });
    _connections += button.onExit.Connect([this] {
        if (_isInteractable)
            DefaultScale();
    });
    _connections += button.onClick.Connect([this] {
        if (_isInteractable)
            OnButtonClicked();
    });
}

Node& UIButtonClick::AnimationTarget() const {
    return _animationTarget != nullptr ? _animationTarget->GetNode() : _button.GetNode();
}

void UIButtonClick::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    // The engine's button then swallows the press without raising anything, so nothing behind it is hit.
    _button.SetInteractable(interactable);
    // Must follow the change of the flag, which the sprite choice reads.
    RefreshStateSprite();
}

void UIButtonClick::SetActionable(bool actionable) {
    _isActionable = actionable;
    RefreshStateSprite();
}

// Without a bubble the text is dropped, not kept for later, so SetButtonMessage has to come first.
void UIButtonClick::SetMessage(std::string text) {
    if (_buttonMessage != nullptr)
        _buttonMessage->SetMessage(std::move(text));
}

// Keeps a pointer to the image, which must therefore outlive its use here.
void UIButtonClick::UseStateSprites(Image& stateImage, std::string activeSprite, std::string inactiveSprite) {
    _useStateSprites = true;
    _stateImage = &stateImage;
    _activeSprite = std::move(activeSprite);
    _inactiveSprite = std::move(inactiveSprite);
    RefreshStateSprite();
}

void UIButtonClick::RefreshStateSprite() {
    if (_useStateSprites && _stateImage != nullptr)
        _stateImage->SetSprite(_isInteractable && _isActionable ? _activeSprite : _inactiveSprite);
}

void UIButtonClick::DownScale() {
    // Ends the previous scale tween, so that a quick press and exit do not leave two tweens
    // pulling the scale to different values.
    _scaleTween.Kill();
    if (auto* tweens = AnimationTarget().GetScene().Service<TweenRunner>())
        _scaleTween = tweens->Scale(AnimationTarget(), kPressedScale, kPressSeconds).SetUnscaled();
}

void UIButtonClick::DefaultScale() {
    _scaleTween.Kill();
    if (auto* tweens = AnimationTarget().GetScene().Service<TweenRunner>())
        _scaleTween = tweens->Scale(AnimationTarget(), 1.0f, kPressSeconds).SetUnscaled();
}

void UIButtonClick::OnButtonClicked() {
    DefaultScale();
    if (!_isActionable) {
        ShowMessage();
        return;
    }
    Play(GetNode().GetScene(), _actionSoundData);
    // Comes last, so nothing here touches the button after a listener has changed it.
    _onClick.Raise();
}

void UIButtonClick::ShowMessage() {
    Play(GetNode().GetScene(), _messageSoundData);
    _shakeTween.Kill();
    Node& target = AnimationTarget();
    // A shake cut off by the kill above leaves the target tilted; repeated refusals would
    // otherwise start from that angle.
    target.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (_buttonMessage != nullptr)
        _buttonMessage->ShowMessage();
    // Checked only after the sound and the bubble, so a refusal is still explained where no
    // TweenRunner exists.
    auto* tweens = target.GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    _shakeTween = tweens->ShakeRotation(target, kShakeSeconds, {0, 0, kShakeDegrees}, 20, 25, true)
                      .SetUnscaled()
                      .SetOwner(*this)
                      .OnComplete([this] {
                          AnimationTarget().SetLocalRotation(glm::quat(1, 0, 0, 0));
                          _shakeTween = {};
                      });
}

void UIButtonClick::ResetAnimationState() {
    _shakeTween.Kill();
    _shakeTween = {};
    Node& target = AnimationTarget();
    // Reaches beyond this class's own handles: tweens that other components started on the target
    // end too.
    if (auto* tweens = target.GetScene().Service<TweenRunner>())
        tweens->KillTweensOf(target);
    target.SetLocalScale(1.0f);
    target.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace quorvane
