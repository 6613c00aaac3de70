/*
 * Names rarities, looks up and recolours their appearance, and makes weighted picks.
 * RecalculateWeightPercents turns raw weights into the shares that PickRarity walks through, so it
 * has to run again after a weight changes.
 */
#include "defs/items/rarity.h"

namespace quorvane {

std::string_view ToString(RarityType rarity) {
    switch (rarity) {
        case RarityType::NONE:
            return "NONE";
        case RarityType::COMMON:
            return "COMMON";
        case RarityType::RARE:
            return "RARE";
        case RarityType::EPIC:
            return "EPIC";
        case RarityType::LEGENDARY:
            return "LEGENDARY";
    }
    // Reached by a value outside the enumerators, such as a cast integer.
    return "NONE";
}

void RarityData::SetColorOverride(Color color, Color fillColor) const {
    _colorOverride = color;
    _fillColorOverride = fillColor;
}

void RarityData::ClearColorOverride() const {
    _colorOverride.reset();
    _fillColorOverride.reset();
}

const RarityData* RarityConfig::GetRarityData(RarityType rarity) const {
    const auto found = _rarity.find(rarity);
    return found != _rarity.end() ? found->second.Get() : nullptr;
}

// With shares 0.5, 0.3 and 0.2, a draw of 0.6 passes the first row, leaves 0.1 and picks the
// second. Empty rows give NONE.
RarityType PickRarity(const std::vector<RarityItemWeightData>& rows, float u) {
    for (const RarityItemWeightData& row : rows) {
        if (u < row.weightPercent)
            return row.rarityType;
        u -= row.weightPercent;
    }
    return rows.empty() ? RarityType::NONE : rows.back().rarityType;
}

// Weights 1 and 3 become 0.25 and 0.75; a sum of 0 or less sets every share to 0.
void RecalculateWeightPercents(std::vector<RarityItemWeightData>& rows) {
    float sum = 0;
    for (const RarityItemWeightData& row : rows)
        sum += row.weight;
    for (RarityItemWeightData& row : rows)
        row.weightPercent = sum > 0 ? row.weight / sum : 0;
}

}  // namespace quorvane
