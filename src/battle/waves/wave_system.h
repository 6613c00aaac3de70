#pragma once
// Drives the enemy waves of one battle: it loads the selected stage's wave file, keeps the current wave's
// index and whether it is being fought, counts the fight time, works out each wave's difficulty from its
// strongest enemy, takes each wave's enemy multipliers from the mode's rules, has the enemy grid spawner
// field the wave and announces every change after making it. It is also the battle's round-start signal:
// a round starts when a wave does. Its spawner needs the battle's pools, so the battle is made first and
// relays OnWaveStarted as its own round start.
//
// A stage whose wave file cannot be loaded is refused at Initialize; the driver then stays uninitialised
// and starts no wave. The waves and their difficulties never change after Initialize.

#include "battle/abilities/round_event_provider.h"
#include "battle/waves/wave_spawn_patterns_data.h"
#include "battle/waves/wave_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace quorvane {

class EnemyConfig;
class SlotGridUnitSpawnerEnemy;
class StageSystem;
class WaveModeProvider;

class WaveSystem : public Component, public IRoundEventProvider {
  public:
    WaveSystem(StageSystem& stageSystem, SlotGridUnitSpawnerEnemy& enemySpawner,
               const EnemyConfig& enemyConfig, WaveModeProvider& waveModeProvider);

    Event<> OnInitialized;
    Event<> OnWaveStarted;
    Event<> OnWaveStateChanged;
    Event<> OnWaveCompleted;
    Event<> OnLastWaveFinished;
    Event<> OnWaveTimeUpdate;

    // False, with the reason in the log, when the stage's wave file cannot make a stage.
    bool Initialize();
    // Fields the current wave; again while a wave is on, it fields the wave once more.
    void StartWave();
    // The last enemy of the fight has gone: the next wave is pending, or the run's waves are done.
    void CompleteCurrentWave();
    // The same wave is fought again (a revive).
    void RestartCurrentWave();
    // An interrupted run resumes between waves.
    void RestoreProgress(float runtimeTimePlay, int waveIndex);

    // REGULAR for an index outside the file.
    WaveDifficulty GetWaveDifficulty(int waveIndex) const;
    WaveSpawnSlots GetCurrentWaveSpawnSlots() const;
    const WaveSpawnPatternsData& GetWaveSpawnPatterns() const { return _waveSpawnPatterns; }

    // Debug tools and simulators.
    void OverrideCompletionRate(float rate) { _totalCompletionRate = rate; }
    void OverrideWaveIndex(int index) { _waveIndex = index; }
    void OverrideStatsMultiplierData(const StatsMultiplierData& data);

    quorvane::WaveState WaveState() const { return _waveState; }
    bool IsEndless() const;
    bool IsLastWave() const;
    int WavesAmount() const { return _wavesAmount; }
    int WaveIndex() const { return _waveIndex; }
    float WaveRuntimeDuration() const { return _waveRuntimeDuration; }
    float TotalRuntimeDuration() const { return _totalRuntimeDuration; }
    float TotalCompletionRate() const { return _totalCompletionRate; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsLastWaveFinished() const { return _isLastWaveFinished; }
    bool IsBossWave() const { return _isBossWave; }
    const quorvane::StatsMultiplierData& StatsMultiplierData() const { return _statsMultiplierData; }

    // IRoundEventProvider.
    Event<>& OnRoundStarted() override { return OnWaveStarted; }
    int RoundIndex() const override { return _waveIndex; }

    void Update(float deltaTime) override;

  private:
    void SetWaveState(quorvane::WaveState state);
    static WaveDifficulty ResolveDifficulty(WaveSpawnSlots slots);

    StageSystem& _stageSystem;
    SlotGridUnitSpawnerEnemy& _slotGridUnitSpawnerEnemy;
    const EnemyConfig& _enemyConfig;
    WaveModeProvider& _waveModeProvider;
    WaveSpawnPatternsData _waveSpawnPatterns;
    std::vector<WaveDifficulty> _waveDifficulties;
    bool _isWaveRunning = false;
    std::optional<quorvane::StatsMultiplierData> _overrideStatsMultiplierData;
    quorvane::WaveState _waveState = WaveState::PENDING;
    int _wavesAmount = 0;
    int _waveIndex = 0;
    float _waveRuntimeDuration = 0;
    float _totalRuntimeDuration = 0;
    float _totalCompletionRate = 0;
    bool _isInitialized = false;
    bool _isLastWaveFinished = false;
    bool _isBossWave = false;
    quorvane::StatsMultiplierData _statsMultiplierData;
};

}  // namespace quorvane
