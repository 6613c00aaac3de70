/*
 * Keeps two maps of borrowed pointers keyed by side, and answers with the constructor's defaults
 * for a side that has no entry.
 */
#include "battle/units/side_unit_spawn_provider.h"

namespace quorvane {

void SideUnitSpawnProvider::Register(UnitType side, UnitPoolManager& poolManager,
                                     SharedUnitRepository& sharedUnitRepository) {
    // Registering a side again replaces its earlier pair; the objects are not owned here.
    _poolManagers[side] = &poolManager;
    _sharedUnitRepositories[side] = &sharedUnitRepository;
}

UnitPoolManager& SideUnitSpawnProvider::GetPoolManager(UnitType side) const {
    const auto found = _poolManagers.find(side);
    return found == _poolManagers.end() ? _defaultPoolManager : *found->second;
}

SharedUnitRepository& SideUnitSpawnProvider::GetSharedUnitRepository(UnitType side) const {
    const auto found = _sharedUnitRepositories.find(side);
    return found == _sharedUnitRepositories.end() ? _defaultSharedUnitRepository : *found->second;
}

}  // namespace quorvane
