#pragma once
// One slot of a board: its place, the building standing on it, the state its view shows, and how many of
// its neighbours are open and empty (power-ups and some bonuses count them). The grid makes all 25 slots
// and links each to its neighbours once; a slot never moves. Every change is announced at once, after it
// is made, so a listener always reads the new value.

#include "battle/board/building_slot_state.h"
#include "battle/board/grid_position.h"
#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class BaseBuilding;
class BaseBuildingData;

class BuildingSlot {
  public:
    explicit BuildingSlot(GridPosition position) : _position(position) {}
    BuildingSlot(const BuildingSlot&) = delete;
    BuildingSlot& operator=(const BuildingSlot&) = delete;

    Event<> OnStateChanged;
    Event<BaseBuilding&> OnBuildingPlaced;
    // With the building that left.
    Event<BaseBuilding&> OnBuildingDestroyed;
    Event<int> OnEmptyNeighborCountChanged;
    // A card has improved the building here.
    Event<> OnUpgradeReceived;

    GridPosition Position() const { return _position; }
    BaseBuilding* Building() const { return _building; }
    BuildingSlotState State() const { return _state; }
    // Announced only when the value changes.
    void SetState(BuildingSlotState state);
    bool IsLocked() const { return IsLockedState(_state); }
    bool IsEmpty() const { return !IsLocked() && _building == nullptr; }
    const std::vector<BuildingSlot*>& Neighbors() const { return _neighbors; }
    int EmptyNeighborCount() const { return _emptyNeighborCount; }

    // In neighbour order; follows their buildings and states from now on.
    void InitializeNeighbors(std::vector<BuildingSlot*> neighbors);
    void AttachBuilding(BaseBuilding& building);
    void ClearBuilding();
    // The building's placement look for the picked-up card.
    void UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData);
    void ResetSkinActive();
    void NotifyUpgradeReceived() { OnUpgradeReceived(); }

  private:
    void RecalculateEmptyNeighbors();

    GridPosition _position;
    BaseBuilding* _building = nullptr;
    BuildingSlotState _state = BuildingSlotState::DEFAULT;
    std::vector<BuildingSlot*> _neighbors;
    int _emptyNeighborCount = 0;
    Connections _neighborConnections;
    Connection _buildingDestroyConnection;
};

}  // namespace quorvane
