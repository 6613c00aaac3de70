#pragma once
// The spawn modules that place ability objects: take one from the pool at the spawn provider's point,
// turn it on the ground plane towards the enemy provider's point (by the module's angle), and ready it.
// A definition without an object template has nothing to place: it is logged and the release does nothing.

#include "battle/abilities/spawns/ability_spawn.h"

namespace quorvane {

class AbilityObject;

// Places one object of the ability's template turned by the angle (degrees; positive turns +z towards +x);
// null when there is no template or no pool for it.
AbilityObject* PlaceAndAim(Ability& ability, float angleDegrees = 0);

class SingleSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
};

}  // namespace quorvane
