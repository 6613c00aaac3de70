/*
 * Looks up a wave's multipliers by index: damage falls back to the health lookup, which in turn
 * falls back to 1.
 */
#include "defs/stages/enemy_stat_multiplier_settings.h"

namespace quorvane {
namespace {

bool Holds(const std::vector<float>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

float EnemyStatMultiplierSettings::GetHealthMultiplier(int waveIndex) const {
    return Holds(_waveMultipliers, waveIndex) ? _waveMultipliers[static_cast<std::size_t>(waveIndex)] : 1.0f;
}

float EnemyStatMultiplierSettings::GetDamageMultiplier(int waveIndex) const {
    // With the override set but only two damage entries, wave 2 still takes its health multiplier.
    if (_overrideDamage && Holds(_damageMultipliers, waveIndex))
        return _damageMultipliers[static_cast<std::size_t>(waveIndex)];
    return GetHealthMultiplier(waveIndex);
}

}  // namespace quorvane
