#include "battle/abilities/components/contact_component.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/buildings/castle.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/targeting/base_target_holder.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"
#include "engine/scene/node.h"

namespace quorvane {
namespace {

// The castle's walls reach over the board's nearest rows: a shot at a building or a unit standing there
// would otherwise end on them, and against the castle's armour a wave of archers could shoot for ever
// without hurting anything. Such a shot flies over the walls; one that misses its target still meets them.
bool IsPassedOver(IDamageable& target, const Collider& walls, const Ability& ability) {
    if (dynamic_cast<Castle*>(&target) == nullptr)
        return false;
    const BaseTargetHolder* holder = ability.Owner().TargetHolder;
    IDamageable* aimed = holder != nullptr ? holder->CurrentTarget() : nullptr;
    return aimed != nullptr && aimed != &target &&
           Contains(walls.WorldShape(), aimed->GetTransform().WorldPosition());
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
    if (target != nullptr && !IsPassedOver(*target, other, *ability))
        OnContact(*target);
}

}  // namespace quorvane
