/*
 * Takes a random loss off each wave, using a generator seeded with the stage index. One bound is
 * worked out from the whole list first, then losses are drawn in wave order, so an added or
 * skipped draw shifts the results of the waves after it.
 */
#include "battle/run/progress/gameplay_random_experience_helper.h"

#include <algorithm>
#include <limits>

namespace quorvane {

std::vector<std::int32_t> GameplayRandomExperienceHelper::GetRandomExperiencePerWave(
    int stageIndex, std::span<const std::int32_t> experiencePerWave) {
    SeededRandom generator(stageIndex);
    const std::int32_t factor = GetSafeReductionFactor(experiencePerWave);
    std::vector<std::int32_t> result;
    result.reserve(experiencePerWave.size());
    for (std::int32_t experience : experiencePerWave)
        result.push_back(experience - GetRandomReductionFactor(generator, factor));
    return result;
}

std::int32_t GameplayRandomExperienceHelper::GetSafeReductionFactor(
    std::span<const std::int32_t> experiencePerWave) {
    if (experiencePerWave.size() <= 1)
        return std::numeric_limits<std::int32_t>::max();
    std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
    // The first wave does not limit the bound. For 10, 21 and 25 the quotients are 20 / 2 = 10 and
    // 24 / 3 = 8, so losses range from 0 to 7.
    for (std::size_t i = 1; i < experiencePerWave.size(); ++i)
        smallest = std::min(smallest, (experiencePerWave[i] - 1) / static_cast<std::int32_t>(i + 1));
    // Negative experience can push the quotient below 0; a bound of 0 means no loss.
    return std::max(smallest, 0);
}

std::int32_t GameplayRandomExperienceHelper::GetRandomReductionFactor(SeededRandom& generator,
                                                                      std::int32_t reductionFactor) {
    return reductionFactor > 0 ? generator.Next(0, reductionFactor) : 0;
}

}  // namespace quorvane
