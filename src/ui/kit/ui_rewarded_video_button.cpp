/*
 * Runs the payment from click to result. Enabling connects the button to the ads, the tokens and
 * its click, and each change of these recomputes availability. A click tries a token first and
 * then a video, and both ways end in Complete, which reports the result. Inject must supply the
 * services before any of this works.
 */
#include "ui/kit/ui_rewarded_video_button.h"

#include "engine/audio/sound.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIRewardedVideoButton::Inject(IRewardedAds& adsService, IRewardedAnalytics& analytics,
                                   ISkipIts& skipItSystem) {
    _adsService = &adsService;
    _analytics = &analytics;
    _skipItSystem = &skipItSystem;
    // Enabling before injection stops at the null check and connects nothing, so an already shown
    // button has to go through it again here.
    if (IsActiveAndEnabled())
        OnEnabled();
}

void UIRewardedVideoButton::Show() {
    GetNode().SetActive(true);
}
void UIRewardedVideoButton::Hide() {
    GetNode().SetActive(false);
}

void UIRewardedVideoButton::OnEnabled() {
    if (_adsService == nullptr || _skipItSystem == nullptr || _analytics == nullptr)
        return;
    if (_trackAnalytics)
        _analytics->TrackMonetisationImpression(_placementName);
    // Inject can run this on a button that is already connected; with the old connections kept,
    // one click would be handled twice and could spend two tokens.
    _connections.Clear();
    _connections += _adsService->OnRewardedStatusChanged().Connect([this] { RefreshAvailability(); });
    _connections += _skipItSystem->OnAmountChanged().Connect([this] {
        RefreshAvailability();
        RefreshIcons();
    });
    _connections += _buttonClick.OnClick().Connect([this] { OnClick(); });
    RefreshAvailability();
    RefreshIcons();
}

void UIRewardedVideoButton::RefreshAvailability() {
    // Either way to pay is enough: two tokens and no video count as available, as do no tokens and
    // a ready video.
    const bool available = _skipItSystem->Amount() > 0 || _adsService->IsRewardedReady();
    if (_unavailableBehavior == RewardedUnavailableBehavior::DISABLE)
        _buttonClick.SetActionable(available);
    else
        _buttonClick.GetNode().SetActive(available);
}

void UIRewardedVideoButton::RefreshIcons() {
    if (_adsImage == nullptr || _skipItImage == nullptr)
        return;
    const bool token = _skipItSystem->Amount() > 0;
    _skipItImage->GetNode().SetActive(token);
    _adsImage->GetNode().SetActive(!token);
}

void UIRewardedVideoButton::OnClick() {
    // Raised before the reward is read, so a listener may still call SetReward for this click.
    OnClicked.Raise();
    // The result of the attempt decides, not the amount; when no token is taken, the click goes on
    // to the video.
    if (_skipItSystem->TryConsume()) {
        if (_trackAnalytics)
            _analytics->TrackMonetisationClick(_placementName, "skip_it");
        _analytics->TrackSkipItSpent(_placementName, _reward);
        Complete(true);
        return;
    }
    if (_trackAnalytics)
        _analytics->TrackMonetisationClick(_placementName, "rv");
    // Must precede the request, since a failure can be answered at once: Complete would enable the
    // button, and disabling it afterwards would leave it stuck.
    _buttonClick.SetActionable(false);
    // The answer may come after this button is gone.
    _adsService->ShowRewarded(_placementName, _reward,
                              [self = Handle<UIRewardedVideoButton>(*this)](bool success) {
                                  if (UIRewardedVideoButton* button = self.Get())
                                      button->Complete(success);
                              });
}

// Listeners hear of failure as well as success; only the sound is kept for success.
void UIRewardedVideoButton::Complete(bool success) {
    _buttonClick.SetActionable(true);
    if (success && !_rewardedSfx.empty())
        if (Sound* sound = GetScene().Service<Sound>())
            sound->PlayEffect(_rewardedSfx);
    OnRewardedVideoCompleted.Raise(success);
}

}  // namespace quorvane
