#pragma once
// The rules in which a stage run and an endless run differ for the wave driver: which wave is the last,
// which wave of the file a wave index plays, the enemy multipliers of a wave, the run's completion rate
// and the mission progress it reports. The stage rules are here; the endless mode supplies its own.

#include "battle/waves/wave_types.h"

namespace quorvane {

class StageSystem;

class WaveModeProvider {
  public:
    virtual ~WaveModeProvider() = default;

    virtual bool IsEndless() const = 0;
    virtual bool IsLastWave(int waveIndex) const = 0;
    virtual int ResolveSpawnPatternIndex(int waveIndex) const = 0;
    virtual StatsMultiplierData GetStatsMultiplierData(int waveIndex) const = 0;
    virtual float GetTotalCompletionRate(int waveIndex) const = 0;
    virtual void UpdateMissionProgress(int waveIndex) = 0;

    // A file of no waves counts as one, so that its only wave is the last.
    void Initialize(int wavesAmount);
    int WavesAmount() const { return _wavesAmount; }

  protected:
    virtual void OnInitialized() {}

  private:
    int _wavesAmount = 1;
};

// A stage run: its waves in file order, the stage's multipliers per wave, progress by waves finished.
class StageWaveModeProvider : public WaveModeProvider {
  public:
    explicit StageWaveModeProvider(StageSystem& stageSystem) : _stageSystem(stageSystem) {}

    bool IsEndless() const override { return false; }
    bool IsLastWave(int waveIndex) const override { return waveIndex + 1 == WavesAmount(); }
    int ResolveSpawnPatternIndex(int waveIndex) const override { return waveIndex; }
    StatsMultiplierData GetStatsMultiplierData(int waveIndex) const override;
    // The share of waves finished before this one.
    float GetTotalCompletionRate(int waveIndex) const override;
    // The share of waves up to and including this one.
    void UpdateMissionProgress(int waveIndex) override;

  protected:
    void OnInitialized() override;

  private:
    StageSystem& _stageSystem;
};

}  // namespace quorvane
