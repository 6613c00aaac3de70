#include "battle/abilities/components/contact_component.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/buildings/castle.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/targeting/base_target_holder.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace quorvane {
namespace {

// The castle's walls reach over the board's nearest rows and stand between the waves and the buildings
// beside them: a shot at a building or a unit there would otherwise end on them, and against the castle's
// armour a wave of archers could shoot for ever without hurting anything. A shot aimed at anything but the
// castle flies over its walls; one whose aim is gone still meets them.
bool IsPassedOver(IDamageable& target, const Ability& ability) {
    if (dynamic_cast<Castle*>(&target) == nullptr)
        return false;
    const BaseTargetHolder* holder = ability.Owner().TargetHolder;
    const IDamageable* aimed = holder != nullptr ? holder->CurrentTarget() : nullptr;
    return aimed != nullptr && aimed != &target;
}

}  // namespace

void ContactComponent::OnEnabled() {
    if (auto* trigger = GetNode().GetComponent<Collider>())
        _triggerEntered =
            trigger->TriggerEntered.Connect([this](Collider& other) { OnTriggerEntered(other); });
}

void ContactComponent::OnDisabled() {
    _triggerEntered.Disconnect();
}

void ContactComponent::OnTriggerEntered(Collider& other) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    Ability* ability = _abilityObject->Ability();
    if (ability == nullptr) {
        // The ability it was taken for has ended: nothing of it may act any more.
        _abilityObject->Release();
        return;
    }
    IDamageable* target = AbilityTargetUtility::GetTarget(other, *ability);
    if (target != nullptr && !IsPassedOver(*target, *ability))
        OnContact(*target);
}

}  // namespace quorvane
