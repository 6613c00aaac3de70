#pragma once
// The modules one ability is assembled from: its own cast module, and the battle's shared spawn module,
// target providers and round-start signal. Any may be missing when the definition names none.

#include "battle/abilities/casts/ability_cast.h"

#include <memory>

namespace quorvane {

class IAbilitySpawn;
class IRoundEventProvider;
class ITargetProvider;

class AbilityModuleHolder {
  public:
    AbilityModuleHolder(std::unique_ptr<IAbilityCast> cast, IAbilitySpawn* spawn,
                        ITargetProvider* spawnTargets, ITargetProvider* enemyTargets,
                        IRoundEventProvider* roundEvents)
        : _cast(std::move(cast)),
          _spawn(spawn),
          _spawnTargets(spawnTargets),
          _enemyTargets(enemyTargets),
          _roundEvents(roundEvents) {}

    IAbilityCast* AbilityCast() const { return _cast.get(); }
    IAbilitySpawn* AbilitySpawn() const { return _spawn; }
    ITargetProvider* SpawnTargetProvider() const { return _spawnTargets; }
    ITargetProvider* EnemyTargetProvider() const { return _enemyTargets; }
    IRoundEventProvider* RoundEventProvider() const { return _roundEvents; }

  private:
    std::unique_ptr<IAbilityCast> _cast;
    IAbilitySpawn* _spawn;
    ITargetProvider* _spawnTargets;
    ITargetProvider* _enemyTargets;
    IRoundEventProvider* _roundEvents;
};

}  // namespace quorvane
