#pragma once
// The spawn modules that act at once, with no object in flight. A direct hit damages the owner's held
// target, shows the hit effects at the enemy provider's point and, when the template has hit listeners on
// its root, takes one object there just to tell them of the hit; a direct heal heals the most damaged
// allies.

#include "battle/abilities/spawns/ability_spawn.h"
#include "engine/base/handle.h"

#include <glm/vec3.hpp>

namespace quorvane {

class BaseBuildingData;
class IDamageable;

// One direct hit on the target at the point; shared by the single and multi-target modules.
void DirectHit(Ability& ability, IDamageable& target, const glm::vec3& hitPoint);

class DirectTargetSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
};

// The direct hit on the held target, then on the nearest others in range that can still be hurt, until
// TARGETS_AMOUNT targets were hit.
class DirectMultiTargetSpawn : public IAbilitySpawn {
  public:
    void Spawn(Ability& ability) override;
};

// What the board counts of a heal: the building a healer stands for, and the healing it did. The heal
// holds it by handle, since the board's statistics may go before the battle does.
class IBuildingHealingTracker : public Trackable {
  public:
    virtual ~IBuildingHealingTracker() = default;
    // Null when the owner is no building and no unit of one.
    virtual const BaseBuildingData* GetBuildingData(IDamageable* owner) = 0;
    virtual void TrackHealingDone(const BaseBuildingData* building, float amount) = 0;
};

// Heals the most damaged allies by HEAL_AMOUNT each, with the ability's effects on the owner and on them.
class DirectHealSpawn : public IAbilitySpawn {
  public:
    explicit DirectHealSpawn(IBuildingHealingTracker* tracker = nullptr) : _buildingDamageTracker(tracker) {}
    void Spawn(Ability& ability) override;
    void SetTracker(IBuildingHealingTracker* tracker) { _buildingDamageTracker = Handle(tracker); }

  private:
    Handle<IBuildingHealingTracker> _buildingDamageTracker;
};

}  // namespace quorvane
