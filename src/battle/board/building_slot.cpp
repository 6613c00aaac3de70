/*
 * Holds the building and state of one slot and keeps a live count of its empty neighbours.
 * Attaching, clearing and state changes raise events, and neighbouring slots answer them by
 * recounting, so the count follows the board without being polled.
 */
#include "battle/board/building_slot.h"

#include "battle/buildings/base_building.h"

#include <algorithm>

namespace quorvane {

void BuildingSlot::SetState(BuildingSlotState state) {
    if (state == _state)
        return;
    _state = state;
    OnStateChanged();
}

void BuildingSlot::InitializeNeighbors(std::vector<BuildingSlot*> neighbors) {
    // Old connections go first, so linking a slot again does not leave it listening to former
    // neighbours or recounting twice.
    _neighborConnections.Clear();
    _neighbors = std::move(neighbors);
    for (BuildingSlot* neighbor : _neighbors) {
        _neighborConnections +=
            neighbor->OnBuildingPlaced.Connect([this](BaseBuilding&) { RecalculateEmptyNeighbors(); });
        _neighborConnections +=
            neighbor->OnBuildingDestroyed.Connect([this](BaseBuilding&) { RecalculateEmptyNeighbors(); });
        _neighborConnections += neighbor->OnStateChanged.Connect([this] { RecalculateEmptyNeighbors(); });
    }
    RecalculateEmptyNeighbors();
}

void BuildingSlot::AttachBuilding(BaseBuilding& building) {
    // The pointer is set before the state, because SetState makes the neighbours recount and they
    // must already find this slot taken.
    _building = &building;
    SetState(BuildingSlotState::DISABLED);
    // Nothing announces a building's destruction today; card plays clear the slot themselves.
    _buildingDestroyConnection = building.OnBeforeDestroy.Connect([this](BaseBuilding& leaving) {
        if (_building == &leaving)
            ClearBuilding();
    });
    OnBuildingPlaced(building);
}

void BuildingSlot::UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData) {
    if (_building != nullptr)
        _building->UpdateSkinForPlacement(selectedBuildingData, _state != BuildingSlotState::DISABLED,
                                          _emptyNeighborCount);
}

void BuildingSlot::ResetSkinActive() {
    if (_building != nullptr)
        _building->SetSkinActiveState(true);
}

void BuildingSlot::ClearBuilding() {
    BaseBuilding* previous = _building;
    // The pointer is cleared before the events, so neighbours count the slot as empty, while the
    // saved pointer still tells listeners who left. A slot without a building announces no
    // departure.
    _buildingDestroyConnection.Disconnect();
    _building = nullptr;
    SetState(BuildingSlotState::DEFAULT);
    if (previous != nullptr)
        OnBuildingDestroyed(*previous);
}

void BuildingSlot::RecalculateEmptyNeighbors() {
    const int count = static_cast<int>(std::count_if(
        _neighbors.begin(), _neighbors.end(), [](const BuildingSlot* slot) { return slot->IsEmpty(); }));
    if (count == _emptyNeighborCount)
        return;
    _emptyNeighborCount = count;
    OnEmptyNeighborCountChanged(count);
}

}  // namespace quorvane
