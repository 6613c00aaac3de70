#pragma once
// The spawn module that hits the owner's held target at once, with no object in flight: the damage, the
// hit effects at the enemy provider's point, and, when the template has hit listeners on its root, one
// object taken there just to tell them of the hit.

#include "battle/abilities/spawns/ability_spawn.h"

#include <glm/vec3.hpp>

namespace quorvane {

class IDamageable;

// One direct hit on the target at the point; shared by the single and multi-target modules.
void DirectHit(Ability& ability, IDamageable& target, const glm::vec3& hitPoint);

class DirectTargetSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
};

}  // namespace quorvane
