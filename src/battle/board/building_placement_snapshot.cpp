// The board's buildings in the run's snapshot: each written with its slot, card, level, health and stat
// layers, and read back in two passes, so that every restored building is told it was placed only once
// the whole board stands again and its bonuses count the right neighbours.

#include "battle/board/building_placement_system.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/run/snapshot/gameplay_snapshot_records.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "engine/base/log.h"

namespace quorvane {

// Records follow the repository's order, and RestoreBuildings adds buildings in record order, so a
// save and load keeps the sequence, apart from records that are skipped.
std::vector<BuildingSaveData> BuildingPlacementSystem::GetPlacedBuildingsData() const {
    std::vector<BuildingSaveData> records;
    for (const BaseBuilding* building : _buildingRepository.Buildings()) {
        const BuildingRuntime& runtime = building->Runtime();
        BuildingSaveData record;
        record.PositionX = runtime.SlotGridPosition().x;
        record.PositionY = runtime.SlotGridPosition().y;
        record.BuildingDataGuid = building->BuildingData().Guid();
        record.LevelIndex = runtime.LevelIndex();
        record.CurrentHP = building->HealthPoints().CurrentHealthPoints();
        // The three stat layers are stored apart instead of as one final value, because
        // RestoreState takes each of them back separately.
        record.BaseStats = runtime.TowerStats().GetBaseStatsDictionary();
        record.StatMultipliers = runtime.TowerStats().GetMultipliersDictionary();
        record.StatAdditive = runtime.TowerStats().GetAdditiveDictionary();
        records.push_back(std::move(record));
    }
    return records;
}

// Run this after the expanded slots are open again: outer slots start locked, a locked slot does
// not count as empty, and the record of a building there would be dropped.
void BuildingPlacementSystem::RestoreBuildings(const std::vector<BuildingSaveData>& records) {
    std::vector<std::pair<BaseBuilding*, BuildingSlot*>> restored;
    for (const BuildingSaveData& record : records) {
        const BaseBuildingData* data = _buildingDataCollection.GetByGuid(record.BuildingDataGuid);
        if (data == nullptr)
            continue;
        const GridPosition position{record.PositionX, record.PositionY};
        // The range check comes first so that GetSlot is asked only for places on the board. Of
        // two records for the same place the first wins, since AttachBuilding has filled the slot
        // by the time the second is read.
        if (!BuildingSlotGrid::IsValidGridPosition(position) ||
            !_buildingSlotGrid.GetSlot(position).IsEmpty()) {
            log::Warn("[BuildingPlacementSystem] Saved building {} at ({}, {}) has no free slot; skipped",
                      record.BuildingDataGuid, position.x, position.y);
            continue;
        }
        BaseBuilding& building = _buildingFactory.CreateBuilding(*data, position);
        BuildingRuntime& runtime = building.Runtime();
        runtime.TowerStats().RestoreState(record.BaseStats, record.StatMultipliers, record.StatAdditive);
        // A saved index of 2 runs RestoreLevelIndex twice; 0 leaves the new building at the level
        // the factory gave it.
        for (int level = 0; level < record.LevelIndex; ++level)
            runtime.RestoreLevelIndex();
        building.HealthPoints().RestoreHealth(record.CurrentHP);
        BuildingSlot& slot = _buildingSlotGrid.GetSlot(position);
        slot.AttachBuilding(building);
        _buildingRepository.AddBuilding(building);
        restored.emplace_back(&building, &slot);
    }
    // The flag is true for a restored building; BuildOnSlot passes false for a newly played one.
    for (auto [building, slot] : restored)
        building->OnBuildingPlaced(*slot, true);
}

}  // namespace quorvane
