/*
 * Selects the tracker behind a building's bonus by asking the building's runtime for it, so that
 * unit code can follow a count or a connection through the tracker interfaces alone. Nothing is
 * created, cached or owned here: each call asks the runtime again and passes its pointer on
 * unchanged, null included.
 */
#include "battle/buildings/bonuses/building_bonus_trackers.h"

#include "battle/buildings/bonuses/adjacent_building_bonus_tracker.h"
#include "battle/buildings/bonuses/adjacent_units_count_bonus_tracker.h"
#include "battle/buildings/bonuses/connected_building_bonus_tracker.h"
#include "battle/buildings/bonuses/empty_neighbor_bonus_tracker.h"
#include "battle/buildings/bonuses/global_building_count_bonus_tracker.h"
#include "battle/buildings/building_runtime.h"

namespace quorvane {

ICountBonusTracker* BuildingBonusTrackers::GetCountTracker(BuildingRuntime& building,
                                                           BuildingCountBonusKind kind) {
    switch (kind) {
        case BuildingCountBonusKind::ADJACENT_BUILDINGS:
            return building.AdjacentBuildingBonusTracker();
        case BuildingCountBonusKind::ADJACENT_UNITS:
            return building.AdjacentUnitsCountBonusTracker();
        case BuildingCountBonusKind::EMPTY_NEIGHBORS:
            return building.EmptyNeighborBonusTracker();
        case BuildingCountBonusKind::GRID_BUILDINGS:
            return building.GlobalBuildingCountBonusTracker();
    }
    // The switch has no default label, which lets a compiler warn when an enumerator gets no case.
    // A kind that matches none of them ends here as null, so callers must test the result.
    return nullptr;
}

IConnectedBonusTracker* BuildingBonusTrackers::GetConnectedTracker(BuildingRuntime& building) {
    return building.ConnectedBuildingBonusTracker();
}

}  // namespace quorvane
