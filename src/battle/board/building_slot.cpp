#include "battle/board/building_slot.h"

#include <algorithm>

namespace quorvane {

void BuildingSlot::SetState(BuildingSlotState state) {
    if (state == _state)
        return;
    _state = state;
    OnStateChanged();
}

void BuildingSlot::InitializeNeighbors(std::vector<BuildingSlot*> neighbors) {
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

void BuildingSlot::ClearBuilding() {
    BaseBuilding* previous = _building;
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
