#pragma once
// Derives the experience each in-run level needs from a stage's waves: every wave's experience is spread
// over the number of levels its coefficient says, so a level may gather experience from several waves.
// A last level that the waves only partly cover is never closed.

#include "battle/waves/wave_spawn_patterns_data.h"

#include <cstdint>
#include <vector>

namespace quorvane {

class StageData;
class WaveLevelProgressionData;

class LevelProgressionCalculator {
  public:
    static std::vector<std::int32_t> CalculateExperienceThresholds(
        const WaveSpawnPatternsData& waveSpawnPatterns, const WaveLevelProgressionData& progressionData);
    // Each slot's enemy experience times its count.
    static std::int32_t CalculateWaveExperience(WaveSpawnSlots waveSpawnSlots);
};

// The thresholds of a stage over its own coefficients. The stage record cannot see the battle's wave
// model, so this lives beside the calculator rather than on the stage.
std::vector<std::int32_t> GetExperienceRequiredPerLevel(const StageData& stage,
                                                        const WaveSpawnPatternsData& waveSpawnPatterns);

}  // namespace quorvane
