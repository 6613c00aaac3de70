#pragma once
// The shared steps of hits: the hit and source effects, the hit sound, and the explosion that every
// exploding component goes through.

#include "engine/physics/layers.h"

#include <glm/vec3.hpp>

namespace quorvane {

class Ability;
class AbilityObject;
class AbilityObjectPoolContainer;

class AbilityExtensions {
  public:
    static constexpr int MaxExplosionColliders = 64;

    // Effects, sound, then one hit for every damageable collider within the radius, in query order.
    static void Explode(const glm::vec3& position, AbilityObject& abilityObject, LayerMask layerMask,
                        float radius);
    // Each only when the ability has the template.
    static void SpawnHitEffect(const glm::vec3& position, Ability& ability,
                               AbilityObjectPoolContainer& pools);
    static void PlayHitSound(const AbilityObject& abilityObject);
};

}  // namespace quorvane
