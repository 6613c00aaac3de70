/*
 * Spreads the waves' experience over the run's levels. A wave's coefficient is the number of
 * levels it covers, fractions included, and its experience is split evenly across them, so one
 * wave may fill several levels and one level may draw on several waves. Each filled level yields
 * one threshold, up to the configured total.
 */
#include "battle/run/progress/level_progression_calculator.h"

#include "defs/stages/stage_data.h"
#include "defs/stages/wave_level_progression_data.h"
#include "defs/units/unit_data.h"

#include <cmath>

namespace quorvane {

std::vector<std::int32_t> LevelProgressionCalculator::CalculateExperienceThresholds(
    const WaveSpawnPatternsData& waveSpawnPatterns, const WaveLevelProgressionData& progressionData) {
    std::vector<std::int32_t> thresholds;
    const int total = progressionData.GetTotalLevels();
    if (total <= 0 || waveSpawnPatterns.WavesAmount() == 0)
        return thresholds;
    thresholds.reserve(static_cast<std::size_t>(total));

    int levels = 0;
    float carry = 0.0f;   // experience of the level being filled
    float filled = 0.0f;  // the share of that level already covered
    for (int wave = 0; wave < waveSpawnPatterns.WavesAmount(); ++wave) {
        const std::int32_t experience = CalculateWaveExperience(waveSpawnPatterns.GetWaveSpawnSlots(wave));
        const float coefficient = progressionData.GetCoefficient(wave);
        // A skipped wave covers no part of a level, even if its coefficient is positive, and the
        // check keeps the division below from a zero divisor.
        if (coefficient <= 0.0f || experience <= 0)
            continue;
        const float share = static_cast<float>(experience) / coefficient;
        float remaining = coefficient;
        // A wave of 30 at coefficient 1.5 has a share of 20: it closes one level at 20 and leaves
        // 10 in a half-filled one. A next wave of 40 at 0.5 has a share of 80 and adds 40, closing
        // that level at 50.
        while (remaining > 0.0f && levels < total) {
            const float room = 1.0f - filled;
            // Strictly less: an exact fit goes on below and closes the level.
            if (remaining < room) {
                carry += share * remaining;
                filled += remaining;
                break;
            }
            carry += share * room;
            // Halfway values go to the even integer, as the default rounding mode does.
            thresholds.push_back(static_cast<std::int32_t>(std::nearbyint(static_cast<double>(carry))));
            ++levels;
            carry = 0.0f;
            filled = 0.0f;
            remaining -= room;
        }
    }
    // A level still part filled after the last wave gets no threshold, so the table can be shorter
    // than the configured total.
    return thresholds;
}

std::int32_t LevelProgressionCalculator::CalculateWaveExperience(WaveSpawnSlots waveSpawnSlots) {
    // Wrapping 32-bit sums, as the thresholds are authored against them.
    std::uint32_t sum = 0;
    // Summed unsigned because signed overflow is undefined in C++, while unsigned sums wrap.
    for (const WaveSpawnSlotData& slot : waveSpawnSlots)
        sum += static_cast<std::uint32_t>(slot.UnitData().Experience()) *
               static_cast<std::uint32_t>(slot.UnitsAmount());
    // A sum that wraps to a negative value is treated by the threshold loop like a wave without
    // experience.
    return static_cast<std::int32_t>(sum);
}

std::vector<std::int32_t> GetExperienceRequiredPerLevel(const StageData& stage,
                                                        const WaveSpawnPatternsData& waveSpawnPatterns) {
    return LevelProgressionCalculator::CalculateExperienceThresholds(waveSpawnPatterns,
                                                                     stage.WaveLevelProgressionData());
}

}  // namespace quorvane
