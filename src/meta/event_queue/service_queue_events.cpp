/*
 * Asks for a review or shows an interstitial, completing at once where there is no closing to wait
 * for.
 */
#include "meta/event_queue/service_queue_events.h"

namespace quorvane {

void RequestAppReviewQueueEvent::Execute(std::function<void()> onComplete) {
    _appReviewSystem.RequestNativeReview();
    onComplete();
}

void ShowInterstitialQueueEvent::Execute(std::function<void()> onComplete) {
    if (!_adsService.IsInterstitialReady()) {
        onComplete();
        return;
    }
    // Counted before showing, and not when none is ready.
    _interstitialAdTracker.CountInterstitialDisplay();
    _adsService.ShowInterstitial(_placementName, std::move(onComplete));
}

}  // namespace quorvane
