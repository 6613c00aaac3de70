/*
 * Walking and attacking hand the unit to each other by comparing the distance to its target with
 * the main ability's cast range, and both give way to the machine's no-target state once the
 * target is gone. Stun freezes movement, abilities and animation on entry and lifts that on exit.
 * It has no Update of its own, so it lasts until a switch comes from outside.
 */
#include "battle/units/states/common_unit_states.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/base_target_holder.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

namespace quorvane {

float UnitStateReads::CastRange(BaseUnit& unit) {
    Ability* main = unit.MainAbility();
    return main ? main->Shared().AbilityStats().GetFinalStat(AbilityStatType::CAST_RANGE, 1).Value() : 1.0f;
}

// Measured to the point the target offers for the unit's position, the same point the follow state
// walks to, so arrival and range agree.
float UnitStateReads::DistanceTo(BaseUnit& unit, IDamageable& target) {
    const glm::vec3 position = unit.Position();
    return glm::distance(position, target.GetDamagePosition(position));
}

IDamageable* UnitStateReads::Target(BaseUnit& unit) {
    BaseTargetHolder* holder = unit.TargetHolder();
    return holder ? holder->CurrentTarget() : nullptr;
}

// Without a clock both ends of a walk read 0, so its length comes out as 0.
float UnitStateReads::Now(BaseUnit& unit) {
    return unit.Clock() ? unit.Clock()->Now() : 0.0f;
}

void TargetFollowUnitState::Enter() {
    _enterTime = UnitStateReads::Now(_unit);
    _unit.Animation().SetMoving(true);
    // Read once per entry: a range that changes during the walk counts from the next state
    // entered.
    _castRange = UnitStateReads::CastRange(_unit);
}

void TargetFollowUnitState::Update() {
    IDamageable* target = UnitStateReads::Target(_unit);
    if (target == nullptr) {
        _stateMachine.SetState(_stateMachine.NoTargetState());
        return;
    }
    // The bound belongs to the attack: with a range of 3, a unit at exactly 3 attacks, and the
    // attack state lets go only beyond 3.
    if (UnitStateReads::DistanceTo(_unit, *target) <= _castRange) {
        _stateMachine.SetState(_stateMachine.TargetAttackState());
        // SetState has already run Exit here, so going on would order a stopped unit to walk
        // again.
        return;
    }
    _unit.Movement().MoveTowards(target->GetDamagePosition(_unit.Position()));
    if (Ability* main = _unit.MainAbility())
        main->TickCooldownWhileMoving();
}

void TargetFollowUnitState::Exit() {
    _unit.Animation().SetMoving(false);
    _unit.Movement().Stop();
    // Hands the cooldown the time spent walking: entered at 10 and left at 12.5 gives 2.5.
    // Abilities that keep their cooldown while moving skip this.
    if (Ability* main = _unit.MainAbility(); main && !main->Data().KeepCooldownWhileMoving())
        main->Cooldown().ResetIfPendingDuration(UnitStateReads::Now(_unit) - _enterTime);
}

void TargetAttackUnitState::Enter() {
    if (Ability* main = _unit.MainAbility())
        main->Activate();
    _castRange = UnitStateReads::CastRange(_unit);
}

void TargetAttackUnitState::Update() {
    IDamageable* target = UnitStateReads::Target(_unit);
    if (target == nullptr) {
        _stateMachine.SetState(_stateMachine.NoTargetState());
        return;
    }
    if (UnitStateReads::DistanceTo(_unit, *target) > _castRange)
        _stateMachine.SetState(_stateMachine.TargetFollowState());
}

void TargetAttackUnitState::Exit() {
    if (Ability* main = _unit.MainAbility())
        main->RequestDeactivation();
}

void StunUnitState::Enter() {
    _unit.Movement().SetPaused(true);
    if (Ability* main = _unit.MainAbility())
        main->Deactivate();
    if (Ability* secondary = _unit.SecondaryAbility())
        secondary->Deactivate();
    // Paused, not just slowed to a stop: a hit or a cast asked for while stunned plays nothing later.
    _unit.Animation().Pause(true);
}

// Wakes only the secondary ability; the main one is activated by the attack state when the unit
// next enters it.
void StunUnitState::Exit() {
    // A stun removed at the unit's release must not wake the abilities of a unit that is gone.
    if (_unit.IsReady() && _unit.CanTakeDamage())
        if (Ability* secondary = _unit.SecondaryAbility())
            secondary->Activate();
    _unit.Movement().SetPaused(false);
    _unit.Animation().Pause(false);
}

}  // namespace quorvane
