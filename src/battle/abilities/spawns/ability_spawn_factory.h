#pragma once
// The battle's spawn modules, one of each, handed out by spawn type; none for an unknown type.

#include "battle/abilities/spawns/ability_spawn.h"
#include "defs/abilities/ability_types.h"
#include "engine/base/handle.h"

#include <map>
#include <memory>

namespace quorvane {

class IBuildingHealingTracker;

class AbilitySpawnFactory {
  public:
    explicit AbilitySpawnFactory(IBuildingHealingTracker* healingTracker = nullptr);
    ~AbilitySpawnFactory();

    IAbilitySpawn* Get(AbilitySpawnType type) const;
    // Where direct heals report the healing they did; the board's statistics are made after the battle.
    void SetHealingTracker(IBuildingHealingTracker* healingTracker);
    IBuildingHealingTracker* HealingTracker() const;

  private:
    std::map<AbilitySpawnType, std::unique_ptr<IAbilitySpawn>> _spawns;
    Handle<IBuildingHealingTracker> _healingTracker;
};

}  // namespace quorvane
