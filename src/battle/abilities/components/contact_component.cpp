#include "battle/abilities/components/contact_component.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/combat/ability_target_utility.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace quorvane {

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
    if (IDamageable* target = AbilityTargetUtility::GetTarget(other, *ability))
        OnContact(*target);
}

}  // namespace quorvane
