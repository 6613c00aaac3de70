/*
 * Holds the wave count the mode's rules divide by, and turns wave indices into shares of a stage
 * run for the stage system.
 */
#include "battle/waves/wave_mode_provider.h"

#include "defs/stages/stage_data.h"
#include "meta/stages/stage_system.h"

#include <algorithm>

namespace quorvane {

void WaveModeProvider::Initialize(int wavesAmount) {
    // Stored before the hook runs, so an override of OnInitialized can already read WavesAmount().
    _wavesAmount = std::max(1, wavesAmount);
    OnInitialized();
}

StatsMultiplierData StageWaveModeProvider::GetStatsMultiplierData(int waveIndex) const {
    return {_stageSystem.GetStatHealthMultiplier(waveIndex), _stageSystem.GetStatDamageMultiplier(waveIndex),
            _stageSystem.GetSelectedStageData().GetStatCastleDamageMultiplier()};
}

float StageWaveModeProvider::GetTotalCompletionRate(int waveIndex) const {
    return std::clamp(static_cast<float>(waveIndex) / static_cast<float>(WavesAmount()), 0.0f, 1.0f);
}

void StageWaveModeProvider::UpdateMissionProgress(int waveIndex) {
    // With 4 waves, index 1 reports 0.5 here but 0.25 as its completion rate.
    _stageSystem.SetMissionProgress(
        std::clamp(static_cast<float>(waveIndex + 1) / static_cast<float>(WavesAmount()), 0.0f, 1.0f));
}

void StageWaveModeProvider::OnInitialized() {
    _stageSystem.SetMissionProgress(0.0f);
}

}  // namespace quorvane
