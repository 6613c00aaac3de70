#pragma once
// The wave alert shown in place of the day banner when a boss wave starts: the alert's icon (hidden when
// it has none) and its message, for two seconds of game time. A second alert replaces the first and
// counts its two seconds anew.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class AlertData;
class Image;
class Node;
class Text;

class UIWaveAlertMessage : public Component {
  public:
    static constexpr float MESSAGE_DISPLAY_DURATION = 2.0f;

    UIWaveAlertMessage(Node& rootContainer, Image& alertIcon, Text& messageText)
        : _rootContainer(rootContainer), _alertIcon(alertIcon), _messageText(messageText) {}

    void OnCreated() override;
    void ShowAlert(const AlertData& alertData);

  private:
    Node& _rootContainer;
    Image& _alertIcon;
    Text& _messageText;
    TweenHandle _currentDelayedCall;
};

}  // namespace quorvane
