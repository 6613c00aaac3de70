#pragma once
// The run-time ability of one owner and slot: a unit's main, secondary, death or on-damage ability, or a
// building's main one. It ties its shared data and stats, its owner, its modules, its own cooldown and
// damage applier, and a small state machine that waits out the cooldown, waits for targets, runs the cast
// and goes back. Hits of its objects come back to it through ApplyDamage.
//
// A unit builds new abilities at each spawn, so an ability can end while its objects are still in flight:
// they hold it by a handle, and its destruction kills every timer it started.

#include "battle/abilities/ability_cooldown.h"
#include "battle/abilities/ability_module_holder.h"
#include "battle/abilities/ability_owner.h"
#include "battle/abilities/ability_state_machine.h"
#include "battle/combat/damageable.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"

#include <glm/vec3.hpp>

#include <memory>

namespace quorvane {

class AbilityData;
class AbilityDamageApplier;
class BattleClock;
class SharedAbility;

class Ability : public Trackable {
  public:
    Ability(const AbilityData& data, SharedAbility& shared, AbilityOwner owner, AbilityModuleHolder modules,
            BattleClock& clock);
    ~Ability() override;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    Event<> OnCastStart;
    Event<> OnCastEnd;
    Event<> OnDeactivated;

    void Tick();
    void Activate();
    void RequestDeactivation();
    void Deactivate();
    // Activate() or Deactivate().
    void SetActive(bool active);
    void TickCooldownWhileMoving();
    // Debuffs first, then the hit, then the cast-on-hit at the hit point.
    void ApplyDamage(IDamageable& target, float damageMultiplier);
    void InvokeCastStart();
    void InvokeCastEnd();
    void InvokeCast();

    const AbilityData& Data() const { return _data; }
    SharedAbility& Shared() const { return _shared; }
    AbilityCooldown& Cooldown() { return _cooldown; }
    const AbilityOwner& Owner() const { return _owner; }
    const AbilityModuleHolder& Modules() const { return _modules; }
    BattleClock& Clock() const { return _clock; }
    AbilityStateMachine& StateMachine() { return _abilityStateMachine; }
    Ability* CastOnHit() const { return _castOnHit.get(); }
    void SetCastOnHit(std::unique_ptr<Ability> castOnHit) { _castOnHit = std::move(castOnHit); }
    bool IsCasting() const;

    int ReleaseIndex = 0;
    glm::vec3 CurrentPosition{0.0f};
    DamageableHandle TargetIgnore;
    bool IsDeactivationScheduled = false;

  private:
    const AbilityData& _data;
    SharedAbility& _shared;
    AbilityOwner _owner;
    AbilityModuleHolder _modules;
    BattleClock& _clock;
    AbilityCooldown _cooldown;
    // Held in place: every unit ticks its abilities every frame, and a crowd's step should not chase
    // a pointer more for each.
    AbilityStateMachine _abilityStateMachine;
    std::unique_ptr<AbilityDamageApplier> _abilityDamageApplier;
    std::unique_ptr<Ability> _castOnHit;
};

}  // namespace quorvane
