/*
 * Three controls listen to a battle's events and decide when a simulated stage ends or how it gets
 * past a block. The two that end a stage report to the stage system and hold a latch, so each
 * reports at most once in its lifetime. Defeat handling works in steps: the castle's fall sets a
 * flag and schedules the enemies' death, and the next pending wave state uses up the flag to
 * revive the castle. Subscriptions are made in Initialize, so a control that has one does nothing
 * before that call.
 */
#include "tools/upgrades/simulation_stage_controls.h"

#include "battle/buildings/castle.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "battle/waves/wave_system.h"
#include "meta/stages/stage_system.h"

#include <vector>

namespace quorvane {
namespace {

void KillAll(UnitRepository& repository) {
    // The loop walks a copy, so units that leave the repository as they die cannot disturb it.
    const std::vector<BaseUnit*> units = repository.Units();
    for (BaseUnit* unit : units)
        unit->Kill();
}

}  // namespace

SimulationDefeatContinuationSystem::SimulationDefeatContinuationSystem(
    Castle& castle, WaveSystem& waveSystem, StageSystem& stageSystem,
    UnitRepositoryFactory& unitRepositoryFactory, BattleClock& clock, bool continueAfterCastleDefeat)
    : _castle(castle),
      _waveSystem(waveSystem),
      _stageSystem(stageSystem),
      _enemyUnitRepository(*unitRepositoryFactory.GetRepository(UnitType::ENEMY)),
      _clock(clock),
      _continueAfterCastleDefeat(continueAfterCastleDefeat) {}

// The continuation setting is read here once and picks which second event is heard; the castle's
// death is heard in both modes.
void SimulationDefeatContinuationSystem::Initialize() {
    _connections += _castle.OnDied().Connect([this] { OnCastleDied(); });
    if (_continueAfterCastleDefeat) {
        _connections += _waveSystem.OnWaveStateChanged.Connect([this] {
            // The flag separates a pending state that follows a defeat from an ordinary one, where
            // the castle must keep the health it has.
            if (_waveSystem.WaveState() != WaveState::PENDING || !_needsCastleRestoreAfterDefeat)
                return;
            _needsCastleRestoreAfterDefeat = false;
            _castle.Revive(1);
        });
    } else {
        _connections += _castle.HealthPoints().OnHealthPointsChanged.Connect([this](float) {
            // Health is compared as a fraction: 0.99 ends the stage, while a change that leaves it
            // at 1.0 does not.
            if (_castle.HealthPoints().CurrentHealthPercent() < FULL_CASTLE_HEALTH_PERCENT)
                FinishStage();
        });
    }
}

// The delayed call and the connections capture this object, so both must be dropped before it goes
// away.
void SimulationDefeatContinuationSystem::Dispose() {
    _killEnemiesDelayTween.Kill();
    _killEnemiesDelayTween = {};
    _connections.Clear();
}

void SimulationDefeatContinuationSystem::OnCastleDied() {
    if (!_continueAfterCastleDefeat) {
        FinishStage();
        return;
    }
    // The kill is put off rather than run here, so enemies do not die inside the castle's own
    // death event. An earlier call still waiting is replaced, leaving one at most.
    _needsCastleRestoreAfterDefeat = true;
    _killEnemiesDelayTween.Kill();
    _killEnemiesDelayTween = _clock.UnscaledDelayedCall(0, [this] { KillEnemies(); });
}

void SimulationDefeatContinuationSystem::KillEnemies() {
    _killEnemiesDelayTween = {};
    KillAll(_enemyUnitRepository);
}

void SimulationDefeatContinuationSystem::FinishStage() {
    if (_stageFinishTriggered)
        return;
    // Set before the report, so a castle event raised during it, or the death that follows the
    // first damage, cannot finish the stage twice.
    _stageFinishTriggered = true;
    _stageSystem.StageFinished(_waveSystem.TotalCompletionRate(),
                               _castle.HealthPoints().CurrentHealthPercent());
}

SimulationEndlessWaveLimitSystem::SimulationEndlessWaveLimitSystem(WaveSystem& waveSystem,
                                                                   StageSystem& stageSystem, Castle& castle,
                                                                   int maxWaveIndex)
    : _waveSystem(waveSystem), _stageSystem(stageSystem), _castle(castle), _maxWaveIndex(maxWaveIndex) {}

void SimulationEndlessWaveLimitSystem::Initialize() {
    _connections += _waveSystem.OnWaveCompleted.Connect([this] { OnWaveCompleted(); });
}

void SimulationEndlessWaveLimitSystem::OnWaveCompleted() {
    // With a limit of 10, a completion read at index 9 passes and one at index 10 ends the stage.
    if (_stageFinishTriggered || _waveSystem.WaveIndex() < _maxWaveIndex)
        return;
    _stageFinishTriggered = true;
    // The override comes before the report, so whoever reads the wave system's rate while the
    // stage finishes already finds it full.
    _waveSystem.OverrideCompletionRate(FULL_COMPLETION_RATE);
    _stageSystem.StageFinished(1, _castle.HealthPoints().CurrentHealthPercent());
}

SimulationWaveForceSkipSystem::SimulationWaveForceSkipSystem(WaveSystem& waveSystem,
                                                             UnitRepositoryFactory& unitRepositoryFactory)
    : _waveSystem(waveSystem), _enemyUnitRepository(*unitRepositoryFactory.GetRepository(UnitType::ENEMY)) {}

int SimulationWaveForceSkipSystem::CurrentWaveIndex() const {
    return _waveSystem.WaveIndex();
}

int SimulationWaveForceSkipSystem::ForceSkipCurrentWave() {
    // Read before the kill, since clearing the wave may move the index on.
    const int index = _waveSystem.WaveIndex();
    KillAll(_enemyUnitRepository);
    return index;
}

}  // namespace quorvane
