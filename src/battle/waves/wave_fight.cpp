/*
 * Takes a wave from its start to its end: the wave system starts it, the battle begins fighting,
 * and the fight closes once no enemies are left. StartWave begins the fight after a delay, Prepare
 * leaves that to a later call of Begin. `_isWaveOn` covers the whole span, `_isFighting` the part
 * after BeginFight, and `_awaitsBegin` holds back completion during a preparation. Update has to
 * run regularly, as it starts the units that joined and notices the end.
 */
#include "battle/waves/wave_fight.h"

#include "battle/battle.h"
#include "battle/combat/battle_clock.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/unit_repository.h"
#include "battle/waves/wave_system.h"

namespace quorvane {

WaveFight::WaveFight(quorvane::Battle& battle, WaveSystem& waveSystem, UnitCountTracker& enemyUnitCount)
    : _battle(battle), _waveSystem(waveSystem), _enemyUnitCount(enemyUnitCount) {
    for (UnitRepository* side : {&battle.PlayerUnits(), &battle.EnemyUnits()})
        _connections += side->OnUnitAdded.Connect([this](BaseUnit& unit) { OnUnitAdded(unit); });
}

WaveFight::~WaveFight() {
    // The delayed call captures `this`, so it must not outlive the object.
    _fightStart.Kill();
}

void WaveFight::StartWave() {
    // A refused stage has no waves to fight, and no end to reach either.
    if (!_waveSystem.IsInitialized()) {
        _waveSystem.StartWave();
        return;
    }
    // Drops the timer of an earlier call, which would otherwise begin this wave's fight too soon.
    _fightStart.Kill();
    _isFighting = false;
    _isWaveOn = true;
    _awaitsBegin = false;
    _waveSystem.StartWave();
    _fightStart = _battle.Clock().DelayedCall(FIGHT_START_DELAY, [this] { BeginFight(); });
}

void WaveFight::Prepare() {
    if (!_waveSystem.IsInitialized()) {
        _waveSystem.StartWave();
        return;
    }
    _fightStart.Kill();
    _isFighting = false;
    _isWaveOn = true;
    _awaitsBegin = true;
    _waveSystem.StartWave();
}

void WaveFight::Begin() {
    // Only a prepared wave passes: after StartWave the timer decides, and a second Begin does
    // nothing.
    if (!_isWaveOn || !_awaitsBegin)
        return;
    _awaitsBegin = false;
    BeginFight();
    // The wave's last enemy may have gone during the preparation already.
    CompleteWhenCleared();
}

// Ends the fight without completing the wave or raising OnFightEnded.
void WaveFight::Abandon() {
    if (!_isWaveOn)
        return;
    _fightStart.Kill();
    _isWaveOn = false;
    _isFighting = false;
    _awaitsBegin = false;
    _joined.clear();
    _battle.EndFight();
}

void WaveFight::BeginFight() {
    if (!_isWaveOn)
        return;
    // Set before the calls below, so that units added during them are queued too.
    _isFighting = true;
    _joined.clear();
    _battle.StartFight();
    OnFightStarted();
}

void WaveFight::OnUnitAdded(BaseUnit& unit) {
    // Inside the unit's Init: it is not ready yet, so it is started from the next frame.
    if (_isFighting)
        _joined.emplace_back(&unit);
}

void WaveFight::Update(float) {
    if (!_isWaveOn)
        return;
    if (!_joined.empty()) {
        // Taken out first, because SetState may lead to new units that append to `_joined`; those
        // wait for the next Update.
        const std::vector<Handle<BaseUnit>> joined = std::move(_joined);
        _joined.clear();
        for (const Handle<BaseUnit>& handle : joined) {
            BaseUnit* unit = handle.Get();
            BaseUnitStateMachine* machine = unit != nullptr ? unit->GetStateMachine() : nullptr;
            // A unit that has left the waiting state keeps its current one, and one that is not
            // ready is not queued again.
            if (machine != nullptr && unit->IsReady() &&
                machine->CurrentState() == machine->SpawningWaitState())
                machine->SetState(machine->TargetFollowState());
        }
    }
    if (!_awaitsBegin)
        CompleteWhenCleared();
}

void WaveFight::CompleteWhenCleared() {
    if (!_isWaveOn || _enemyUnitCount.UnitsLeft() > 0)
        return;
    // Everything is reset before the calls out, so a nested check returns at once instead of
    // completing the wave twice.
    _fightStart.Kill();
    _isWaveOn = false;
    _isFighting = false;
    _joined.clear();
    _battle.EndFight();
    _waveSystem.CompleteCurrentWave();
    OnFightEnded();
}

}  // namespace quorvane
