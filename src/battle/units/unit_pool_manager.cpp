/*
 * Lends out units from pools keyed by the address of their definition, creating a pool at the
 * first request. Get and Return must therefore see the same UnitData object; an equal copy would
 * count as another definition.
 */
#include "battle/units/unit_pool_manager.h"

#include "battle/units/base_unit.h"
#include "battle/units/unit_factory.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"

namespace quorvane {

BaseUnit* UnitPoolManager::Get(const UnitData& unitData, const glm::vec3& position) {
    auto found = _unitPools.find(&unitData);
    if (found == _unitPools.end()) {
        // The pool keeps this function for later units, and it holds unitData by reference, so the
        // definition must outlive the pool.
        auto pool = std::make_unique<MonoObjectPool<BaseUnit>>(
            [this, &unitData] { return _unitFactory.CreateUnit(unitData); }, 1);
        found = _unitPools.emplace(&unitData, std::move(pool)).first;
    }
    BaseUnit* unit = found->second->GetObject(position);
    if (unit == nullptr) {
        log::Warn("Failed to get playerUnit from pool: {}", unitData.Guid());
        return nullptr;
    }
    unit->SetUnitPoolManager(this);
    return unit;
}

void UnitPoolManager::Return(BaseUnit& unit) {
    // The pool is found through the unit's own definition, which must still be the one it was
    // drawn for.
    const auto found = _unitPools.find(unit.Data());
    if (found == _unitPools.end()) {
        log::Error("Trying to return unit to a non-existent pool with Title: {}",
                   unit.Data() ? unit.Data()->Guid() : std::string());
        return;
    }
    found->second->ReleaseObject(&unit);
}

std::size_t UnitPoolManager::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& [data, pool] : _unitPools)
        count += pool->Active().size();
    return count;
}

std::size_t UnitPoolManager::IdleCount(const UnitData& unitData) const {
    // Only looks up, so asking about an unused definition creates no pool.
    const auto found = _unitPools.find(&unitData);
    return found == _unitPools.end() ? 0 : found->second->IdleCount();
}

}  // namespace quorvane
