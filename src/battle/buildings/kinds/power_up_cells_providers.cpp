/*
 * Turns a power-up's position into the neighbouring buildings it will upgrade. The single-cell
 * provider builds on the all-cells one and draws from its result, so both share the same rules for
 * a valid target. The factory maps a card's provider type to one of the two.
 */
#include "battle/buildings/kinds/power_up_cells_providers.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "core/random/random_service.h"

namespace quorvane {

std::vector<BaseBuilding*> AllCellsPowerUpProvider::GetTargetBuildings(PowerUpBuilding& powerUp,
                                                                       BuildingSlotGrid& grid) {
    const GridPosition at = powerUp.Runtime().SlotGridPosition();
    // Side neighbours only, no diagonals: a building at (2, 1) looks at (1, 1), (3, 1), (2, 0) and
    // (2, 2). Positions off the grid are dropped below, before GetSlot is asked for them.
    const GridPosition around[] = {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}};
    std::vector<BaseBuilding*> targets;
    for (const GridPosition& position : around) {
        if (!BuildingSlotGrid::IsValidGridPosition(position))
            continue;
        BaseBuilding* building = grid.GetSlot(position).Building();
        if (building != nullptr && powerUp.CanTargetBuilding(*building))
            targets.push_back(building);
    }
    return targets;
}

std::vector<BaseBuilding*> SingleCellPowerUpProvider::GetTargetBuildings(PowerUpBuilding& powerUp,
                                                                         BuildingSlotGrid& grid) {
    // Filtering comes before the draw, so the single pick is never spent on an empty slot or an
    // unsuitable building while a valid one exists.
    AllCellsPowerUpProvider all;
    std::vector<BaseBuilding*> targets = all.GetTargetBuildings(powerUp, grid);
    if (targets.empty())
        return targets;
    const int index = RandomService::GetInt(0, static_cast<int>(targets.size()), RandomChannels::Building);
    return {targets[static_cast<std::size_t>(index)]};
}

// Each type other than SINGLE_CELL gets the all-cells provider. PowerUpBuilding keeps the address
// of the result, so the factory must outlive the buildings that use it.
IPowerUpCellsProvider& PowerUpCellsProviderFactory::Get(PowerUpCellsProviderType type) {
    if (type == PowerUpCellsProviderType::SINGLE_CELL)
        return _singleCellProvider;
    return _allCellsProvider;
}

}  // namespace quorvane
