#pragma once
// The spawn modules that place ability objects: take one from the pool at the spawn provider's point,
// turn it on the ground plane towards the enemy provider's point (by the module's angle), and ready it.
// A definition without an object template has nothing to place: it is logged and the release does nothing.

#include "battle/abilities/spawns/ability_spawn.h"
#include "defs/abilities/ability_types.h"

namespace quorvane {

class AbilityObject;

// Places one object of the ability's template turned by the angle (degrees; positive turns +z towards +x);
// null when there is no template or no pool for it.
AbilityObject* PlaceAndAim(Ability& ability, float angleDegrees = 0);

class SingleSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
};

// A fan of TARGETS_AMOUNT objects, ANGLE_OFFSET degrees a step: kept forward (the first flies straight when
// there are fewer than three) or mirrored about the aim line.
class AngleOffsetSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
    // The step of object i of count, in units of the angle offset.
    static float Step(AngleOffsetSpreadType spread, int index, int count);
};

// TARGETS_AMOUNT objects, each turned by its own random angle within the offset either way.
class RandomizedAngleOffsetSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
};

// One object per enemy in range up to TARGETS_AMOUNT, each with its release number, all at once; one for
// a held target when none is in range.
class MultiShotSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
    static int MultishotCount(Ability& ability);
};

// The same, MULTISHOT_INTERVAL apart; shots already scheduled fire even if the ability is switched off,
// but not once it has ended.
class DelayedMultiShotSpawn : public IAbilitySpawn {
  public:
    static constexpr float DEFAULT_MULTISHOT_INTERVAL = 0.1f;
    void Spawn(Ability& ability) override;
};

// One object at the spawn provider's point, not turned: an aura at each activation, a round-start effect.
class AuraSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
};

class RoundStartSpawn : public AuraSpawn {};

}  // namespace quorvane
