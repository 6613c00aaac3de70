/*
 * Looks up castle stats and their display info, and computes an item's main stat from its rarity
 * and level.
 */
#include "defs/stats/player_stat_config.h"

#include <algorithm>

namespace quorvane {
namespace {

// The list must not be empty: last would then be -1, below the lower bound, which std::clamp does
// not allow. With three entries, index 5 reads entry 2 and index -1 reads entry 0.
float Clamped(const std::vector<float>& list, int index) {
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace

std::vector<PlayerStatType> PlayerStatInfoCollection::StatTypes() const {
    std::vector<PlayerStatType> types;
    types.reserve(_stats.size());
    for (const auto& [type, info] : _stats)
        types.push_back(type);
    return types;
}

const StatInfo* PlayerStatInfoCollection::GetStatInfo(PlayerStatType type) const {
    const auto it = _stats.find(type);
    return it == _stats.end() ? nullptr : &it->second;
}

float UpgradablePlayerStatData::GetStatValue(RarityType rarity, int level) const {
    if (_valueByRarity.empty() || _multiplierByLevel.empty())
        return 0;
    return Clamped(_valueByRarity, static_cast<int>(rarity)) * Clamped(_multiplierByLevel, level);
}

}  // namespace quorvane
