/*
 * Finds a wave's band by adding up band sizes until the total passes the wave index, then reads
 * that band's delta.
 */
#include "defs/stages/looped_stage_multiplier_progression.h"

namespace quorvane {

int LoopedStageMultiplierProgression::ResolveBandIndex(int waveIndex) const {
    if (_bands.empty())
        return -1;
    int total = 0;
    for (std::size_t i = 0; i < _bands.size(); ++i) {
        total += _bands[i].WaveCount();
        // With bands of 5 and 3 waves, wave 4 falls in band 0 (5 > 4) and wave 5 in band 1 (8 >
        // 5).
        if (total > waveIndex)
            return static_cast<int>(i);
    }
    return static_cast<int>(_bands.size()) - 1;
}

float LoopedStageMultiplierProgression::GetDelta(int waveIndex) const {
    const int band = ResolveBandIndex(waveIndex);
    return band < 0 ? 0.0f : _bands[static_cast<std::size_t>(band)].Delta();
}

}  // namespace quorvane
