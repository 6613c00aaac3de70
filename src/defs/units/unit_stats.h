#pragma once
// The live stats of one unit type in a battle, from which its health, speed, damage, unit count and every
// other unit number are read. Buildings, bonuses, upgrades and a resumed run change them through the
// layers below; each stat's live value is one object for the block's life, so whoever holds it sees every
// later change. The unit count is capped by the unit's maximum, and a locked stat ignores changes.

#include "core/values/stat_change.h"
#include "defs/stats/stat_types.h"
#include "defs/units/stat_layers.h"
#include "engine/base/event.h"

#include <set>

namespace quorvane {

class UnitStats {
  public:
    using IntKeyMap = OrderedMap<int, float>;

    Event<const StatChangeEventArgs<UnitStatType>&> OnStatChanged;

    // The first read of a stat without a live value sets its base to the default.
    StatValue& GetFinalStat(UnitStatType statType, float defaultValue);
    float GetBaseStat(UnitStatType statType, float defaultValue);

    // Replaces the base, locked or not; tells no one.
    void SetBaseStat(UnitStatType statType, float value);
    void ChangeBaseStat(UnitStatType statType, float delta);
    void ChangeStatMultipliers(UnitStatType statType, float delta);
    // Reports the change of the final value, which a full unit count may swallow.
    void ChangeStatAdditive(UnitStatType statType, float delta);
    void ChangeBuffMultiplier(UnitStatType statType, float delta);
    // Takes an amount off the final value by setting the uncapped value to final - amount.
    void DecreaseFinalStat(UnitStatType statType, float amount);
    void SetMaxUnitsAmount(int max);
    // For good: there is no unlock.
    void LockStat(UnitStatType statType) { _lockedStats.insert(statType); }

    // Copies keyed by the stats' codes, for the snapshot of an interrupted run.
    IntKeyMap GetBaseStatsDictionary() const { return ToIntKeyDictionary(_layers.baseStats); }
    IntKeyMap GetMultipliersDictionary() const { return ToIntKeyDictionary(_layers.statMultipliers); }
    IntKeyMap GetAdditiveDictionary() const { return ToIntKeyDictionary(_layers.statAdditive); }
    // Buffs, live values, locks and the cap stay; every stat with a base entry is recalculated.
    void RestoreState(const IntKeyMap& baseStats, const IntKeyMap& multipliers, const IntKeyMap& additive);

  private:
    bool IsLocked(UnitStatType statType) const { return _lockedStats.count(statType) != 0; }
    void RecalculateFinalStat(UnitStatType statType);
    void Report(UnitStatType statType, float delta, StatChangeType changeType);

    LiveStatLayers<UnitStatType> _layers;
    std::set<UnitStatType> _lockedStats;
    int _maxUnitsAmount = 0;
};

}  // namespace quorvane
