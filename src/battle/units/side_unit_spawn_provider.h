#pragma once
// The pool manager and shared-unit repository that spawns of one side use: the scene's by default, or
// those a side registered (the arena opponent), so that its summons come from its own pools and stats.

#include "defs/units/unit_types.h"

#include <map>

namespace quorvane {

class SharedUnitRepository;
class UnitPoolManager;

class SideUnitSpawnProvider {
  public:
    SideUnitSpawnProvider(UnitPoolManager& defaultPoolManager,
                          SharedUnitRepository& defaultSharedUnitRepository)
        : _defaultPoolManager(defaultPoolManager),
          _defaultSharedUnitRepository(defaultSharedUnitRepository) {}

    void Register(UnitType side, UnitPoolManager& poolManager, SharedUnitRepository& sharedUnitRepository);
    UnitPoolManager& GetPoolManager(UnitType side) const;
    SharedUnitRepository& GetSharedUnitRepository(UnitType side) const;

  private:
    std::map<UnitType, UnitPoolManager*> _poolManagers;
    std::map<UnitType, SharedUnitRepository*> _sharedUnitRepositories;
    UnitPoolManager& _defaultPoolManager;
    SharedUnitRepository& _defaultSharedUnitRepository;
};

}  // namespace quorvane
