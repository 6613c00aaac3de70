#pragma once
// One pool of units per definition, each made on first use with one waiting unit. Get places a unit and
// marks it as this manager's; the caller then gives it its shared unit with Init. Return hands it back.

#include "core/pools/mono_object_pool.h"
#include "engine/base/ordered_map.h"

#include <glm/vec3.hpp>

#include <memory>

namespace quorvane {

class BaseUnit;
class UnitData;
class UnitFactory;

class UnitPoolManager {
  public:
    explicit UnitPoolManager(UnitFactory& unitFactory) : _unitFactory(unitFactory) {}

    BaseUnit* Get(const UnitData& unitData, const glm::vec3& position);
    void Return(BaseUnit& unit);

    // Every unit handed out and not yet returned, of every definition.
    std::size_t ActiveCount() const;
    std::size_t IdleCount(const UnitData& unitData) const;

  private:
    OrderedMap<const UnitData*, std::unique_ptr<MonoObjectPool<BaseUnit>>> _unitPools;
    UnitFactory& _unitFactory;
};

}  // namespace quorvane
