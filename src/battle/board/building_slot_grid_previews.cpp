// The hover previews of the grid: which neighbours a card would reach from a slot, and which locked
// slots a destroy-expand card would open. One preview at a time, owned by the slot that made it; what it
// replaced is put back when that slot lets go, when the card is put down and when another is picked up,
// so a preview never leaves a slot open or highlighted behind it.

#include "battle/board/building_slot_grid.h"

#include "battle/buildings/base_building.h"

namespace quorvane {

void BuildingSlotGrid::HighlightNeighborsForBuilding(GridPosition position,
                                                     const BaseBuildingData& buildingData) {
    _savedNeighborStates.clear();
    _highlightOwner = position;
    for (BuildingSlot* neighbor : GetSlot(position).Neighbors()) {
        if (neighbor->IsLocked())
            continue;
        if (neighbor->Building() != nullptr && !CanAffectBuilding(buildingData, *neighbor->Building()))
            continue;
        _savedNeighborStates[neighbor->Position()] = neighbor->State();
        neighbor->SetState(BuildingSlotState::NEIGHBOR_HIGHLIGHTED);
    }
}

void BuildingSlotGrid::HighlightLockedNeighbors(GridPosition position) {
    _savedNeighborStates.clear();
    _highlightOwner = position;
    for (BuildingSlot* neighbor : GetSlot(position).Neighbors()) {
        if (!neighbor->IsLocked())
            continue;
        _savedNeighborStates[neighbor->Position()] = neighbor->State();
        neighbor->SetState(BuildingSlotState::LOCKED_EXPAND);
    }
}

void BuildingSlotGrid::ClearNeighborHighlights(GridPosition position) {
    if (_highlightOwner != position)
        return;
    DropPreview(true);
}

void BuildingSlotGrid::DropPreview(bool restoreStates) {
    if (restoreStates)
        for (const auto& [position, state] : _savedNeighborStates)
            GetSlot(position).SetState(state);
    _savedNeighborStates.clear();
    _highlightOwner.reset();
}

}  // namespace quorvane
