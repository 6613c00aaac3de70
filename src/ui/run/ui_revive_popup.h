#pragma once
// The offer to bring the fallen castle back for a video, with six seconds of real time to take it: the
// countdown runs while the battle is paused, and at zero the offer is declined. A failed video changes
// nothing and the countdown goes on.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class Image;
class Text;
class UIButtonClick;
class UIRewardedVideoButton;

class UIRevivePopup : public Component {
  public:
    static constexpr float TIMER_DURATION = 6.0f;
    static constexpr const char* TIMER_TEXT_FORMAT = "Time Left: <color=#AB3838>{0:.1f}s</color>";

    UIRevivePopup(UIRewardedVideoButton& rewardedVideoButton, UIButtonClick& continueButton,
                  Image& timerFillImage, Text& timerText)
        : _rewardedVideoButton(rewardedVideoButton),
          _continueButton(continueButton),
          _timerFillImage(timerFillImage),
          _timerText(timerText) {}

    void Open(std::function<void()> onRevive, std::function<void()> onDecline);
    bool IsActive() const { return _isActive; }
    UIRewardedVideoButton& RewardedVideoButton() const { return _rewardedVideoButton; }
    float TimeLeft() const { return _timer; }

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }
    void Update(float deltaTime) override;

  private:
    void Decline();
    void OnVideo(bool success);
    void Display();

    UIRewardedVideoButton& _rewardedVideoButton;
    UIButtonClick& _continueButton;
    Image& _timerFillImage;
    Text& _timerText;
    std::function<void()> _onRevive;
    std::function<void()> _onDecline;
    float _timer = 0;
    bool _isActive = false;
    Connections _connections;
};

}  // namespace quorvane
