/*
 * Queues eligible offers at a menu start and keeps offer statuses current afterwards. Initialize
 * judges the statuses once, subscribes to three signals that call for another pass, then walks the
 * config and queues one event for each eligible offer that has a popup. When the queue runs an
 * event, Execute judges the conditions afresh and either completes at once or hands the completion
 * callback to the popup. Events hold references to the popup, the offer and both systems, so these
 * must outlive the queued entries.
 */
#include "ui/offers/menu_offer_presenter.h"

#include "engine/base/log.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/offer_feature_unlock_processor.h"
#include "meta/offers/offer_condition_trackers.h"
#include "meta/offers/offer_system.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"

namespace quorvane {

OpenOfferQueueEvent::OpenOfferQueueEvent(UIBaseOfferPopup& popup, Offer& offer, OfferSystem& offerSystem,
                                         PurchaseSystem& purchases)
    : _popup(popup), _offer(offer), _offerSystem(offerSystem), _purchases(purchases) {}

int OpenOfferQueueEvent::Priority() const {
    return static_cast<int>(_offer.Data().Priority());
}

void OpenOfferQueueEvent::Execute(std::function<void()> onComplete) {
    // Bought, disabled or run out while it waited: nothing to sell, and nothing shown.
    if (!_offerSystem.AreConditionsMet(_offer, _purchases)) {
        log::Info("[MenuOfferPresenter] {} no longer qualifies at its turn", _offer.Data().Guid());
        onComplete();
        return;
    }
    // The popup gets its offer before it opens. onComplete moves into OpenPopup, so ending this
    // event is now the popup's job and the callback must not be used here afterwards.
    _popup.Setup(_offer);
    _popup.OpenPopup(std::move(onComplete));
    _offerSystem.MarkShown(_offer);
}

MenuOfferPresenter::MenuOfferPresenter(OfferSystem& offerSystem, const OffersConfig& config,
                                       OfferPopupRegistry& popups, EventQueueSystem& queue,
                                       PurchaseSystem& purchases,
                                       OfferInventoryConditionTracker& inventoryTracker,
                                       OfferHeroUnlockConditionTracker& heroTracker,
                                       OfferFeatureUnlockProcessor* featureUnlocks,
                                       PurchaseCountsTracker& purchaseCounts, Sources sources)
    : _offerSystem(offerSystem),
      _config(config),
      _popups(popups),
      _queue(queue),
      _purchases(purchases),
      _inventoryTracker(inventoryTracker),
      _heroTracker(heroTracker),
      _featureUnlocks(featureUnlocks),
      _purchaseCounts(purchaseCounts),
      _sources(sources) {}

MenuOfferPresenter::~MenuOfferPresenter() {
    Dispose();
}

// The launch is registered and both trackers are started before the first refresh, so statuses are
// judged with them in place. The signals are connected after that refresh, so one raised earlier
// starts no extra pass.
void MenuOfferPresenter::Initialize() {
    _offerSystem.RegisterMenuLaunch();
    _inventoryTracker.Initialize();
    _heroTracker.Initialize();
    RefreshOfferStatuses();
    if (_featureUnlocks != nullptr)
        _featureUnlocks->Initialize();
    _connections += _sources.lastAvailableIndexChanged.Connect([this] { RefreshOfferStatuses(); });
    _connections += _sources.levelChanged.Connect([this] { RefreshOfferStatuses(); });
    _connections +=
        _purchaseCounts.OnPurchaseRegistered.Connect([this](const PurchaseData&) { RefreshOfferStatuses(); });

    for (const Ref<OfferData>& data : _config.Items()) {
        if (data.Get() == nullptr)
            continue;
        Offer& offer = _offerSystem.GetOffer(*data.Get());
        if (!_offerSystem.IsEligible(offer, _purchases))
            continue;
        UIBaseOfferPopup* popup = _popups.TryGetPopup(data.Get()->Guid());
        if (popup == nullptr) {
            log::Warn("[MenuOfferPresenter] {} is eligible, and no popup sells it", data.Get()->Guid());
            continue;
        }
        log::Info("[MenuOfferPresenter] {} is queued", data.Get()->Guid());
        _queue.Enqueue(std::make_shared<OpenOfferQueueEvent>(*popup, offer, _offerSystem, _purchases));
    }
}

void MenuOfferPresenter::RefreshOfferStatuses() {
    for (const Ref<OfferData>& data : _config.Items())
        if (data.Get() != nullptr) {
            Offer& offer = _offerSystem.GetOffer(*data.Get());
            offer.SetActive(_offerSystem.AreConditionsMet(offer, _purchases));
        }
}

// The destructor runs this too, so after an explicit call it runs twice, and the trackers' Dispose
// has to tolerate that. The connected lambdas capture this; clearing them keeps a later signal
// from reaching a destroyed presenter.
void MenuOfferPresenter::Dispose() {
    _connections.Clear();
    _inventoryTracker.Dispose();
    _heroTracker.Dispose();
}

}  // namespace quorvane
