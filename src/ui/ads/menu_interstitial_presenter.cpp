/*
 * Chooses at menu start between no event, the choice event and the plain interstitial event. The
 * pacing object decides first whether a placement is due, given whether the player holds the
 * no-ads item, and then whether the choice is. The event gets references to the services it will
 * use rather than to the presenter, and goes to the front of the queue.
 */
#include "ui/ads/menu_interstitial_presenter.h"

#include "core/ads/ads_config.h"
#include "core/ads/ads_service.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "meta/economy/inventory_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/event_queue/service_queue_events.h"
#include "ui/ads/show_interstitial_choice_queue_event.h"

#include <memory>

namespace quorvane {
namespace {

// Adapts the advertising service and the tracker to the two narrow interfaces the plain event asks
// for, forwarding each call. It holds references, so both must outlive the event.
class InterstitialServices : public IInterstitialAds, public IInterstitialAdTracker {
  public:
    InterstitialServices(IAdsService& ads, InterstitialAdTracker& tracker) : _ads(ads), _tracker(tracker) {}
    bool IsInterstitialReady() const override { return _ads.IsInterstitialReady(); }
    void ShowInterstitial(const std::string& placementName, std::function<void()> onClosed) override {
        _ads.ShowInterstitial(placementName, std::move(onClosed));
    }
    void CountInterstitialDisplay() override { _tracker.IncrementInterstitialDisplayCount(); }

  private:
    IAdsService& _ads;
    InterstitialAdTracker& _tracker;
};

// The plain event, carrying its own view of the advertising service and the tracker.
class PlainInterstitialQueueEvent final : private InterstitialServices, public ShowInterstitialQueueEvent {
  public:
    // InterstitialServices is the first base, so it is built before its two interfaces are handed
    // to ShowInterstitialQueueEvent. Swapping the bases would pass references to a part not yet
    // constructed.
    PlainInterstitialQueueEvent(IAdsService& ads, InterstitialAdTracker& tracker, std::string placementName)
        : InterstitialServices(ads, tracker),
          ShowInterstitialQueueEvent(*this, *this, std::move(placementName)) {}
};

}  // namespace

MenuInterstitialPresenter::MenuInterstitialPresenter(
    const AdsConfig& adsConfig, IAdsService& adsService, const InventorySystem& inventorySystem,
    const IPlayerInstall& playerInstallTracker, InterstitialAdTracker& interstitialAdTracker,
    const IStageProgress& stageSystem, EventQueueSystem& eventQueueSystem, IOfferSystem& offerSystem,
    OfferPopupRegistry& offerPopupRegistry, UIInterstitialChoicePopup& choicePopup)
    : _adsConfig(adsConfig),
      _adsService(adsService),
      _inventorySystem(inventorySystem),
      _interstitialAdTracker(interstitialAdTracker),
      _eventQueueSystem(eventQueueSystem),
      _offerSystem(offerSystem),
      _offerPopupRegistry(offerPopupRegistry),
      _choicePopup(choicePopup),
      _pacing(adsConfig, interstitialAdTracker, playerInstallTracker, stageSystem) {}

void MenuInterstitialPresenter::Initialize() {
    // Empty when no interstitial is due; then nothing is queued.
    const std::optional<std::string_view> placement = _pacing.OnMenuStarted(HoldsNoAdsItem());
    if (!placement)
        return;
    std::shared_ptr<IQueueEvent> event;
    // The placement is a view, so either event gets a string of its own.
    if (_pacing.IsChoiceDue())
        event = std::make_shared<ShowInterstitialChoiceQueueEvent>(
            _choicePopup, _adsService, _interstitialAdTracker, _offerSystem, _offerPopupRegistry,
            _adsConfig.interstitialChoiceOfferData, std::string(*placement));
    else
        event = std::make_shared<PlainInterstitialQueueEvent>(_adsService, _interstitialAdTracker,
                                                              std::string(*placement));
    _eventQueueSystem.EnqueueFront(std::move(event));
}

bool MenuInterstitialPresenter::HoldsNoAdsItem() const {
    // An item record with amount 0 reads as not held, just like a missing one.
    const InventoryItem* item = _inventorySystem.GetItem(_adsConfig.noAdsItemData);
    return item != nullptr && item->Amount() > 0;
}

}  // namespace quorvane
