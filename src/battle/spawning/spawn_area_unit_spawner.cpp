/*
 * Works out where units stand in the area and fields each one through the overload that takes a
 * position, which gets it from the pool, binds its shared stats and applies the multipliers. A
 * grid or cascade draws one random origin and lays its rows out from there, while a random pattern
 * draws a point for each unit.
 */
#include "battle/spawning/spawn_area_unit_spawner.h"

#include "battle/spawning/spawn_pattern_data.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/waves/wave_system.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/platform/uniform_random.h"

#include <algorithm>

namespace quorvane {

BaseUnit* SpawnAreaUnitSpawner::SpawnUnit(const UnitData& unitData, const glm::vec3& spawnPosition) {
    BaseUnit* unit = _unitPoolManager.Get(unitData, spawnPosition);
    if (unit == nullptr)
        return nullptr;
    unit->Init(_sharedUnitRepository.GetSharedUnit(unitData));
    // Read anew for each unit, so a later spawn takes the values current at that time.
    if (_waveSystem != nullptr) {
        const StatsMultiplierData& multipliers = _waveSystem->StatsMultiplierData();
        unit->ApplyHealthMultiplier(multipliers.HealthMultiplier());
        unit->ApplyDamageMultiplier(multipliers.DamageMultiplier());
        unit->ApplyCastleDamageMultiplier(multipliers.CastleDamageMultiplier());
    }
    return unit;
}

BaseUnit* SpawnAreaUnitSpawner::SpawnUnit(const UnitData& unitData) {
    return SpawnUnit(unitData, GetRandomPoint(0));
}

void SpawnAreaUnitSpawner::Spawn(const UnitData& unitData, const glm::vec3& position,
                                 std::vector<BaseUnit*>& units) {
    // Units the pool cannot supply are left out, so the returned list can be shorter than the
    // pattern's total.
    if (BaseUnit* unit = SpawnUnit(unitData, position))
        units.push_back(unit);
}

std::vector<BaseUnit*> SpawnAreaUnitSpawner::SpawnUnit(const UnitData& unitData,
                                                       const SpawnPatternData& pattern) {
    std::vector<BaseUnit*> units;
    const int total = pattern.UnitsToSpawn();
    const int perRow = pattern.UnitsPerRow();
    const float offset = pattern.SpawnOffset();
    // Handled before the row check, since random placement does not use the units per row.
    if (pattern.SpawnPatternType() == SpawnPatternType::RANDOM) {
        for (int i = 0; i < total; ++i)
            Spawn(unitData, GetRandomPoint(0), units);
        return units;
    }
    // Zero units per row would divide by zero in the grid's row count below.
    if (perRow < 1) {
        log::Error("[SpawnAreaUnitSpawner] A formation of {} units per row cannot be formed", perRow);
        return units;
    }
    // The width counts gaps, not units: 3 per row at an offset of 0.9 span 1.8.
    const float width = static_cast<float>(perRow - 1) * offset;
    const glm::vec3 origin = GetRandomPoint(width);
    if (pattern.SpawnPatternType() == SpawnPatternType::GRID) {
        // Rounds up, so a part-filled row counts: 7 units at 3 per row make (7 + 2) / 3 = 3 rows.
        const int rows = (total + perRow - 1) / perRow;
        for (int row = 0, spawned = 0; row < rows; ++row) {
            // Centres the rows on the origin in depth: 3 rows at 0.9 stand at -0.9, 0 and 0.9 from
            // it.
            const float z =
                origin.z + static_cast<float>(row) * offset - static_cast<float>(rows - 1) * offset / 2;
            // A part-filled last row keeps the full row's columns and fills from the left; it is
            // not centred anew.
            for (int column = 0; column < perRow && spawned < total; ++column, ++spawned)
                Spawn(unitData, {origin.x + static_cast<float>(column) * offset - width / 2, origin.y, z},
                      units);
        }
        return units;
    }
    // Full rows and one-shorter rows in turn, each centred, growing away in depth.
    for (int row = 0, spawned = 0; spawned < total; ++row) {
        // 7 units at 3 per row form rows of 3, 2 and 2. With one per row the odd rows are empty,
        // so units stand two offsets apart in depth.
        const int size = std::min(row % 2 == 0 ? perRow : perRow - 1, total - spawned);
        const float z = origin.z + static_cast<float>(row) * offset;
        // Centring by the row's own size makes the rows interlock: at an offset of 0.9, three
        // units stand at -0.9, 0 and 0.9, two at -0.45 and 0.45.
        for (int i = 0; i < size; ++i, ++spawned)
            Spawn(unitData,
                  {origin.x + static_cast<float>(i) * offset - static_cast<float>(size - 1) * offset / 2,
                   origin.y, z},
                  units);
    }
    return units;
}

glm::vec3 SpawnAreaUnitSpawner::GetRandomPoint(float rowWidth) const {
    // Extents are half sizes: a centre of 0 with extents of 1 runs from -1 to 1.
    const glm::vec3 min = _spawnArea.centre - _spawnArea.extents;
    const glm::vec3 max = _spawnArea.centre + _spawnArea.extents;
    UniformRandom& random = UniformRandom::Current();
    float x = random.Range(min.x, max.x);
    const float z = random.Range(min.z, max.z);
    // The point is drawn first and then pushed inwards: between -1 and 1, a row 1.8 wide drawn at
    // 0.5 would end at 1.4, so x becomes 0.1. Depth is not adjusted.
    if (rowWidth > 0) {
        if (x - rowWidth / 2 < min.x)
            x = min.x + rowWidth / 2;
        else if (x + rowWidth / 2 > max.x)
            x = max.x - rowWidth / 2;
    }
    return {x, min.y, z};
}

}  // namespace quorvane
