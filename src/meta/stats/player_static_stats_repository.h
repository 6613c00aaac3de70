#pragma once
// The castle's stats on the sheet: they start from the configured defaults at every recalculation, take
// what modifiers add, then their summed multiplier fractions. The total power is how far the castle
// stands above its defaults, in percent points summed over the stats.

#include "defs/stats/stat_types.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

namespace quorvane {

class PlayerStatConfig;
class PlayerStatInfoCollection;

class PlayerStaticStatsRepository {
  public:
    PlayerStaticStatsRepository(const PlayerStatConfig& config, const PlayerStatInfoCollection& infos)
        : _config(config), _infos(infos) {}
    PlayerStaticStatsRepository(const PlayerStaticStatsRepository&) = delete;
    PlayerStaticStatsRepository& operator=(const PlayerStaticStatsRepository&) = delete;

    const OrderedMap<PlayerStatType, float>& Stats() const { return _stats; }
    const OrderedMap<PlayerStatType, float>& StatsMultiplier() const { return _statsMultiplier; }
    const PlayerStatInfoCollection& Infos() const { return _infos; }

    // 0 for a stat neither configured nor modified.
    float Get(PlayerStatType type) const;
    void IncreaseValue(PlayerStatType type, float value) { _stats[type] += value; }
    void IncreaseMultiplier(PlayerStatType type, float value) { _statsMultiplier[type] += value; }

    // Clears both maps and starts the stats from the configured defaults.
    void Reset();
    // Each multiplied stat v becomes v + m × v.
    void ApplyMultipliers();
    void RecalculateTotalPower();

    float TotalPower() const { return _totalPower; }
    // Ignores a value approximately equal to the current one.
    void SetTotalPower(float value);
    Event<float> OnTotalPowerChanged;

  private:
    const PlayerStatConfig& _config;
    const PlayerStatInfoCollection& _infos;
    OrderedMap<PlayerStatType, float> _stats;
    OrderedMap<PlayerStatType, float> _statsMultiplier;
    float _totalPower = 0;
};

}  // namespace quorvane
