/*
 * Works out draw prices and unwraps the authored talent references into plain pointers. Both
 * currencies go through GetTieredPrice with their own tiers, increment and draws per tier, so they
 * can rise at different paces for the same draw count.
 */
#include "meta/talents/talent_collection_config.h"

#include "meta/talents/talent_data.h"

#include <stdexcept>

namespace quorvane {

int GetTieredPrice(int drawCount, const std::vector<int>& tiers, int increment, int drawsPerTier) {
    if (tiers.empty())
        throw std::invalid_argument("a tiered price needs at least one tier");
    // Integer division keeps a price for a whole tier; a drawsPerTier below 1 would break it, so
    // the price then stays at the first tier.
    const int tier = drawsPerTier >= 1 ? drawCount / drawsPerTier : 0;
    const int count = static_cast<int>(tiers.size());
    if (tier < count)
        return tiers[tier];
    // With tiers 10, 20, 30, increment 5 and 4 draws per tier, draw count 11 is tier 2 and costs
    // 30, 12 is tier 3 and costs 35, and 16 costs 40.
    return tiers.back() + increment * (tier - count + 1);
}

int TalentPriceSettings::GetPrice(int drawCount) const {
    return GetTieredPrice(drawCount, _priceTiers, _tierIncrement, _drawsPerTier);
}

int TalentPriceSettings::GetSecondaryPrice(int drawCount) const {
    return GetTieredPrice(drawCount, _secondaryPriceTiers, _secondaryTierIncrement, _secondaryDrawsPerTier);
}

PriceData TalentPriceSettings::GetPriceData(int drawCount) const {
    return PriceData(CurrencyItemData(), GetPrice(drawCount));
}

PriceData TalentPriceSettings::GetSecondaryPriceData(int drawCount) const {
    return PriceData(SecondaryCurrencyItemData(), GetSecondaryPrice(drawCount));
}

Price TalentPriceSettings::GetAllPriceData(int drawCount) const {
    return {GetPriceData(drawCount), GetSecondaryPriceData(drawCount)};
}

std::vector<const BaseTalentData*> TalentCollectionConfig::GetCollection() const {
    std::vector<const BaseTalentData*> talents;
    talents.reserve(_collection.size());
    for (const Ref<BaseTalentData>& talent : _collection)
        talents.push_back(talent.Get());
    return talents;
}

std::vector<const BaseTalentData*> TalentCollectionConfig::FirstUnlockOrder() const {
    std::vector<const BaseTalentData*> order;
    order.reserve(_firstUnlockOrder.size());
    for (const Ref<BaseTalentData>& talent : _firstUnlockOrder)
        order.push_back(talent.Get());
    return order;
}

}  // namespace quorvane
