#pragma once
// The short bubble a button shows when it is pressed while it cannot act: it pops in, lingers, then fades
// and hides. A new refusal restarts it from the beginning.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class CanvasGroup;
class Text;

class UIButtonMessage : public Component {
  public:
    static constexpr const char* DEFAULT_MESSAGE = "Not enough resources";
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kLingerSeconds = 0.75f;
    static constexpr float kFadeSeconds = 1.0f;

    // The bubble is this component's node; the text and the group lie on it or below it.
    UIButtonMessage(Text& messageValue, CanvasGroup& canvasGroup)
        : _messageValue(messageValue), _canvasGroup(canvasGroup) {}

    const std::string& Message() const { return _message; }
    void SetMessage(std::string text) { _message = std::move(text); }
    void ShowMessage();
    void HideMessage();

  private:
    std::string _message;
    Text& _messageValue;
    CanvasGroup& _canvasGroup;
    TweenHandle _scaleTween;
    TweenHandle _fadeTween;
};

}  // namespace quorvane
