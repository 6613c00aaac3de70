#pragma once
// The menu queue's event for the first interstitial that falls due: the choice popup asks whether to play
// on with the advertisement or to look at an offer first. The choice is offered once per player, whatever
// is answered. An offer that is bought ends the event; an offer that is closed unbought, or one that cannot
// be shown, leads to the interstitial after all. The event completes exactly once.

#include "engine/base/handle.h"
#include "meta/event_queue/queue_event.h"

#include <functional>
#include <memory>
#include <string>

namespace quorvane {

class IAdsService;
class IOffer;
class IOfferSystem;
class InterstitialAdTracker;
class OfferPopupRegistry;
class UIInterstitialChoicePopup;

class ShowInterstitialChoiceQueueEvent
    : public IQueueEvent,
      public std::enable_shared_from_this<ShowInterstitialChoiceQueueEvent> {
  public:
    // An empty offer guid means there is no offer to propose.
    ShowInterstitialChoiceQueueEvent(UIInterstitialChoicePopup& choicePopup, IAdsService& adsService,
                                     InterstitialAdTracker& interstitialAdTracker, IOfferSystem& offerSystem,
                                     OfferPopupRegistry& offerPopupRegistry, std::string offerGuid,
                                     std::string placementName);

    int Priority() const override { return static_cast<int>(EventPriority::High); }
    void Execute(std::function<void()> onComplete) override;

  private:
    void OnChoiceMade(bool wantsOffer);
    // False when the offer or its popup is missing.
    bool TryShowOffer();
    void OnOfferClosed(const IOffer& offer);
    void ShowInterstitial();
    void Complete();

    Handle<UIInterstitialChoicePopup> _choicePopup;
    IAdsService& _adsService;
    InterstitialAdTracker& _interstitialAdTracker;
    IOfferSystem& _offerSystem;
    OfferPopupRegistry& _offerPopupRegistry;
    std::string _offerGuid;
    std::string _placementName;
    // Empty once the event has completed, so that a popup closed twice cannot complete it again.
    std::function<void()> _onComplete;
};

}  // namespace quorvane
