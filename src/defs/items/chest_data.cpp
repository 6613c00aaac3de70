/*
 * Works out which rarity a chest open gives and how many copies a duplicate is worth. Guaranteed
 * layers depend on the claim count alone, while the weighted draw uses shares computed on first
 * use and then kept.
 */
#include "defs/items/chest_data.h"

#include "core/random/random_service.h"

namespace quorvane {

const std::vector<RarityProbabilityItem>& ChestData::RarityProbabilityItems() const {
    if (!_probabilities)
        RecalculateProbability();
    return *_probabilities;
}

void ChestData::RecalculateProbability() const {
    std::vector<RarityProbabilityItem> rows = _rarityProbabilityItems;
    std::vector<WeightPercentItem*> items;
    // The pointers lead into rows, so rows must not grow before the shares are written through
    // them.
    for (RarityProbabilityItem& row : rows)
        items.push_back(&row.probability);
    RecalculatePercent(items);
    _probabilities = std::move(rows);
}

std::vector<ChestGuaranteeLayer> ChestData::GetGuaranteeLayers() const {
    std::vector<ChestGuaranteeLayer> layers{{_rarityOfGuaranteedItem, _defaultTimesToGuaranteedItem}};
    layers.insert(layers.end(), _extraGuaranteeLayers.begin(), _extraGuaranteeLayers.end());
    return layers;
}

std::optional<RarityType> ChestData::TryGetGuaranteedRarity(int claimCounter) const {
    std::optional<ChestGuaranteeLayer> winner;
    for (const ChestGuaranteeLayer& layer : GetGuaranteeLayers()) {
        // The zero test must come first, as it guards the modulo against division by zero.
        if (layer.interval == 0 || claimCounter % layer.interval != 0)
            continue;
        // With intervals 10 and 50, count 20 picks the 10 layer and count 50 the 50 layer.
        if (!winner || layer.interval > winner->interval)
            winner = layer;
    }
    if (!winner)
        return std::nullopt;
    return winner->rarity;
}

RarityType ChestData::GetRandomRarity() const {
    const float roll = RandomService::GetFloat(0, 1);
    // With running shares 0.7, 0.95 and 1, a roll of 0.8 picks the second row.
    for (const RarityProbabilityItem& row : RarityProbabilityItems())
        if (row.probability.CumulativePercent() >= roll)
            return row.rarityType;
    return RarityType::COMMON;
}

IntRangeValue ChestData::GetItemRange(RarityType rarity) const {
    const auto it = _itemRangeByRarity.find(rarity);
    if (it != _itemRangeByRarity.end())
        return it->second;
    return _itemRangeByRarity.empty() ? IntRangeValue{} : _itemRangeByRarity.begin()->second;
}

int ChestData::GetRandomAmount(RarityType rarity) const {
    const IntRangeValue range = GetItemRange(rarity);
    return RandomService::GetInt(range.min, range.max + 1);
}

}  // namespace quorvane
