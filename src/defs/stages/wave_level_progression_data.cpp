/*
 * Turns per-wave level shares into whole levels by flooring a running sum, so fractions carry over
 * to later waves.
 */
#include "defs/stages/wave_level_progression_data.h"

#include <cmath>

namespace quorvane {

float WaveLevelProgressionData::GetCoefficient(int waveIndex) const {
    if (waveIndex < 0 || waveIndex >= WavesCount())
        return 0.0f;
    return _waveLevelCoefficients[static_cast<std::size_t>(waveIndex)];
}

float WaveLevelProgressionData::GetTotalCoefficientsSum() const {
    float sum = 0.0f;
    for (float coefficient : _waveLevelCoefficients)
        sum += coefficient;
    return sum;
}

int WaveLevelProgressionData::GetTotalLevels() const {
    return static_cast<int>(std::floor(GetTotalCoefficientsSum()));
}

std::vector<int> WaveLevelProgressionData::GetLevelUpsPerWave() const {
    std::vector<int> levelUps;
    levelUps.reserve(_waveLevelCoefficients.size());
    float sum = 0.0f;
    int previous = 0;
    for (float coefficient : _waveLevelCoefficients) {
        // Adding in the same order as GetTotalCoefficientsSum makes the last floor equal
        // GetTotalLevels.
        sum += coefficient;
        const int levels = static_cast<int>(std::floor(sum));
        // Coefficients 0.5, 0.5, 0.75 and 0.25 give floors 0, 1, 1 and 2, hence level-ups 0, 1, 0
        // and 1.
        levelUps.push_back(levels - previous);
        previous = levels;
    }
    return levelUps;
}

}  // namespace quorvane
