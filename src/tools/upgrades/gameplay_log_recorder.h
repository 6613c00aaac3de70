#pragma once
// Writes one wave log per wave of a simulated stage into its stage log, from the battle scene's systems
// and trackers: at each wave's completion (the wave index has moved on by then), and for the last wave
// when the stage finishes. The in-run upgrades applied between two recordings go into the earlier log;
// those applied before the first recording into the first. Made and disposed by the upgrades simulator
// for each stage it plays.

#include "battle/run/upgrades/applied_upgrade_log_entry.h"
#include "engine/base/event.h"
#include "tools/upgrades/gameplay_logs.h"

#include <vector>

namespace quorvane {

class BuildingPlacementHand;
class BuildingSlotGrid;
class Castle;
class EnemySurvivalSnapshotTracker;
class EnemyUnitsDamageDealtTracker;
class GameplayUpgradesSystem;
class PlayerUnitsHealthTracker;
class StageSystem;
class StakeTokenDropSystem;
class UnitLifeTimeTracker;
class UnitPowerTracker;
class WaveSystem;

class GameplayLogRecorder {
  public:
    GameplayLogRecorder(WaveSystem& waveSystem, StageSystem& stageSystem, Castle& castle,
                        GameplayUpgradesSystem& gameplayUpgradesSystem,
                        PlayerUnitsHealthTracker& playerUnitsHealthTracker,
                        EnemyUnitsDamageDealtTracker& enemyUnitsDamageDealtTracker,
                        EnemySurvivalSnapshotTracker& enemySurvivalSnapshotTracker,
                        UnitPowerTracker& unitPowerTracker, UnitLifeTimeTracker& enemyLifeTimeTracker,
                        StakeTokenDropSystem& stakeTokenDropSystem, BuildingSlotGrid& buildingSlotGrid,
                        BuildingPlacementHand& buildingPlacementHand);
    GameplayLogRecorder(const GameplayLogRecorder&) = delete;
    GameplayLogRecorder& operator=(const GameplayLogRecorder&) = delete;

    void Initialize();
    void Dispose();

    const quorvane::StageLog& StageLog() const { return _stageLog; }
    // Raised once the stage has finished and its last wave is recorded.
    Event<> OnLogRecorded;

    // The next recorded wave log says it was force-skipped.
    void MarkNextWaveAsForceSkipped() { _forceSkipPending = true; }
    // Records a log when the wave index has not been recorded yet.
    void RecordFinalWaveLog();
    void AddFinalWaveLog() { RecordFinalWaveLog(); }

  private:
    void OnWaveStarted();
    void OnWaveStateChanged();
    void OnStageFinished(float completionRate);
    void OnUpgradeAppliedObserved(const BaseGameplayUpgrade& upgrade, UpgradeSource source);
    void RecordWaveLog();

    WaveSystem& _waveSystem;
    StageSystem& _stageSystem;
    Castle& _castle;
    GameplayUpgradesSystem& _gameplayUpgradesSystem;
    PlayerUnitsHealthTracker& _playerUnitsHealthTracker;
    EnemyUnitsDamageDealtTracker& _enemyUnitsDamageDealtTracker;
    EnemySurvivalSnapshotTracker& _enemySurvivalSnapshotTracker;
    UnitPowerTracker& _unitPowerTracker;
    UnitLifeTimeTracker& _enemyLifeTimeTracker;
    StakeTokenDropSystem& _stakeTokenDropSystem;
    BuildingSlotGrid& _buildingSlotGrid;
    BuildingPlacementHand& _buildingPlacementHand;
    quorvane::StageLog _stageLog;
    std::vector<AppliedUpgradeLogEntry> _waveUpgradesBuffer;
    int _currentWaveIndex = -1;
    int _playerUnitsPowerAtWaveStart = 0;
    bool _forceSkipPending = false;
    Connections _connections;
};

}  // namespace quorvane
