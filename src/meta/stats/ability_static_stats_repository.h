#pragma once
// The sheet's additions and multiplier fractions for abilities, for all of them and for one ability. An
// ability has no base layer: its authored stats stay its base.

#include "meta/stats/static_stats.h"

namespace quorvane {

class AbilityData;

class AbilityStaticStatsRepository : public StatLayers<AbilityData, AbilityStatType> {
  public:
    const Totals& TotalAbilityStats() const { return _totalStats; }
    const Totals& TotalAbilityStatsMultiplier() const { return _totalMultipliers; }
    const Bags& TargetAbilityStats() const { return _targetStats; }
    const Bags& TargetAbilityStatsMultiplier() const { return _targetMultipliers; }

    Totals GetAbilityStats(const AbilityData* abilityData) const {
        return Combined(_totalStats, _targetStats, abilityData);
    }
    Totals GetAbilityMultipliers(const AbilityData* abilityData) const {
        return Combined(_totalMultipliers, _targetMultipliers, abilityData);
    }

    void Reset() { ClearLayers(); }
};

}  // namespace quorvane
