/*
 * Runs the player's jungle protector in the arena: it stands shielded while the opposing count is
 * above zero, then leaves for the castle.
 */
#include "battle/arena/arena_unit_state_machines.h"

#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/base_unit.h"

namespace quorvane {

void ArenaJungleProtectorProtectedIdleState::Enter() {
    _stateController.EnterProtectedState();
    _unit.Animation().SetMoving(false);
    _unit.Movement().Stop();
}

// Polled on update, not driven by an event. Without a tracker the protector does not wait: its
// first update sends it to the castle.
void ArenaJungleProtectorProtectedIdleState::Update() {
    if (_opponentUnitCountTracker == nullptr || _opponentUnitCountTracker->UnitsLeft() <= 0)
        _stateMachine.SetState(_stateMachine.CastleMoveState());
}

// The shield is dropped here and not in Update, so it also ends when something else changes the
// state.
void ArenaJungleProtectorProtectedIdleState::Exit() {
    _stateController.EnterRegularState();
}

ArenaJungleProtectorStateMachine::ArenaJungleProtectorStateMachine(
    BaseUnit& unit, IDamageable* opponentCastle, const UnitCountTracker* opponentUnitCountTracker)
    : JungleProtectorStateMachine(unit),
      _castleMove(*this, opponentCastle, unit),
      _castleAttack(*this, opponentCastle, unit),
      _arenaProtectedIdle(*this, unit, Controller(), opponentUnitCountTracker) {}

}  // namespace quorvane
