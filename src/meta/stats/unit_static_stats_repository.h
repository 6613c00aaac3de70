#pragma once
// The sheet's stats of the player's spawned units. The base layer holds the full stats of the unit cards
// that spawn a unit, at their levels, and replaces the unit definition's authored stats for readers; the
// target and total layers hold what modifiers add, and the battle's stat model turns them into values.

#include "defs/units/unit_data.h"
#include "meta/stats/static_stats.h"

namespace quorvane {

class UnitStaticStatsRepository : public BasedStatLayers<UnitData, UnitStatType> {
  public:
    const Bags& BaseUnitStats() const { return _baseStats; }
    const Bags& TargetUnitStats() const { return _targetStats; }
    const Bags& TargetUnitMultipliers() const { return _targetMultipliers; }
    const Totals& TotalUnitStats() const { return _totalStats; }
    const Totals& TotalUnitStatsMultiplier() const { return _totalMultipliers; }
};

}  // namespace quorvane
