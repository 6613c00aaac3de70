/*
 * Each write to a base or a multiplier ends in RecalculateFinalStat, which rebuilds that stat's
 * final value from the two maps. The final value is made on the first write or read and then
 * updated in place, so a StatValue reference handed out earlier keeps following the stat.
 */
#include "battle/run/layout/player_stats.h"

namespace quorvane {
namespace {

float Read(const OrderedMap<PlayerStatType, float>& values, PlayerStatType type) {
    const auto found = values.find(type);
    return found == values.end() ? 0.0f : found->second;
}

}  // namespace

void PlayerStats::SetBaseStat(PlayerStatType type, float value) {
    _baseStats[type] = value;
    RecalculateFinalStat(type);
}

void PlayerStats::ChangeBaseStat(PlayerStatType type, float value) {
    _baseStats[type] += value;
    RecalculateFinalStat(type);
}

void PlayerStats::ChangeStatMultipliers(PlayerStatType type, float value) {
    _statMultipliers[type] += value;
    RecalculateFinalStat(type);
}

StatValue& PlayerStats::GetFinalStat(PlayerStatType type, float defaultValue) {
    // The default counts only while the stat has no final value; an earlier multiplier change
    // creates one on a base of 0.
    if (!_finalStats.contains(type))
        SetBaseStat(type, defaultValue);
    return *_finalStats.at(type);
}

void PlayerStats::RecalculateFinalStat(PlayerStatType type) {
    float value = Read(_baseStats, type);
    // Base 200 with multipliers 0.1 and 0.25 gives 200 + 200 × 0.35 = 270.
    value += value * Read(_statMultipliers, type);
    if (const auto found = _finalStats.find(type); found != _finalStats.end()) {
        found->second->SetValue(value);
        return;
    }
    _finalStats.emplace(type, std::make_unique<StatValue>(value, std::string()));
}

}  // namespace quorvane
