/*
 * Looks a definition up by its address and asks the factory only on a miss, so equal definitions
 * at different addresses get separate units.
 */
#include "battle/units/shared_unit_repository.h"

#include "battle/units/shared_unit_factory.h"

namespace quorvane {

SharedUnit& SharedUnitRepository::GetSharedUnit(const UnitData& unitData) {
    if (const auto found = _sharedUnitByData.find(&unitData); found != _sharedUnitByData.end())
        return *found->second;
    auto [inserted, _] = _sharedUnitByData.emplace(&unitData, _sharedUnitFactory.Create(unitData));
    return *inserted->second;
}

}  // namespace quorvane
