#include "battle/abilities/components/shuriken.h"

#include "battle/abilities/components/ballistic_movement.h"
#include "battle/abilities/components/component_stats.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/combat/ability_extensions.h"
#include "battle/environment/world_bounds.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {

void Shuriken::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    const glm::vec3 forward = GetNode().LocalRotation() * glm::vec3(0, 0, 1);
    const float length = glm::length(forward);
    _direction = length <= 1e-5f ? glm::vec3(0.0f) : forward / length;
    _remainingPenetrations = std::max(
        1, static_cast<int>(std::nearbyint(FinalStatOf(abilityObject, AbilityStatType::PENETRATION, 0))));
    _remainingBounces = MAX_WALL_BOUNCES;
    _hitTargets.clear();
}

bool Shuriken::Bounce(const WorldBounds& box, glm::vec3& next, glm::vec3& direction) {
    const glm::vec3 min = box.Min(), max = box.Max();
    const bool outsideX = next.x < min.x || next.x > max.x;
    const bool outsideZ = next.z < min.z || next.z > max.z;
    if (outsideX) {
        direction.x = -direction.x;
        next.x = std::clamp(next.x, min.x, max.x);
    }
    if (outsideZ) {
        direction.z = -direction.z;
        next.z = std::clamp(next.z, min.z, max.z);
    }
    return outsideX || outsideZ;
}

void Shuriken::FixedUpdate(float fixedDeltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay())
        return;
    glm::vec3 next = GetNode().WorldPosition() + _direction * speed * fixedDeltaTime;
    const AbilityObjectPoolContainer* pools = _abilityObject->AbilityObjectPoolContainer();
    const WorldBounds* screen = pools ? pools->ScreenBounds() : nullptr;
    // Only the ground plane bounds it: a point outside the box in height alone bounces nothing.
    if (screen != nullptr && !screen->Contains(next) && Bounce(*screen, next, _direction)) {
        _remainingBounces -= 1;
        if (_remainingBounces <= 0) {
            _abilityObject->Release();
            return;
        }
    }
    GetNode().SetWorldPosition(next);
    if (glm::length(glm::vec3(_direction.x, 0, _direction.z)) > 1e-5f)
        GetNode().SetLocalYaw(YawDegrees(_direction));
}

void Shuriken::OnContact(IDamageable& target) {
    if (_remainingPenetrations <= 0 || std::ranges::find(_hitTargets, &target) != _hitTargets.end())
        return;
    _hitTargets.push_back(&target);
    if (_hitTargets.size() >= 2)
        log::Info("[Rune] Shuriken pierced: hit enemy #{}, {} hits left", _hitTargets.size(),
                  _remainingPenetrations - 1);
    AbilityObject& object = *_abilityObject;
    Ability* ability = object.Ability();
    const Handle<Ability> held(ability);
    AbilityExtensions::SpawnHitEffect(GetNode().WorldPosition(), *ability,
                                      ability->Shared().AbilityObjectPoolContainer());
    if (held)
        ability->ApplyDamage(target, 1);
    _remainingPenetrations -= 1;
    if (_remainingPenetrations == 0 && object.IsInPlay())
        object.Release();
}

}  // namespace quorvane
