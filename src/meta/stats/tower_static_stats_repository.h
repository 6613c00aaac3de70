#pragma once
// The sheet's stats of the player's towers and ability-cast buildings, layered as the units' are: the
// cards' stats at their levels as the base, what modifiers add for one tower and for all of them. Unlike
// the units' layers, these answer no total multiplier by stat.

#include "defs/buildings/tower_data.h"
#include "meta/stats/static_stats.h"

namespace quorvane {

class TowerStaticStatsRepository : protected BasedStatLayers<TowerData, UnitStatType> {
    using Layers = BasedStatLayers<TowerData, UnitStatType>;

  public:
    using Layers::Bags;
    using Layers::GetBaseStats;
    using Layers::GetModifiedMultipliers;
    using Layers::GetModifiedStats;
    using Layers::IncreaseStat;
    using Layers::IncreaseTargetMultiplier;
    using Layers::IncreaseTargetStat;
    using Layers::IncreaseTotalMultiplier;
    using Layers::IncreaseTotalStat;
    using Layers::Reset;
    using Layers::ResetModifiers;
    using Layers::SetupBaseValue;
    using Layers::Totals;

    const Bags& BaseTowerStats() const { return _baseStats; }
    const Bags& TargetTowerStats() const { return _targetStats; }
    const Bags& TargetTowerMultipliers() const { return _targetMultipliers; }
    const Totals& TotalTowerStats() const { return _totalStats; }
    const Totals& TotalTowerStatsMultiplier() const { return _totalMultipliers; }
};

}  // namespace quorvane
