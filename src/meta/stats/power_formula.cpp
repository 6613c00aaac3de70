/*
 * Holds the sums and conversions that both power figures use; a stat or default that is absent
 * counts as 0.
 */
#include "meta/stats/power_formula.h"

#include "defs/stats/player_stat_config.h"
#include "engine/base/numbers.h"
#include "meta/stats/stat_sources.h"

namespace quorvane {

float Entry(const OrderedMap<UnitStatType, float>& stats, UnitStatType stat) {
    const auto it = stats.find(stat);
    return it == stats.end() ? 0.0f : it->second;
}

float BaseCastleHealth(const PlayerStatConfig& config) {
    const auto it = config.Stats().find(PlayerStatType::HEALTH_POINT);
    return it == config.Stats().end() ? 0.0f : it->second;
}

void CardMultiplierSum::Add(const CardStats& card) {
    _damage += Entry(card.unitMultipliers, UnitStatType::DAMAGE);
    _health += Entry(card.unitMultipliers, UnitStatType::HP);
}

float CardMultiplierSum::Multiplier() const {
    // The cards are summed before this product: two cards of 0.3 damage give 1 + 0.6 / 3 = 1.2,
    // not 1.1 * 1.1. The callers floor the result at 1.
    return (1 + _health * kCardMultiplierWeight) * (1 + _damage * kCardMultiplierWeight);
}

int TruncatePower(float power) {
    return ClampToInt(static_cast<double>(power));
}

}  // namespace quorvane
