#pragma once
// Unlocks the accelerated speed for the stage being played, for a video. The battle stands still while
// the popup is open, so a speed chosen here starts when it closes.

#include "core/sound/sound_data.h"
#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class SpeedUpAlertSystem;
class SpeedUpGameplaySystem;
class SpeedUpPurchaseSystem;
class UIRewardedVideoButton;

class UISpeedUpPurchasePopup : public UIBasePopup {
  public:
    UISpeedUpPurchasePopup(UIButtonClick& closeButton, Image* background,
                           UIRewardedVideoButton& rewardedVideoButton,
                           SoundData speedUpPurchaseSound = {{"magic"}, 1})
        : UIBasePopup(closeButton, background),
          _rewardedVideoButton(rewardedVideoButton),
          _speedUpPurchaseSound(std::move(speedUpPurchaseSound)) {}

    void Inject(SpeedUpGameplaySystem& gameplaySystem, SpeedUpPurchaseSystem& purchaseSystem,
                SpeedUpAlertSystem& alertSystem) {
        _speedUpGameplaySystem = &gameplaySystem;
        _speedUpPurchaseSystem = &purchaseSystem;
        _speedUpAlertSystem = &alertSystem;
    }

    UIRewardedVideoButton& RewardedVideoButton() const { return _rewardedVideoButton; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void OnVideo(bool success);

    UIRewardedVideoButton& _rewardedVideoButton;
    SoundData _speedUpPurchaseSound;
    SpeedUpGameplaySystem* _speedUpGameplaySystem = nullptr;
    SpeedUpPurchaseSystem* _speedUpPurchaseSystem = nullptr;
    SpeedUpAlertSystem* _speedUpAlertSystem = nullptr;
    Connection _video;
    bool _paused = false;
};

}  // namespace quorvane
