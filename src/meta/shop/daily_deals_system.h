#pragma once
// The shop's three daily deals, which change once per local calendar day: slot 0 is claimed by watching a
// video, slot 1 is a cheap and slot 2 a premium gem deal. Each slot's deal is drawn from its pool, or
// fixed for a day of the player's deal history. A material deal sells the material of one of the player's
// unlocked unit cards, picked here. A bought deal stays sold out until the next roll.
//
// The day's deals are kept as guids, so a start re-resolves them against the authored pools; deals that
// no longer resolve (a deal taken out of its pool) are replaced by a new roll at once. The purchase runs
// through the purchase system, which counts it first (the deal is then marked bought) and grants what
// TryGetRewards gives: copies of exactly the rewards the deal shows.

#include "defs/items/reward.h"
#include "meta/shop/daily_deals_config.h"

#include "engine/base/date_time.h"
#include "engine/base/event.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class PurchaseCountsTracker;
class UnitCardItem;
class UnitCardSystem;

// One deal as the shop shows it.
struct DailyDeal {
    const DailyDealEntry* Entry = nullptr;
    std::vector<std::shared_ptr<Reward>> Rewards;  // what buying it grants
    bool IsPurchased = false;
};

class DailyDealsSystem {
  public:
    DailyDealsSystem(const DailyDealsConfig& config, PurchaseCountsTracker& purchaseCounts,
                     UnitCardSystem& unitCards, CardPackVariantProvider& cardPackVariant);
    DailyDealsSystem(const DailyDealsSystem&) = delete;
    DailyDealsSystem& operator=(const DailyDealsSystem&) = delete;

    // From the save, before Initialize. Empty guids stand for empty slots.
    void LoadData(DateTime refreshDate, int dayIndex, std::vector<std::string> dealGuids,
                  std::vector<std::string> cardGuids, const std::vector<std::string>& purchasedGuids);
    // Once, after the saves were loaded: today's saved deals, or a new roll.
    void Initialize();
    // Every frame with the wall-clock seconds since the last; acts once per whole second.
    void Tick(double seconds);
    // Rolls new deals at once (the debug options).
    void ForceRefresh();

    // The shown deals in slot order; slots without a deal or without rewards are left out.
    const std::vector<DailyDeal>& Deals() const { return _deals; }
    // Copies of the rewards of the first shown deal that sells this purchase.
    std::optional<Rewards> TryGetRewards(const PurchaseData& purchase) const;
    TimeSpan TimeUntilRefresh() const { return _timeUntilRefresh; }
    const std::vector<std::string>& DealGuids() const { return _dealGuids; }
    const std::vector<std::string>& CardGuids() const { return _cardGuids; }
    std::vector<std::string> PurchasedGuids() const;
    DateTime RefreshDate() const { return _refreshDate; }
    int DayIndex() const { return _dayIndex; }

    Event<> OnDealsChanged;
    Event<> OnTimeChanged;

  private:
    bool RefreshIfNeeded();
    void UpdateTimeUntilRefresh();
    void RollDeals();
    std::vector<int> PickMaterialSlots() const;
    const DailyDealEntry* PickEntry(const std::vector<DailyDealEntry>& pool, const std::string& excludedGuid,
                                    bool wantsMaterial) const;
    bool TryResolveSavedDeals();
    void EnsureCardGuids();
    UnitCardItem* OfferableCard(const std::string& guid, const DailyDealEntry& entry) const;
    UnitCardItem* PickCard(const DailyDealEntry& entry, const std::set<const InventoryItemData*>& used) const;
    int MaterialAmount(const UnitCardItem& card, const DailyDealEntry& entry) const;
    Rewards GetRewards(int slot) const;
    void RebuildDeals();
    void OnPurchaseRegistered(const PurchaseData& purchase);
    void OnVariantChanged();

    const DailyDealsConfig& _config;
    PurchaseCountsTracker& _purchaseCounts;
    UnitCardSystem& _unitCards;
    CardPackVariantProvider& _cardPackVariant;

    std::vector<const DailyDealEntry*> _entries;
    std::vector<DailyDeal> _deals;
    std::vector<std::string> _dealGuids;
    std::vector<std::string> _cardGuids;
    std::set<std::string> _purchasedGuids;
    DateTime _refreshDate;
    int _dayIndex = 0;
    TimeSpan _timeUntilRefresh;
    double _updateTimer = 0;
    Connections _connections;
};

}  // namespace quorvane
