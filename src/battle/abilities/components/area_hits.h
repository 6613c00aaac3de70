#pragma once
// The steps the area components share: reading the stats of the ability an object serves (the defaults once
// that ability has ended), and hitting what an overlap found. The found colliders are all turned into
// targets before the first hit, because a hit can kill, release units and objects, or end the ability.

#include "battle/combat/damageable.h"
#include "defs/stats/stat_types.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <span>

namespace quorvane {

class AbilityObject;
class Collider;
class Node;
class StatValue;

namespace area_hits {

float FinalStat(const AbilityObject& abilityObject, AbilityStatType stat, float defaultValue);
// The live value, for components that follow upgrades while they last; null once the ability has ended.
StatValue* LiveStat(const AbilityObject& abilityObject, AbilityStatType stat, float defaultValue);
// The authored value of the ability's definition, or 0 when it has none.
float AuthoredStat(const AbilityObject& abilityObject, AbilityStatType stat);

// Targets (targetable ones, or every damageable) behind the colliders, in query order.
std::size_t ResolveTargets(const AbilityObject& abilityObject, std::span<Collider* const> colliders,
                           std::span<DamageableHandle> targets, bool targetableOnly = true);
// One hit for each target still able to take one, while the ability and the object last.
void HitTargets(AbilityObject& abilityObject, std::span<const DamageableHandle> targets,
                float multiplier = 1);

// The node's facing (+z) in the world, and a turn of the node to face along a direction with world up.
glm::vec3 Forward(const Node& node);
void LookAlong(Node& node, const glm::vec3& direction);
// The direction on the ground, normalised; zero when it is too short to have one.
glm::vec3 Flat(const glm::vec3& direction);

}  // namespace area_hits
}  // namespace quorvane
