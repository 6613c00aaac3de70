/*
 * Picks the arena opponent's strategy: one pass over the list for the last outcome gathers the
 * usable strategies and those not met lately, and a uniform draw takes one.
 */
#include "defs/arena/arena_strategy_data.h"

#include "engine/platform/uniform_random.h"

#include <algorithm>

namespace quorvane {

std::vector<const ArenaEnemyStrategyData*> ArenaStrategyPoolData::GetCandidates(
    bool isAfterWin, const std::vector<std::string>& recentNames) const {
    std::vector<const ArenaEnemyStrategyData*> all;
    std::vector<const ArenaEnemyStrategyData*> fresh;
    for (const Ref<ArenaEnemyStrategyData>& strategy :
         isAfterWin ? _afterWinStrategies : _afterLoseStrategies) {
        // An unset reference is skipped before its guid is read, so neither list holds a null.
        if (!strategy)
            continue;
        all.push_back(strategy.Get());
        if (std::find(recentNames.begin(), recentNames.end(), strategy->Guid()) == recentNames.end())
            fresh.push_back(strategy.Get());
    }
    // With A, B and C listed, recent A and B leave only C; recent A, B and C bring back all three.
    return fresh.empty() ? all : fresh;
}

const ArenaEnemyStrategyData* ArenaStrategyPoolData::GetRandomStrategy(
    bool isAfterWin, const std::vector<std::string>& recentNames, UniformRandom& random) const {
    const std::vector<const ArenaEnemyStrategyData*> candidates = GetCandidates(isAfterWin, recentNames);
    // An empty list has no valid index to draw.
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace quorvane
