#pragma once
// The stat block of one placed building: per stat a base value, a sum of fractional multipliers and a sum
// of flat amounts, and one published value per stat for the block's life, so whatever bound it (the
// building's health, its tower ability's damage) sees every later change, a resumed run's included.
// final = base x (1 + multipliers) + additive, with no cap, no floor and no buff layer. Towers and
// ability-cast buildings keep all their combat stats here; buildings that field units keep their own
// health and the building-stat modules applied to them.

#include "core/values/stat_change.h"
#include "defs/stats/stat_types.h"
#include "defs/units/stat_layers.h"
#include "engine/base/event.h"

namespace quorvane {

class TowerStats {
  public:
    using IntKeyMap = OrderedMap<int, float>;

    // After a Change call has recomputed the final value; the delta is the amount passed in.
    Event<const StatChangeEventArgs<UnitStatType>&> OnStatChanged;

    // Replaces the base; tells no one.
    void SetBaseStat(UnitStatType statType, float value);
    void ChangeBaseStat(UnitStatType statType, float delta);
    void ChangeStatMultipliers(UnitStatType statType, float delta);
    void ChangeStatAdditive(UnitStatType statType, float delta);
    // The first read of a stat that has none sets its base to the default.
    float GetBaseStat(UnitStatType statType, float defaultValue);
    StatValue& GetFinalStat(UnitStatType statType, float defaultValue);

    // Read-only looks that publish nothing, for texts of a building that stands.
    bool HasFinalStat(UnitStatType statType) const { return _layers.HasLive(statType); }
    float PeekBaseStat(UnitStatType statType) const { return _layers.Base(statType); }
    float PeekFinalStat(UnitStatType statType) const { return _layers.Uncapped(statType); }

    // Copies keyed by the stats' codes, for the snapshot of an interrupted run.
    IntKeyMap GetBaseStatsDictionary() const { return ToIntKeyDictionary(_layers.baseStats); }
    IntKeyMap GetMultipliersDictionary() const { return ToIntKeyDictionary(_layers.statMultipliers); }
    IntKeyMap GetAdditiveDictionary() const { return ToIntKeyDictionary(_layers.statAdditive); }
    // Replaces the three layers and recomputes, in place, every published stat and every stat with a
    // base; raises no change event.
    void RestoreState(const IntKeyMap& baseStats, const IntKeyMap& multipliers, const IntKeyMap& additive);

    void RecalculateFinalStat(UnitStatType statType);

  private:
    void Report(UnitStatType statType, float delta, StatChangeType changeType);

    LiveStatLayers<UnitStatType> _layers;
};

}  // namespace quorvane
