#pragma once
// The live stats of one ability as one holder uses it (a unit type, a building), through which upgrades,
// bonuses and the stat sheet reach every ability built from it at once. Each stat's live value is one
// object for the block's life. A stat may have an upper bound; there is no lower bound and no lock.

#include "core/values/stat_change.h"
#include "defs/stats/stat_types.h"
#include "defs/units/stat_layers.h"
#include "engine/base/event.h"

namespace quorvane {

class AbilityStats {
  public:
    using IntKeyMap = OrderedMap<int, float>;

    Event<const StatChangeEventArgs<AbilityStatType>&> OnStatChanged;

    // The first read of a stat without a live value sets its base to the default, so the first reader's
    // default becomes the base.
    StatValue& GetFinalStat(AbilityStatType statType, float defaultValue);
    // 0 when absent; makes nothing.
    float GetBaseStat(AbilityStatType statType) const { return _layers.Base(statType); }
    bool HasStat(AbilityStatType statType) const { return _layers.HasBase(statType); }

    void SetBaseStat(AbilityStatType statType, float value);
    // Base and flat changes of percentage stats are reported as ADD_PERCENT.
    void ChangeBaseStat(AbilityStatType statType, float delta);
    void ChangeStatAdditive(AbilityStatType statType, float delta);
    void ChangeStatMultipliers(AbilityStatType statType, float delta);
    void ChangeBuffMultiplier(AbilityStatType statType, float delta);
    // Takes effect at once only for a stat that has a base.
    void SetStatCap(AbilityStatType statType, float maxValue);

    IntKeyMap GetBaseStatsDictionary() const { return ToIntKeyDictionary(_layers.baseStats); }
    IntKeyMap GetMultipliersDictionary() const { return ToIntKeyDictionary(_layers.statMultipliers); }
    IntKeyMap GetAdditiveDictionary() const { return ToIntKeyDictionary(_layers.statAdditive); }
    // Buffs, caps and live values stay; every stat with a live value or a base is recalculated, so a live
    // stat that the snapshot lacks drops to 0.
    void RestoreState(const IntKeyMap& baseStats, const IntKeyMap& multipliers, const IntKeyMap& additive);

  private:
    void RecalculateFinalStat(AbilityStatType statType);
    void Report(AbilityStatType statType, float delta, StatChangeType changeType);

    LiveStatLayers<AbilityStatType> _layers;
    OrderedMap<AbilityStatType, float> _statCaps;
};

}  // namespace quorvane
