/*
 * Looks up one wave's groups as a span over the stored vector, valid only while this object keeps
 * its waves.
 */
#include "battle/waves/wave_spawn_patterns_data.h"

namespace quorvane {

WaveSpawnSlots WaveSpawnPatternsData::GetWaveSpawnSlots(int waveIndex) const {
    if (waveIndex < 0 || waveIndex >= WavesAmount())
        return {};
    return _waves[static_cast<std::size_t>(waveIndex)];
}

}  // namespace quorvane
