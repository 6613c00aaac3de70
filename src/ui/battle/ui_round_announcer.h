#pragma once
// The "Day N" banner at the start of every wave that is not a boss wave: it pops in, stays two seconds
// of game time and fades away. A new banner while one shows starts over, and its two seconds count from
// the new call. The pop and the fade run in unscaled time, so a pause freezes the banner only while
// it waits.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class CanvasGroup;
class Node;
class Text;

class UIRoundAnnouncer : public Component {
  public:
    static constexpr float ANIMATION_DURATION = 0.5f;
    static constexpr float DISPLAY_DURATION = 2.0f;

    UIRoundAnnouncer(Node& rootContainer, Text& roundText, CanvasGroup& canvasGroup)
        : _rootContainer(rootContainer), _roundText(roundText), _canvasGroup(canvasGroup) {}

    void OnCreated() override;
    void OnDisabled() override;

    void ShowRoundAnnouncement(int roundNumber);
    // The word before the number: "Day" by default, the arena's "Round".
    void SetLabel(std::string label) { _label = std::move(label); }

  private:
    void Hide();

    Node& _rootContainer;
    Text& _roundText;
    CanvasGroup& _canvasGroup;
    TweenHandle _animationSequence;
    TweenHandle _hideDelayTween;
    std::string _label = "Day";
};

}  // namespace quorvane
