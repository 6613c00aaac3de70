/*
 * Keeps a plain target pointer beside a handle on the target's lifetime and reads the pointer only
 * while that handle is live. GetPosition refreshes the stored point, so a lost target is answered
 * with the position last asked for.
 */
#include "battle/abilities/targets/ability_target_location.h"

#include "battle/combat/damageable.h"
#include "engine/scene/node.h"

namespace quorvane {

AbilityTargetLocation::AbilityTargetLocation(IDamageable* target) : _lastKnownPosition(0.0f) {
    // A null target leaves a fixed point at the origin, not DEFAULT_TARGET_POSITION.
    if (target == nullptr)
        return;
    _target = target;
    _life = Handle<const Trackable>(&target->Lifetime());
    _lastKnownPosition = target->GetTransform().WorldPosition();
}

glm::vec3 AbilityTargetLocation::GetPosition() {
    if (Node* followed = GetTransform())
        _lastKnownPosition = followed->WorldPosition();
    return _lastKnownPosition;
}

Node* AbilityTargetLocation::GetTransform() const {
    return _life ? &_target->GetTransform() : nullptr;
}

IDamageable* AbilityTargetLocation::GetTarget() const {
    return _life ? _target : nullptr;
}

}  // namespace quorvane
