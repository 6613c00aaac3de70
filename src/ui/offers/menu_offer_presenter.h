#pragma once
// The offers at each menu start: the launch is registered, the condition trackers and the offer-enabled
// features start, every offer's status is refreshed (and again whenever stages, the level or a purchase
// move), and each eligible offer with a popup is queued on the menu's event queue by its priority.
//
// A queued offer is judged again at its turn: one that was bought, disabled or whose window ran out while
// it waited completes its event without a popup and without being counted as shown.

#include "meta/event_queue/queue_event.h"

#include "engine/base/event.h"

#include <memory>

namespace quorvane {

class EventQueueSystem;
class Offer;
class OfferFeatureUnlockProcessor;
class OfferHeroUnlockConditionTracker;
class OfferInventoryConditionTracker;
class OfferPopupRegistry;
class OfferSystem;
class OffersConfig;
class PurchaseCountsTracker;
class PurchaseSystem;
class UIBaseOfferPopup;

class OpenOfferQueueEvent final : public IQueueEvent {
  public:
    OpenOfferQueueEvent(UIBaseOfferPopup& popup, Offer& offer, OfferSystem& offerSystem,
                        PurchaseSystem& purchases);

    int Priority() const override;
    void Execute(std::function<void()> onComplete) override;

  private:
    UIBaseOfferPopup& _popup;
    Offer& _offer;
    OfferSystem& _offerSystem;
    PurchaseSystem& _purchases;
};

class MenuOfferPresenter {
  public:
    struct Sources {
        Event<>& lastAvailableIndexChanged;
        Event<>& levelChanged;
    };

    MenuOfferPresenter(OfferSystem& offerSystem, const OffersConfig& config, OfferPopupRegistry& popups,
                       EventQueueSystem& queue, PurchaseSystem& purchases,
                       OfferInventoryConditionTracker& inventoryTracker,
                       OfferHeroUnlockConditionTracker& heroTracker,
                       OfferFeatureUnlockProcessor* featureUnlocks, PurchaseCountsTracker& purchaseCounts,
                       Sources sources);
    MenuOfferPresenter(const MenuOfferPresenter&) = delete;
    MenuOfferPresenter& operator=(const MenuOfferPresenter&) = delete;
    ~MenuOfferPresenter();

    // Once at each menu start, after the presenters that may queue an interstitial.
    void Initialize();
    // Every offer's IsActive from its conditions; this may start windows.
    void RefreshOfferStatuses();
    void Dispose();

  private:
    OfferSystem& _offerSystem;
    const OffersConfig& _config;
    OfferPopupRegistry& _popups;
    EventQueueSystem& _queue;
    PurchaseSystem& _purchases;
    OfferInventoryConditionTracker& _inventoryTracker;
    OfferHeroUnlockConditionTracker& _heroTracker;
    OfferFeatureUnlockProcessor* _featureUnlocks;
    PurchaseCountsTracker& _purchaseCounts;
    Sources _sources;
    Connections _connections;
};

}  // namespace quorvane
