/*
 * Turns the first valid contact of a trigger into one hit and one release. The trigger finds the
 * applier among its parents and filters the collider through the ability, and the applier's
 * _hasApplied flag, reset at each use, shuts out further targets.
 */
#include "battle/abilities/objects/target_damage.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace quorvane {

void TargetDamageApplier::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _hasApplied = false;
}

void TargetDamageApplier::ApplyDamage(IDamageable& target) {
    if (_hasApplied || _abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    // Set before any effect or damage, so a contact reported while the hit is still being worked
    // out cannot cause a second one.
    _hasApplied = true;
    Ability* ability = _abilityObject->Ability();
    if (ability != nullptr) {
        // Spawning the effect may end the ability, so the handle is checked again before the raw
        // pointer is used for damage.
        const Handle<Ability> held(ability);
        AbilityExtensions::SpawnHitEffect(GetNode().WorldPosition(), *ability,
                                          ability->Shared().AbilityObjectPoolContainer());
        if (held)
            ability->ApplyDamage(target, 1);
    }
    // The damage may already have led to this object's release; releasing it a second time is
    // avoided.
    if (_abilityObject->IsInPlay())
        _abilityObject->Release();
}

// Connected at each enabling and dropped at each disabling, so a reused object does not hear one
// contact twice.
void TargetDamageTrigger::OnEnabled() {
    if (auto* trigger = GetNode().GetComponent<Collider>())
        _triggerEntered =
            trigger->TriggerEntered.Connect([this](Collider& other) { OnTriggerEntered(other); });
}

void TargetDamageTrigger::OnDisabled() {
    _triggerEntered.Disconnect();
}

void TargetDamageTrigger::OnTriggerEntered(Collider& other) {
    auto* applier = GetNode().GetComponentInParent<TargetDamageApplier>();
    AbilityObject* object = applier ? applier->Object() : nullptr;
    Ability* ability = object ? object->Ability() : nullptr;
    if (ability == nullptr)
        return;
    if (IDamageable* target = AbilityTargetUtility::GetTarget(other, *ability))
        applier->ApplyDamage(*target);
}

}  // namespace quorvane
