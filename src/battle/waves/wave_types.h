#pragma once
// The words the wave driver and its listeners share: whether a wave is being fought, how hard a wave is
// by the strongest enemy in it, and the enemy multipliers of one wave, which the enemy grid spawner puts
// on every unit it fields.

#include <cstdint>

namespace quorvane {

enum class WaveState : std::int32_t { ACTIVE = 0, PENDING = 1 };

// HARD: the wave holds a mini-boss; BOSS: it holds a boss.
enum class WaveDifficulty : std::int32_t { REGULAR = 0, HARD = 1, BOSS = 2 };

class StatsMultiplierData {
  public:
    StatsMultiplierData() = default;
    StatsMultiplierData(float healthMultiplier, float damageMultiplier, float castleDamageMultiplier)
        : _healthMultiplier(healthMultiplier),
          _damageMultiplier(damageMultiplier),
          _castleDamageMultiplier(castleDamageMultiplier) {}

    float HealthMultiplier() const { return _healthMultiplier; }
    float DamageMultiplier() const { return _damageMultiplier; }
    float CastleDamageMultiplier() const { return _castleDamageMultiplier; }

    bool operator==(const StatsMultiplierData&) const = default;

  private:
    float _healthMultiplier = 1;
    float _damageMultiplier = 1;
    float _castleDamageMultiplier = 1;
};

}  // namespace quorvane
