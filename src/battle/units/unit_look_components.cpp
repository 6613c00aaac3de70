/*
 * Turns template nodes by their world rotation, although nodes store only a local one; two helpers
 * convert between them through the chain of parents. One component remembers its world rotation at
 * creation, restores it when enabled, and eases towards the unit's current target during an attack
 * or a cast. The other sets its world rotation back to identity in each LateUpdate.
 */
#include "battle/units/unit_look_components.h"

#include "battle/abilities/ability.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

namespace quorvane {
namespace {

// The node's rotation in the world, from its parents' and its own.
glm::quat WorldRotation(const Node& node) {
    glm::quat rotation = node.LocalRotation();
    // Each parent multiplies from the left, so the outermost rotation is applied last.
    for (const Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent())
        rotation = parent->LocalRotation() * rotation;
    return rotation;
}

void SetWorldRotation(Node& node, const glm::quat& rotation) {
    const glm::quat parent = node.Parent() ? WorldRotation(*node.Parent()) : glm::quat(1, 0, 0, 0);
    // World rotation is parent times local, so the inverse of the parent's gives the local part.
    node.SetLocalRotation(glm::inverse(parent) * rotation);
}

}  // namespace

void UnitLookDirection::OnCreated() {
    _unit = GetNode().GetComponentInParent<BaseUnit>();
    _initialRotation = WorldRotation(GetNode());
}

void UnitLookDirection::OnEnabled() {
    SetWorldRotation(GetNode(), _initialRotation);
}

void UnitLookDirection::Update(float deltaTime) {
    if (_unit == nullptr || !_unit->IsReady())
        return;
    BaseTargetHolder* holder = _unit->TargetHolder();
    IDamageable* target = holder ? holder->CurrentTarget() : nullptr;
    if (target == nullptr)
        return;
    BaseUnitStateMachine* machine = _unit->GetStateMachine();
    const bool attacking = machine != nullptr && machine->CurrentState() == machine->TargetAttackState();
    const bool casting = _unit->MainAbility() != nullptr && _unit->MainAbility()->IsCasting();
    if (!attacking && !casting)
        return;
    const glm::vec3 own = _unit->Position();
    const glm::vec3 at = target->GetTransform().WorldPosition();
    const glm::vec3 direction(at.x - own.x, 0, at.z - own.z);
    // A target straight above or on the unit leaves no flat direction, and normalising a zero
    // vector would yield NaN.
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    // Covers a share of the remaining angle: speed 10 and a 0.02 second frame give 0.2. The cap at
    // 1 keeps a long frame from turning past the target.
    SetWorldRotation(GetNode(),
                     glm::slerp(WorldRotation(GetNode()), look, std::min(1.0f, _rotationSpeed * deltaTime)));
}

void FreezeGlobalRotation::LateUpdate(float) {
    SetWorldRotation(GetNode(), glm::quat(1, 0, 0, 0));
}

}  // namespace quorvane
