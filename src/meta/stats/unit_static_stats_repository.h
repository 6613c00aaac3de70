#pragma once
// The sheet's stats of the player's spawned units. The base layer holds the full stats of the unit cards
// that spawn a unit, at their levels, and replaces the unit definition's authored stats for readers; the
// target and total layers hold what modifiers add, and the battle's stat model turns them into values.

#include "meta/stats/static_stats.h"

namespace quorvane {

class UnitData;

class UnitStaticStatsRepository : public StatLayers<UnitData, UnitStatType> {
  public:
    const Bags& BaseUnitStats() const { return _baseStats; }
    const Bags& TargetUnitStats() const { return _targetStats; }
    const Bags& TargetUnitMultipliers() const { return _targetMultipliers; }
    const Totals& TotalUnitStats() const { return _totalStats; }
    const Totals& TotalUnitStatsMultiplier() const { return _totalMultipliers; }

    void SetupBaseValue(const UnitData* unitData, UnitStatType stat, float value) {
        IncreaseStat(_baseStats, unitData, stat, value);
    }

    // The bag the cards wrote, or else the definition's own authored stats, not a copy.
    const Totals& GetBaseStats(const UnitData* unitData) const;
    Totals GetModifiedStats(const UnitData* unitData) const {
        return Combined(_totalStats, _targetStats, unitData);
    }
    Totals GetModifiedMultipliers(const UnitData* unitData) const {
        return Combined(_totalMultipliers, _targetMultipliers, unitData);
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
