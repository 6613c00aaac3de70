/*
 * Keeps an ability's live stats in step with the layers they are computed from. Each change writes
 * one layer and then recalculates that stat; changes by a delta, except those to buffs, also raise
 * OnStatChanged. Caps bound the result and leave the layers as they are.
 */
#include "defs/abilities/ability_stats.h"

#include "core/values/stat_labels.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

std::string Title(AbilityStatType statType) {
    return AbilityStatDescription(boost::describe::enum_to_string(statType, ""));
}

StatChangeType AddType(AbilityStatType statType) {
    return IsPercentAbilityStat(boost::describe::enum_to_string(statType, "")) ? StatChangeType::ADD_PERCENT
                                                                               : StatChangeType::ADD;
}

}  // namespace

StatValue& AbilityStats::GetFinalStat(AbilityStatType statType, float defaultValue) {
    // SetBaseStat ends by storing a live value, so the dereference below has an object to return.
    // Once a live value exists, defaultValue is ignored.
    if (!_layers.HasLive(statType))
        SetBaseStat(statType, defaultValue);
    return *_layers.Live(statType);
}

void AbilityStats::SetBaseStat(AbilityStatType statType, float value) {
    _layers.baseStats[statType] = value;
    RecalculateFinalStat(statType);
}

void AbilityStats::ChangeBaseStat(AbilityStatType statType, float delta) {
    _layers.Add(_layers.baseStats, statType, delta);
    RecalculateFinalStat(statType);
    // Reported after the recalculation, so listeners read the new live value. The delta is the one
    // asked for, even where a cap swallows part of it.
    Report(statType, delta, AddType(statType));
}

void AbilityStats::ChangeStatAdditive(AbilityStatType statType, float delta) {
    _layers.Add(_layers.statAdditive, statType, delta);
    RecalculateFinalStat(statType);
    Report(statType, delta, AddType(statType));
}

void AbilityStats::ChangeStatMultipliers(AbilityStatType statType, float delta) {
    _layers.Add(_layers.statMultipliers, statType, delta);
    RecalculateFinalStat(statType);
    Report(statType, delta, StatChangeType::MULTIPLY);
}

// Buff changes raise no event, so whoever listens to OnStatChanged does not hear of them.
void AbilityStats::ChangeBuffMultiplier(AbilityStatType statType, float delta) {
    _layers.Add(_layers.buffMultipliers, statType, delta);
    RecalculateFinalStat(statType);
}

void AbilityStats::SetStatCap(AbilityStatType statType, float maxValue) {
    _statCaps[statType] = maxValue;
    // Without a base the cap waits in _statCaps until the stat's next recalculation.
    if (_layers.HasBase(statType))
        RecalculateFinalStat(statType);
}

void AbilityStats::RestoreState(const IntKeyMap& baseStats, const IntKeyMap& multipliers,
                                const IntKeyMap& additive) {
    _layers.Restore(baseStats, multipliers, additive);
    // The keys are gathered first, so storing results never alters a map that is being looped
    // over.
    std::vector<AbilityStatType> stats;
    for (const auto& [statType, live] : _layers.finalStats)
        stats.push_back(statType);
    for (const auto& [statType, value] : _layers.baseStats)
        if (std::find(stats.begin(), stats.end(), statType) == stats.end())
            stats.push_back(statType);
    for (AbilityStatType statType : stats)
        RecalculateFinalStat(statType);
}

void AbilityStats::RecalculateFinalStat(AbilityStatType statType) {
    float value = _layers.Uncapped(statType);
    // With a cap of 1, an uncapped 1.2 is stored as 1. The layers still give 1.2, so raising the
    // cap later brings the rest back.
    if (const auto cap = _statCaps.find(statType); cap != _statCaps.end())
        value = std::min(value, cap->second);
    _layers.Store(statType, value, Title(statType));
}

void AbilityStats::Report(AbilityStatType statType, float delta, StatChangeType changeType) {
    OnStatChanged.Raise(StatChangeEventArgs<AbilityStatType>(statType, Title(statType), delta, changeType));
}

}  // namespace quorvane
