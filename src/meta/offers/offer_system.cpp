/*
 * Decides whether an offer can be sold and whether it may pop up, and keeps the state those
 * decisions read. IsEligible works in layers: unlock conditions, availability window, persistence,
 * then trigger, and the first layer that fails ends the check. MarkShown writes the counters that
 * persistence and the interstitial trigger read on a later check. RegisterMenuLaunch has to run
 * before the checks of a menu visit, because the launch trigger reads the flag it sets. Made
 * offers are keyed by the address of their authored data, saved states by its guid.
 */
#include "meta/offers/offer_system.h"

#include "core/ads/interstitial_ad_tracker.h"
#include "core/time/time_service.h"
#include "engine/base/log.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_provider.h"
#include "meta/economy/purchase_system.h"

namespace quorvane {

void Offer::SetActive(bool value) {
    // Listeners hear real changes only; setting the same value again raises nothing.
    if (_isActive == value)
        return;
    _isActive = value;
    OnStatusChanged(*this);
}

bool Offer::IsPurchased() const {
    return PurchaseData() != nullptr && _counts.GetPurchaseCount(*PurchaseData()) > 0;
}

TimeSpan Offer::TimeRemaining() const {
    if (!HasAvailabilityWindow() || !IsAvailabilityWindowStarted())
        return {};
    const TimeSpan left = AvailabilityEndTime() - TimeService::UtcNow();
    // A window of 24 hours that started 25 hours ago leaves minus one hour, which is returned as
    // zero.
    return left > TimeSpan() ? left : TimeSpan();
}

// The started check is needed because TimeRemaining is also zero for a window that has not
// started, which would otherwise count as expired.
bool Offer::IsAvailabilityWindowExpired() const {
    return HasAvailabilityWindow() && IsAvailabilityWindowStarted() && TimeRemaining() <= TimeSpan();
}

OfferSystem::OfferSystem(OfferProgress& progress, PurchaseCountsTracker& purchaseCounts,
                         InterstitialAdTracker& interstitials, InventorySystem& inventory)
    : _progress(progress),
      _purchaseCounts(purchaseCounts),
      _interstitials(interstitials),
      _inventory(inventory) {
    // The handler captures this, so the connection is kept in a member and cut in Dispose.
    _purchaseRegistered = _purchaseCounts.OnPurchaseRegistered.Connect(
        [this](const quorvane::PurchaseData& purchase) { HandlePurchaseRegistered(purchase); });
}

OfferSystem::~OfferSystem() = default;

void OfferSystem::LoadData(OrderedMap<std::string, OfferState> states) {
    // The loaded map replaces the former one whole. An offer already made whose guid is not in it
    // keeps its present state.
    _savedStates = std::move(states);
    // Offers made before the load take the loaded states.
    for (auto& [data, offer] : _offers)
        if (const auto saved = _savedStates.find(data->Guid()); saved != _savedStates.end())
            offer->State() = saved->second;
}

OrderedMap<std::string, OfferState> OfferSystem::GetSaveData() const {
    // Starting from the loaded states keeps the entries of offers that nobody requested this
    // session; without the copy a save would drop them.
    OrderedMap<std::string, OfferState> states = _savedStates;
    for (const auto& [data, offer] : _offers)
        states.insert_or_assign(data->Guid(), offer->State());
    return states;
}

Offer& OfferSystem::GetOffer(const OfferData& data) {
    if (const auto found = _offers.find(&data); found != _offers.end())
        return *found->second;
    const auto saved = _savedStates.find(data.Guid());
    auto offer = std::make_unique<Offer>(data, saved != _savedStates.end() ? saved->second : OfferState{},
                                         _purchaseCounts);
    // The reference is taken before the pointer moves into the map. The offer itself lives on the
    // heap, so the reference stays good when the map grows.
    Offer& made = *offer;
    _offers.emplace(&data, std::move(offer));
    return made;
}

Offer* OfferSystem::FindOffer(std::string_view guid) const {
    for (const auto& [data, offer] : _offers)
        if (data->Guid() == guid)
            return offer.get();
    return nullptr;
}

bool OfferSystem::AreUnlockConditionsMet(const Offer& offer, PurchaseSystem& purchaseSystem) const {
    const OfferData& data = offer.Data();
    // The progress gives zero-based indexes while the minimums count from one: index 4 is stage 5,
    // which passes a minimum of 5 and fails one of 6.
    if (_progress.LastAvailableStageIndex() + 1 < data.MinStage())
        return false;
    if (_progress.PlayerLevelIndex() + 1 < data.MinPlayerLevel())
        return false;
    if (_progress.DaysSinceInstall() < data.MinDaysSinceInstall())
        return false;
    if (offer.IsPurchased())
        return false;
    if (const InventoryItemData* item = data.DisabledByInventoryItem())
        if (const InventoryItem* owned = _inventory.GetItem(item->Guid());
            owned != nullptr && owned->Amount() > 0)
            return false;
    if (const HeroItemData* hero = data.DisabledByHeroUnlock();
        hero != nullptr && _progress.IsHeroUnlocked(*hero))
        return false;
    // One bought product is enough. Empty references count as not bought, so a list holding
    // nothing else keeps the offer locked.
    if (data.HasRequiredPurchasedProductCondition()) {
        bool anyBought = false;
        for (const Ref<quorvane::PurchaseData>& required : data.AnyRequiredPurchasedProduct())
            anyBought = anyBought ||
                        (required.Get() != nullptr && _purchaseCounts.GetPurchaseCount(*required.Get()) > 0);
        if (!anyBought)
            return false;
    }
    for (const Ref<quorvane::PurchaseData>& disabling : data.DisabledByAnyPurchasedProduct())
        if (disabling.Get() != nullptr && _purchaseCounts.GetPurchaseCount(*disabling.Get()) > 0)
            return false;
    return offer.PurchaseData() != nullptr &&
           purchaseSystem.GetPurchaseProvider(*offer.PurchaseData()).IsAvailable();
}

bool OfferSystem::AreConditionsMet(Offer& offer, PurchaseSystem& purchaseSystem) {
    if (!AreUnlockConditionsMet(offer, purchaseSystem))
        return false;
    // This check writes state: the first call that finds the unlock conditions met starts the
    // window. The start time is part of the offer's state, so later calls leave it alone and the
    // window keeps running even while the conditions fail again.
    if (offer.HasAvailabilityWindow() && !offer.IsAvailabilityWindowStarted()) {
        offer.State().AvailabilityStartTime = TimeService::UtcNow();
        log::Info("[OfferSystem] The window of {} starts: {} left", offer.Data().Guid(),
                  offer.TimeRemaining().ToString());
    }
    return !offer.IsAvailabilityWindowExpired();
}

bool OfferSystem::IsPersistenceSatisfied(const Offer& offer) const {
    switch (offer.Data().Persistence()) {
        case OfferPersistence::ONCE:
            // The count is part of the saved state, so once holds across sessions.
            return offer.State().ShownCount == 0;
        case OfferPersistence::CONTINIOUS:
            return true;
    }
    return false;
}

bool OfferSystem::IsTriggerSatisfied(const Offer& offer) const {
    const OfferData& data = offer.Data();
    switch (data.TriggerType()) {
        case OfferTriggerType::AFTER_INTERSTITIALS:
            // With 3 required and the last showing at a count of 7, the trigger fails at 9 and
            // holds at 10. An interstitial must also have been displayed during this menu visit.
            return _interstitials.IsInterstitialDisplayedThisMenuVisit() &&
                   _interstitials.InterstitialDisplayCount() - offer.State().LastShownInterstitialCount >=
                       data.RequiredInterstitials();
        case OfferTriggerType::GAME_LAUNCH:
            // The set of guids is not saved, so an offer shown in this session can answer to the
            // launch trigger again in the next one.
            return _isCurrentMenuLaunchFirst && !_triggeredThisSession.contains(data.Guid());
        case OfferTriggerType::NONE:
            return false;
    }
    return false;
}

bool OfferSystem::IsEligible(Offer& offer, PurchaseSystem& purchaseSystem) {
    if (!AreConditionsMet(offer, purchaseSystem) || !IsPersistenceSatisfied(offer))
        return false;
    // The first eligibility passes without asking the trigger. The flag is set by the check
    // itself, not by the showing, so a second call already depends on the trigger.
    if (offer.Data().ShowOnFirstEligibility() && !offer.State().HasBeenEligibleBefore) {
        offer.State().HasBeenEligibleBefore = true;
        return true;
    }
    offer.State().HasBeenEligibleBefore = true;
    return IsTriggerSatisfied(offer);
}

void OfferSystem::MarkShown(Offer& offer) {
    OfferState& state = offer.State();
    state.ShownCount += 1;
    state.LastShownTime = TimeService::UtcNow();
    state.LastShownInterstitialCount = _interstitials.InterstitialDisplayCount();
    // Raised after the state is written, so listeners read the new count and time.
    offer.OnShown(offer);
    _triggeredThisSession.insert(offer.Data().Guid());
}

void OfferSystem::RegisterMenuLaunch() {
    // Must read the session flag before the next line sets it: the first call yields true, later
    // ones false.
    _isCurrentMenuLaunchFirst = !_hasLaunchedMenuThisSession;
    _hasLaunchedMenuThisSession = true;
}

void OfferSystem::Dispose() {
    _purchaseRegistered.Disconnect();
}

void OfferSystem::HandlePurchaseRegistered(const quorvane::PurchaseData& purchase) {
    // Collected first: a listener of a status change may ask for an offer not made yet.
    std::vector<Offer*> bought;
    // Purchases are matched by address, not by guid. IsPurchased is asked too, so the count must
    // already include this purchase when the event arrives.
    for (const auto& [data, offer] : _offers)
        if (offer->PurchaseData() == &purchase && offer->IsPurchased() && offer->IsActive())
            bought.push_back(offer.get());
    for (Offer* offer : bought) {
        log::Info("[OfferSystem] {} was bought", offer->Data().Guid());
        offer->SetActive(false);
    }
}

}  // namespace quorvane
