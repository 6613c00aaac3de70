/*
 * Keeps three layers per stat and derives the final value from them. Every write to a layer is
 * followed by a recalculation of that stat, so the published value never lags behind; the change
 * calls then also raise the event, while setting a base and restoring a state stay silent.
 */
#include "battle/buildings/tower_stats.h"

#include "defs/stats/stat_descriptions.h"

#include <vector>

namespace quorvane {

void TowerStats::SetBaseStat(UnitStatType statType, float value) {
    _layers.baseStats[statType] = value;
    RecalculateFinalStat(statType);
}

void TowerStats::ChangeBaseStat(UnitStatType statType, float delta) {
    _layers.Add(_layers.baseStats, statType, delta);
    // Recalculated before the report, so a listener that reads the final value gets the new one.
    RecalculateFinalStat(statType);
    Report(statType, delta, StatChangeType::ADD);
}

void TowerStats::ChangeStatMultipliers(UnitStatType statType, float delta) {
    _layers.Add(_layers.statMultipliers, statType, delta);
    RecalculateFinalStat(statType);
    Report(statType, delta, StatChangeType::MULTIPLY);
}

void TowerStats::ChangeStatAdditive(UnitStatType statType, float delta) {
    _layers.Add(_layers.statAdditive, statType, delta);
    RecalculateFinalStat(statType);
    Report(statType, delta, StatChangeType::ADD);
}

float TowerStats::GetBaseStat(UnitStatType statType, float defaultValue) {
    if (!_layers.HasBase(statType))
        SetBaseStat(statType, defaultValue);
    return _layers.Base(statType);
}

StatValue& TowerStats::GetFinalStat(UnitStatType statType, float defaultValue) {
    // The default matters only while nothing is published for the stat. Once any write has
    // published it, even a change of its multipliers alone, the default passed here is ignored.
    if (!_layers.HasLive(statType))
        SetBaseStat(statType, defaultValue);
    return *_layers.Live(statType);
}

void TowerStats::RestoreState(const IntKeyMap& baseStats, const IntKeyMap& multipliers,
                              const IntKeyMap& additive) {
    _layers.Restore(baseStats, multipliers, additive);
    // The stats are collected first because recalculating stores into the final values, which must
    // not change while they are being walked. Published stats missing from the restored layers are
    // included, so their holders do not keep the old value.
    std::vector<UnitStatType> stats;
    for (const auto& [statType, live] : _layers.finalStats)
        stats.push_back(statType);
    for (const auto& [statType, value] : _layers.baseStats)
        if (!_layers.HasLive(statType))
            stats.push_back(statType);
    for (const UnitStatType statType : stats)
        RecalculateFinalStat(statType);
}

void TowerStats::RecalculateFinalStat(UnitStatType statType) {
    const float base = LiveStatLayers<UnitStatType>::Read(_layers.baseStats, statType);
    const float multipliers = LiveStatLayers<UnitStatType>::Read(_layers.statMultipliers, statType);
    const float additive = LiveStatLayers<UnitStatType>::Read(_layers.statAdditive, statType);
    // With base 100, multipliers 0.2 and 0.3 and a flat 10, the result is 100 * 1.5 + 10 = 160.
    // The multipliers add up before they apply, and the flat amount is not scaled.
    _layers.Store(statType, base * (multipliers + 1.0f) + additive, ToDescription(statType));
}

void TowerStats::Report(UnitStatType statType, float delta, StatChangeType changeType) {
    OnStatChanged(StatChangeEventArgs<UnitStatType>(statType, ToDescription(statType), delta, changeType));
}

}  // namespace quorvane
