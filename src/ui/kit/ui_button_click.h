#pragma once
// The one button of the game, on the engine's Button: it sinks while pressed, plays its sound and runs its
// listeners when clicked. It has two switches: a button that is not interactable ignores the pointer
// entirely, and one that is not actionable refuses a click with its message bubble, a sound and a shake,
// as when the player cannot afford what it buys. Every animation runs in unscaled time, so buttons still
// answer while the game is paused.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class Button;
class Image;
class Node;
class RectTransform;
class UIButtonMessage;

class UIButtonClick : public Component {
  public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeDegrees = 5;

    // The animation target is what sinks and shakes; without one the button's own node does.
    explicit UIButtonClick(Button& button, RectTransform* animationTarget = nullptr);

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    bool IsActionable() const { return _isActionable; }
    void SetActionable(bool actionable);

    // Raised on every click that is both interactable and actionable.
    Event<>& OnClick() { return _onClick; }

    void SetButtonMessage(UIButtonMessage* message) { _buttonMessage = message; }
    // Shown by the bubble on the next refused click; nothing without a bubble.
    void SetMessage(std::string text);

    // Sound clips by name; empty plays nothing.
    const std::string& ActionSoundData() const { return _actionSoundData; }
    void SetActionSoundData(std::string clip) { _actionSoundData = std::move(clip); }
    void SetMessageSoundData(std::string clip) { _messageSoundData = std::move(clip); }

    // The image shows the active sprite while the button is both interactable and actionable.
    void UseStateSprites(Image& stateImage, std::string activeSprite, std::string inactiveSprite);
    void RefreshStateSprite();

    // Stops the shake and every tween of the target, and puts it back to rest.
    void ResetAnimationState();

    Button& GetButton() const { return _button; }
    Node& AnimationTarget() const;

    void OnDisabled() override { ResetAnimationState(); }

  private:
    void DownScale();
    void DefaultScale();
    void OnButtonClicked();
    void ShowMessage();

    bool _isInteractable = true;
    bool _isActionable = true;
    Event<> _onClick;
    UIButtonMessage* _buttonMessage = nullptr;
    std::string _actionSoundData = "tap";
    std::string _messageSoundData = "tap";
    RectTransform* _animationTarget;
    bool _useStateSprites = false;
    Image* _stateImage = nullptr;
    std::string _activeSprite, _inactiveSprite;
    Button& _button;
    TweenHandle _scaleTween;
    TweenHandle _shakeTween;
    Connections _connections;
};

}  // namespace quorvane
