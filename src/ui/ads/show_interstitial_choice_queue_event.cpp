/*
 * Leads the player from the choice popup to an offer, an interstitial or straight to completion.
 * Execute stores the queue's callback; the answer then either opens the offer popup or falls
 * through to ShowInterstitial, as does an offer closed unbought. The stored callback doubles as
 * the state: while it is set the event is still open, and each ending takes it out before going
 * on.
 */
#include "ui/ads/show_interstitial_choice_queue_event.h"

#include "core/ads/ads_service.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/ads/ui_interstitial_choice_popup.h"

#include <utility>

namespace quorvane {

ShowInterstitialChoiceQueueEvent::ShowInterstitialChoiceQueueEvent(
    UIInterstitialChoicePopup& choicePopup, IAdsService& adsService,
    InterstitialAdTracker& interstitialAdTracker, IOfferSystem& offerSystem,
    OfferPopupRegistry& offerPopupRegistry, std::string offerGuid, std::string placementName)
    : _choicePopup(choicePopup),
      _adsService(adsService),
      _interstitialAdTracker(interstitialAdTracker),
      _offerSystem(offerSystem),
      _offerPopupRegistry(offerPopupRegistry),
      _offerGuid(std::move(offerGuid)),
      _placementName(std::move(placementName)) {}

void ShowInterstitialChoiceQueueEvent::Execute(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // At once, so that a quit with the popup open does not offer the choice again.
    _interstitialAdTracker.MarkInterstitialChoiceShown();
    UIInterstitialChoicePopup* popup = _choicePopup.Get();
    if (popup == nullptr) {
        ShowInterstitial();
        return;
    }
    // The popup may outlive the queue that holds this event.
    popup->Setup([weak = weak_from_this()](bool wantsOffer) {
        if (auto self = weak.lock())
            self->OnChoiceMade(wantsOffer);
    });
    popup->OpenPopup();
}

void ShowInterstitialChoiceQueueEvent::OnChoiceMade(bool wantsOffer) {
    // TryShowOffer runs only for a wish to see the offer; if it fails, as with an empty guid, the
    // interstitial follows at once.
    if (!wantsOffer || !TryShowOffer())
        ShowInterstitial();
}

bool ShowInterstitialChoiceQueueEvent::TryShowOffer() {
    if (_offerGuid.empty())
        return false;
    UIBaseOfferPopup* offerPopup = _offerPopupRegistry.TryGetPopup(_offerGuid);
    IOffer* offer = offerPopup != nullptr ? _offerSystem.GetOffer(_offerGuid) : nullptr;
    if (offer == nullptr)
        return false;
    offerPopup->Setup(*offer);
    // The callback carries the offer itself, since the popup forgets its bound offer when it
    // hides.
    offerPopup->OpenPopup([weak = weak_from_this(), offer] {
        if (auto self = weak.lock())
            self->OnOfferClosed(*offer);
    });
    _offerSystem.MarkShown(*offer);
    return true;
}

void ShowInterstitialChoiceQueueEvent::OnOfferClosed(const IOffer& offer) {
    if (offer.IsPurchased())
        Complete();
    else
        ShowInterstitial();
}

void ShowInterstitialChoiceQueueEvent::ShowInterstitial() {
    // Already completed or handed to the service: leaving here keeps a late call from counting a
    // second display.
    if (!_onComplete)
        return;
    if (!_adsService.IsInterstitialReady()) {
        Complete();
        return;
    }
    _interstitialAdTracker.IncrementInterstitialDisplayCount();
    // The advertising service calls it once, when the interstitial closes or at once when none shows.
    _adsService.ShowInterstitial(_placementName, std::exchange(_onComplete, nullptr));
}

void ShowInterstitialChoiceQueueEvent::Complete() {
    // Emptied before the call, so a nested Complete finds nothing, and the local copy keeps the
    // function alive while it runs.
    if (auto onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}

}  // namespace quorvane
