#pragma once
// A seeded jitter of each wave's experience, for balancing experiments: every wave loses a random amount
// that is small enough never to reorder the waves' cumulative totals. The same stage index always gives
// the same jitter.

#include "core/random/seeded_random.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

class GameplayRandomExperienceHelper {
  public:
    static std::vector<std::int32_t> GetRandomExperiencePerWave(
        int stageIndex, std::span<const std::int32_t> experiencePerWave);
    // The largest reduction that keeps every wave above its share; the largest int with one wave or none.
    static std::int32_t GetSafeReductionFactor(std::span<const std::int32_t> experiencePerWave);
    // 0 <= value < reductionFactor; 0 for an empty range.
    static std::int32_t GetRandomReductionFactor(SeededRandom& generator, std::int32_t reductionFactor);
};

}  // namespace quorvane
