/*
 * Answers questions about the authored deals by slot, day and rarity. A slot or day out of range
 * gives null or an empty pool, so callers need no range check of their own. The returned pointers
 * and references lead into the config's own storage and must not outlive it.
 */
#include "meta/shop/daily_deals_config.h"

#include "defs/items/inventory_item_data.h"

namespace quorvane {

int DailyDealEntry::GetCohortAMaterialAmount(RarityType rarity) const {
    switch (rarity) {
        case RarityType::COMMON:
            return _cohortACommonAmount;
        case RarityType::RARE:
            return _cohortARareAmount;
        case RarityType::EPIC:
            return _cohortAEpicAmount;
        default:
            // Defaults to 0, which DailyDealsSystem takes as a card that cannot be offered.
            return _cohortALegendaryAmount;
    }
}

bool DailyDealEntry::IsMaterialDeal() const {
    const quorvane::PurchaseData* purchase = PurchaseData();
    if (purchase == nullptr)
        return false;
    // The purchase is checked first, so a flagged entry without one is no material deal.
    if (_isCardMaterial)
        return true;
    for (const RewardData& reward : purchase->RewardsData())
        if (dynamic_cast<const UnitCardRarityBundleData*>(reward.InventoryItemData()) != nullptr)
            return true;
    return false;
}

const DailyDealEntry* DailyDealsFixedDay::GetDeal(int slot) const {
    const std::optional<DailyDealEntry>* deal = slot == 0   ? &_rvDeal
                                                : slot == 1 ? &_cheapGemDeal
                                                : slot == 2 ? &_premiumGemDeal
                                                            : nullptr;
    // The first star follows the pointer, the second opens the optional.
    return deal != nullptr && deal->has_value() ? &**deal : nullptr;
}

const DailyDealsFixedDay* DailyDealsConfig::GetFixedDay(int dayIndex) const {
    if (dayIndex < 0 || dayIndex >= static_cast<int>(_fixedDays.size()))
        return nullptr;
    return &_fixedDays[static_cast<std::size_t>(dayIndex)];
}

const std::vector<DailyDealEntry>& DailyDealsConfig::GetSlotPool(int slot) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<DailyDealEntry> none;
    switch (slot) {
        case 0:
            return _rvDeals;
        case 1:
            return _cheapGemDeals;
        case 2:
            return _premiumGemDeals;
        default:
            return none;
    }
}

}  // namespace quorvane
