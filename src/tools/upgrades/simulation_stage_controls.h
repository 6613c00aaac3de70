#pragma once
// How a simulated stage ends or moves on, attached by the upgrades simulator to each battle it plays next
// to its log recorder. Every end goes through StageSystem::StageFinished, which the recorder turns into
// the stage's completion.
//
// - SimulationDefeatContinuationSystem: without continuation the stage ends at the castle's first damage;
//   with it, a fallen castle clears the wave's enemies on a following frame and stands again at full
//   health when the wave turns pending, so the stage goes on. (While the simulator runs, the battle's own
//   game-over listener ignores the castle's fall.)
// - SimulationEndlessWaveLimitSystem: an endless-mode stage ends once its wave limit is completed.
// - SimulationWaveForceSkipSystem: clears a wave that hangs, on the watchdog's request.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

namespace quorvane {

class BattleClock;
class Castle;
class StageSystem;
class UnitRepository;
class UnitRepositoryFactory;
class WaveSystem;

class SimulationDefeatContinuationSystem {
  public:
    static constexpr float FULL_CASTLE_HEALTH_PERCENT = 1.0f;

    SimulationDefeatContinuationSystem(Castle& castle, WaveSystem& waveSystem, StageSystem& stageSystem,
                                       UnitRepositoryFactory& unitRepositoryFactory, BattleClock& clock,
                                       bool continueAfterCastleDefeat);
    SimulationDefeatContinuationSystem(const SimulationDefeatContinuationSystem&) = delete;
    SimulationDefeatContinuationSystem& operator=(const SimulationDefeatContinuationSystem&) = delete;
    ~SimulationDefeatContinuationSystem() { Dispose(); }

    void Initialize();
    void Dispose();

  private:
    void OnCastleDied();
    void KillEnemies();
    void FinishStage();

    Castle& _castle;
    WaveSystem& _waveSystem;
    StageSystem& _stageSystem;
    UnitRepository& _enemyUnitRepository;
    BattleClock& _clock;
    bool _continueAfterCastleDefeat;
    bool _needsCastleRestoreAfterDefeat = false;
    bool _stageFinishTriggered = false;
    TweenHandle _killEnemiesDelayTween;
    Connections _connections;
};

class SimulationEndlessWaveLimitSystem {
  public:
    static constexpr float FULL_COMPLETION_RATE = 1.0f;

    SimulationEndlessWaveLimitSystem(WaveSystem& waveSystem, StageSystem& stageSystem, Castle& castle,
                                     int maxWaveIndex);
    SimulationEndlessWaveLimitSystem(const SimulationEndlessWaveLimitSystem&) = delete;
    SimulationEndlessWaveLimitSystem& operator=(const SimulationEndlessWaveLimitSystem&) = delete;

    void Initialize();
    void Dispose() { _connections.Clear(); }

  private:
    void OnWaveCompleted();

    WaveSystem& _waveSystem;
    StageSystem& _stageSystem;
    Castle& _castle;
    int _maxWaveIndex;
    bool _stageFinishTriggered = false;
    Connections _connections;
};

class SimulationWaveForceSkipSystem {
  public:
    SimulationWaveForceSkipSystem(WaveSystem& waveSystem, UnitRepositoryFactory& unitRepositoryFactory);

    int CurrentWaveIndex() const;
    // Kills every enemy of the wave; the wave index it was called in.
    int ForceSkipCurrentWave();
    void Dispose() {}

  private:
    WaveSystem& _waveSystem;
    UnitRepository& _enemyUnitRepository;
};

}  // namespace quorvane
