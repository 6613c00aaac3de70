#pragma once
// The parts of the power figures that the player's power and one hero's power share. All arithmetic is
// in single precision, as the figures were tuned.

#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"

#include <cstdint>

namespace quorvane {

class PlayerStatConfig;
struct CardStats;

// Multiplied, not divided, by this third.
inline constexpr float kCardMultiplierWeight = 0.33333334f;

float Entry(const OrderedMap<UnitStatType, float>& stats, UnitStatType stat);
float BaseCastleHealth(const PlayerStatConfig& config);

// Sums the damage and health multipliers of the unlocked cards that are added to it.
class CardMultiplierSum {
  public:
    void Add(const CardStats& card);
    // (1 + health × k) × (1 + damage × k), unclamped.
    float Multiplier() const;

  private:
    float _damage = 0;
    float _health = 0;
};

// Truncated towards zero, clamped into the int's range.
int TruncatePower(float power);

}  // namespace quorvane
