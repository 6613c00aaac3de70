#include "battle/units/states/enemy_unit_states.h"

#include "battle/abilities/ability.h"
#include "battle/board/building_targets.h"
#include "battle/combat/damage.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/common_unit_states.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"

namespace quorvane {
namespace {

bool HasUnforcedTarget(BaseUnit& unit) {
    BaseTargetHolder* holder = unit.TargetHolder();
    return holder != nullptr && holder->CurrentTarget() != nullptr && !holder->IsForcedTarget;
}

IDamageable* ClosestBuilding(IBuildingTargets* buildings, BaseUnit& unit) {
    return buildings ? buildings->GetClosestBuilding(unit.Position()) : nullptr;
}

// A unit whose main ability only heals does a building no harm: it would stand before one for ever.
bool HarmsBuildings(BaseUnit& unit) {
    const Ability* main = unit.MainAbility();
    return main == nullptr || main->Data().DamageType() != DamageType::HEAL;
}

void EndMove(BaseUnit& unit, float enterTime) {
    unit.Animation().SetMoving(false);
    unit.Movement().Stop();
    if (Ability* main = unit.MainAbility())
        main->Cooldown().ResetIfPendingDuration(UnitStateReads::Now(unit) - enterTime);
}

}  // namespace

void EnemyBuildMoveState::Enter() {
    _enterTime = UnitStateReads::Now(_unit);
    _unit.Animation().SetMoving(true);
    _castRange = UnitStateReads::CastRange(_unit);
}

void EnemyBuildMoveState::Update() {
    if (HasUnforcedTarget(_unit)) {
        _stateMachine.SetState(_stateMachine.TargetFollowState());
        return;
    }
    IDamageable* building =
        HarmsBuildings(_unit) ? ClosestBuilding(_buildingTargetRepository, _unit) : nullptr;
    if (building == nullptr) {
        // Without a board, or with nothing to harm it with, a unit walks on to the castle.
        if (_castle != nullptr)
            _stateMachine.SetState(_stateMachine.CastleMoveState());
        return;
    }
    if (UnitStateReads::DistanceTo(_unit, *building) <= _castRange) {
        _stateMachine.SetState(_stateMachine.BuildAttackState());
        return;
    }
    _unit.Movement().MoveTowards(building->GetDamagePosition(_unit.Position()));
}

void EnemyBuildMoveState::Exit() {
    EndMove(_unit, _enterTime);
}

void EnemyBuildAttackState::Enter() {
    _castRange = UnitStateReads::CastRange(_unit);
    _currentTarget = DamageableHandle(ClosestBuilding(_buildingTargetRepository, _unit));
    if (IDamageable* building = _currentTarget.Get()) {
        if (BaseTargetHolder* holder = _unit.TargetHolder())
            holder->SetForcedTarget(building);
        if (Ability* main = _unit.MainAbility())
            main->Activate();
    }
}

void EnemyBuildAttackState::Update() {
    IDamageable* building = _currentTarget.Get();
    if (building == nullptr || !building->CanTakeDamage()) {
        _stateMachine.SetState(_stateMachine.NoTargetState());
        return;
    }
    BaseTargetHolder* holder = _unit.TargetHolder();
    if (UnitStateReads::DistanceTo(_unit, *building) > _castRange || holder == nullptr ||
        !holder->IsForcedTarget)
        _stateMachine.SetState(_stateMachine.BuildMoveState());
}

void EnemyBuildAttackState::Exit() {
    if (Ability* main = _unit.MainAbility())
        main->Deactivate();
    _currentTarget.Reset();
}

void EnemyCastleMoveState::Enter() {
    _enterTime = UnitStateReads::Now(_unit);
    _unit.Animation().SetMoving(true);
}

void EnemyCastleMoveState::Update() {
    if (HasUnforcedTarget(_unit)) {
        _stateMachine.SetState(_stateMachine.TargetFollowState());
        return;
    }
    if (_castle == nullptr || !_castle->CanTakeDamage()) {
        _stateMachine.SetState(_stateMachine.NoTargetState());
        return;
    }
    // The castle is touched by the unit's body, not its centre: bodies pressing on the castle's point
    // from every side hold one another further off than the touch distance, and the crowd would mill at
    // the gate until its sideways steps let one through.
    if (UnitStateReads::DistanceTo(_unit, *_castle) - _unit.Movement().BodyRadius() <=
        CASTLE_TOUCH_DISTANCE) {
        _stateMachine.SetState(_stateMachine.CastleAttackState());
        return;
    }
    _unit.Movement().MoveTowards(_castle->GetDamagePosition(_unit.Position()));
}

void EnemyCastleMoveState::Exit() {
    EndMove(_unit, _enterTime);
}

void EnemyCastleAttackState::Enter() {
    if (BaseTargetHolder* holder = _unit.TargetHolder())
        holder->SetForcedTarget(_castle);
    const float castleDamage = _unit.Data()->CastleDamage() * _unit.CastleDamageMultiplier;
    Damage hit(castleDamage, castleDamage, _unit.Position(), &_unit, RangeType::MELEE, DamageType::DEFAULT);
    const Handle<Component> held(&_unit);
    _castle->TakeDamage(hit);
    if (!held)
        return;
    _unit.Kill();
    // A unit that revived from its own blast has a life left: it looks for what to do next instead of
    // standing in a state that does nothing.
    if (held && _unit.IsReady() && _unit.CanTakeDamage())
        _stateMachine.SetState(_stateMachine.NoTargetState());
}

}  // namespace quorvane
