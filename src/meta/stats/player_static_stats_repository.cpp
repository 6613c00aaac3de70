/*
 * Computes the castle's stats in a fixed order: Reset, then the increases, then ApplyMultipliers,
 * then RecalculateTotalPower.
 */
#include "meta/stats/player_static_stats_repository.h"

#include "defs/stats/player_stat_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

bool Approximately(float a, float b) {
    // Relative to the larger value, about 0.0001 at 100. The tiny second term keeps the tolerance
    // above zero, so that 0 equals 0 under the strict comparison.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace

float PlayerStaticStatsRepository::Get(PlayerStatType type) const {
    const auto it = _stats.find(type);
    return it == _stats.end() ? 0.0f : it->second;
}

// The total power stays, so that the next one is compared with the last one announced.
void PlayerStaticStatsRepository::Reset() {
    _stats.clear();
    _statsMultiplier.clear();
    for (const auto& [type, value] : _config.Stats())
        _stats[type] = value;
}

// Meant to run once per Reset: the fractions stay in the map, and a second call would multiply
// again.
void PlayerStaticStatsRepository::ApplyMultipliers() {
    for (const auto& [type, multiplier] : _statsMultiplier) {
        const float value = Get(type);
        _stats[type] = value + multiplier * value;
    }
}

void PlayerStaticStatsRepository::RecalculateTotalPower() {
    float power = 0;
    // Stats without a positive default are left out, as there is nothing to divide by. A stat at
    // 150 against a default of 100 counts 50.
    for (const auto& [type, base] : _config.Stats()) {
        const auto it = _stats.find(type);
        if (base > 0 && it != _stats.end())
            power += (it->second - base) / base * 100;
    }
    SetTotalPower(power);
}

void PlayerStaticStatsRepository::SetTotalPower(float value) {
    if (Approximately(_totalPower, value))
        return;
    _totalPower = value;
    OnTotalPowerChanged(value);
}

}  // namespace quorvane
