/*
 * Pauses the battle while the offer is shown and waits for the result of the rewarded video. A
 * successful one unlocks and switches on the speed-up, then closes the popup; a failed one leaves
 * it open for another try.
 */
#include "ui/run/speed_up/ui_speed_up_purchase_popup.h"

#include "battle/run/speed_up/speed_up_alert_system.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "core/sound/audio_service.h"
#include "core/time/time_service.h"
#include "ui/kit/ui_rewarded_video_button.h"

namespace quorvane {

void UISpeedUpPurchasePopup::OnShow() {
    UIBasePopup::OnShow();
    TimeService::Pause();
    _paused = true;
    _video =
        _rewardedVideoButton.OnRewardedVideoCompleted.Connect([this](bool success) { OnVideo(success); });
    if (_speedUpAlertSystem != nullptr)
        _speedUpAlertSystem->MarkPopupVisited();
}

void UISpeedUpPurchasePopup::OnHide() {
    _video.Disconnect();
    // The flag pairs each resume with a pause made by this popup, so a hide without a show resumes
    // nothing.
    if (_paused) {
        _paused = false;
        TimeService::Resume();
    }
    UIBasePopup::OnHide();
}

void UISpeedUpPurchasePopup::OnVideo(bool success) {
    if (!success || _speedUpGameplaySystem == nullptr)
        return;
    AudioService::PlaySfx(&_speedUpPurchaseSound);
    // Unlock and speed are both set before closing, while time is still paused, so the battle
    // resumes already accelerated.
    _speedUpPurchaseSystem->SetUnlocked(true);
    _speedUpGameplaySystem->SetEnabled(true);
    ClosePopup();
}

}  // namespace quorvane
