#pragma once
// The wave rules of an endless run: no wave is the last. The authored waves are fought once in order,
// then the last LoopWaveCount of them repeat for ever, and past the authored waves the enemies grow every
// wave by the growth tier that covers it, from the multipliers of the last authored wave. The run has no
// completion rate and reports no mission progress: its waves count for the weekly cycle instead.

#include "battle/waves/wave_mode_provider.h"

namespace quorvane {

class EndlessModeConfig;

class EndlessWaveModeProvider final : public WaveModeProvider {
  public:
    // A multiplier grows no further than this, so that an endless run that goes on and on keeps finite
    // enemies; the authored tiers reach it only about a thousand waves past the three hundredth.
    static constexpr float MAX_MULTIPLIER = 1.0e9f;

    explicit EndlessWaveModeProvider(const EndlessModeConfig& config) : _config(config) {}

    bool IsEndless() const override { return true; }
    bool IsLastWave(int) const override { return false; }
    int ResolveSpawnPatternIndex(int waveIndex) const override;
    StatsMultiplierData GetStatsMultiplierData(int waveIndex) const override;
    float GetTotalCompletionRate(int) const override { return 0.0f; }
    void UpdateMissionProgress(int) override {}

    int LoopWaveCount() const { return _loopWaveCount; }
    int LoopStartWaveIndex() const { return _loopStartWaveIndex; }

  protected:
    void OnInitialized() override;

  private:
    const EndlessModeConfig& _config;
    int _loopWaveCount = 1;
    int _loopStartWaveIndex = 0;
};

}  // namespace quorvane
