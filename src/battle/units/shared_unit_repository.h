#pragma once
// One shared unit per definition, made on first request and kept for the repository's life: the scene's
// for summons, death spawns and in-run ability upgrades; the enemy spawner and the arena opponent keep
// their own.

#include "battle/units/shared_unit.h"
#include "engine/base/ordered_map.h"

#include <memory>

namespace quorvane {

class BaseSharedUnitFactory;

class SharedUnitRepository {
  public:
    explicit SharedUnitRepository(BaseSharedUnitFactory& factory) : _sharedUnitFactory(factory) {}

    SharedUnit& GetSharedUnit(const UnitData& unitData);

  private:
    OrderedMap<const UnitData*, std::unique_ptr<SharedUnit>> _sharedUnitByData;
    BaseSharedUnitFactory& _sharedUnitFactory;
};

}  // namespace quorvane
