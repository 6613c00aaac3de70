#pragma once
// The special offers at run time: one Offer per authored offer, made on first request with its saved
// state, and the rules that decide whether an offer is on sale (its conditions), may pop up (its
// persistence and trigger) and was shown. Buying is the economy's; an offer only hears the purchase
// counted and goes inactive for good.
//
// What the offers read of the player's progress comes through OfferProgress, which the project answers
// from the stage, level, install and hero systems.

#include "meta/offers/offer_data.h"
#include "meta/offers/offer_state.h"

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/di/hooks.h"

#include <memory>
#include <set>
#include <string>

namespace quorvane {

class InterstitialAdTracker;
class InventorySystem;
class PurchaseCountsTracker;
class PurchaseSystem;

class OfferProgress {
  public:
    virtual ~OfferProgress() = default;
    // The furthest unlocked stage index of the active mode.
    virtual int LastAvailableStageIndex() const = 0;
    virtual int PlayerLevelIndex() const = 0;
    // 0 when no install time is recorded.
    virtual int DaysSinceInstall() const = 0;
    // False for a hero the collection does not have.
    virtual bool IsHeroUnlocked(const HeroItemData& hero) const = 0;
    // Raised after any tracked hero's unlocked flag changed; null when the collection lacks the hero.
    virtual Event<>* OnHeroUnlockedChanged(const HeroItemData& hero) = 0;
};

// The least a screen proposing an offer needs of it.
class IOffer {
  public:
    virtual ~IOffer() = default;
    virtual bool IsPurchased() const = 0;
};

class Offer final : public IOffer {
  public:
    Offer(const OfferData& data, OfferState state, const PurchaseCountsTracker& counts)
        : _data(data), _state(state), _counts(counts) {}
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;

    const OfferData& Data() const { return _data; }
    OfferState& State() { return _state; }
    const OfferState& State() const { return _state; }
    const quorvane::PurchaseData* PurchaseData() const { return _data.PurchaseData(); }
    bool IsActive() const { return _isActive; }
    // Raises OnStatusChanged when the value changes.
    void SetActive(bool value);

    // Counted with the purchase's equivalents.
    bool IsPurchased() const override;
    bool HasAvailabilityWindow() const { return _data.HasAvailabilityWindow(); }
    bool IsAvailabilityWindowStarted() const { return !_state.AvailabilityStartTime.IsNever(); }
    DateTime AvailabilityEndTime() const {
        return _state.AvailabilityStartTime + _data.AvailabilityDuration();
    }
    // Zero without a started window or once it has run out.
    TimeSpan TimeRemaining() const;
    bool IsAvailabilityWindowExpired() const;

    Event<Offer&> OnStatusChanged;
    Event<Offer&> OnShown;

  private:
    const OfferData& _data;
    OfferState _state;
    const PurchaseCountsTracker& _counts;
    bool _isActive = true;
};

class OfferSystem final : public di::IDisposable {
  public:
    OfferSystem(OfferProgress& progress, PurchaseCountsTracker& purchaseCounts,
                InterstitialAdTracker& interstitials, InventorySystem& inventory);
    OfferSystem(const OfferSystem&) = delete;
    OfferSystem& operator=(const OfferSystem&) = delete;
    ~OfferSystem() override;

    void LoadData(OrderedMap<std::string, OfferState> states);
    // The loaded states, with every offer in use written over its own.
    OrderedMap<std::string, OfferState> GetSaveData() const;

    // Made on first request with its saved state, and kept; the save reads its state back.
    Offer& GetOffer(const OfferData& data);
    // Null when no offer of that guid was requested yet.
    Offer* FindOffer(std::string_view guid) const;
    const OrderedMap<const OfferData*, std::unique_ptr<Offer>>& Offers() const { return _offers; }

    bool AreUnlockConditionsMet(const Offer& offer, PurchaseSystem& purchaseSystem) const;
    // The unlock conditions, and the window not run out; starts the window when it qualifies first.
    bool AreConditionsMet(Offer& offer, PurchaseSystem& purchaseSystem);
    bool IsPersistenceSatisfied(const Offer& offer) const;
    bool IsTriggerSatisfied(const Offer& offer) const;
    // Whether a popup is queued at this menu start; records the first eligibility.
    bool IsEligible(Offer& offer, PurchaseSystem& purchaseSystem);
    void MarkShown(Offer& offer);
    // At each menu start: only the first visit of the application session counts as a launch.
    void RegisterMenuLaunch();

    void Dispose() override;

  private:
    void HandlePurchaseRegistered(const quorvane::PurchaseData& purchase);

    OfferProgress& _progress;
    PurchaseCountsTracker& _purchaseCounts;
    InterstitialAdTracker& _interstitials;
    InventorySystem& _inventory;
    OrderedMap<const OfferData*, std::unique_ptr<Offer>> _offers;
    OrderedMap<std::string, OfferState> _savedStates;
    std::set<std::string, std::less<>> _triggeredThisSession;
    bool _hasLaunchedMenuThisSession = false;
    bool _isCurrentMenuLaunchFirst = false;
    Connection _purchaseRegistered;
};

}  // namespace quorvane
