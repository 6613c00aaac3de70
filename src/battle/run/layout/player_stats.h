#pragma once
// The battle's own copy of the castle's player stats: a base and a sum of multiplier fractions per stat,
// and the live final value (base + base × multiplier) that the castle and the interface read. A final
// value is a StatValue, so it raises its change only when the value really changes.

#include "core/values/stat_value.h"
#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"

#include <memory>

namespace quorvane {

class PlayerStats {
  public:
    void SetBaseStat(PlayerStatType type, float value);
    void ChangeBaseStat(PlayerStatType type, float value);
    // A fraction: 0.1 is +10 %.
    void ChangeStatMultipliers(PlayerStatType type, float value);
    // A stat without a final value yet starts from the default as its base.
    StatValue& GetFinalStat(PlayerStatType type, float defaultValue);
    void RecalculateFinalStat(PlayerStatType type);

  private:
    OrderedMap<PlayerStatType, float> _baseStats;
    OrderedMap<PlayerStatType, float> _statMultipliers;
    OrderedMap<PlayerStatType, std::unique_ptr<StatValue>> _finalStats;
};

}  // namespace quorvane
