#pragma once
// The sheet's stats of the player's towers and ability-cast buildings, layered as the units' are: the
// cards' stats at their levels as the base, what modifiers add for one tower and for all of them.

#include "meta/stats/static_stats.h"

namespace quorvane {

class TowerData;

class TowerStaticStatsRepository : protected StatLayers<TowerData, UnitStatType> {
    using Layers = StatLayers<TowerData, UnitStatType>;

  public:
    using Layers::Bags;
    using Layers::IncreaseStat;
    using Layers::IncreaseTargetMultiplier;
    using Layers::IncreaseTargetStat;
    using Layers::IncreaseTotalMultiplier;
    using Layers::IncreaseTotalStat;
    using Layers::Totals;

    const Bags& BaseTowerStats() const { return _baseStats; }
    const Bags& TargetTowerStats() const { return _targetStats; }
    const Bags& TargetTowerMultipliers() const { return _targetMultipliers; }
    const Totals& TotalTowerStats() const { return _totalStats; }
    const Totals& TotalTowerStatsMultiplier() const { return _totalMultipliers; }

    void SetupBaseValue(const TowerData* towerData, UnitStatType stat, float value) {
        IncreaseStat(_baseStats, towerData, stat, value);
    }

    // The bag the cards wrote, or else the definition's own authored stats, not a copy.
    const Totals& GetBaseStats(const TowerData* towerData) const;
    Totals GetModifiedStats(const TowerData* towerData) const {
        return Combined(_totalStats, _targetStats, towerData);
    }
    Totals GetModifiedMultipliers(const TowerData* towerData) const {
        return Combined(_totalMultipliers, _targetMultipliers, towerData);
    }

    void Reset() {
        _baseStats.clear();
        ClearLayers();
    }
    // Keeps the base layer.
    void ResetModifiers() { ClearLayers(); }

  private:
    Bags _baseStats;
};

}  // namespace quorvane
