#pragma once
// The 5×5 board of one side. The inner 3×3 square starts open and the ring of 16 around it locked; ring
// slots open one at a time (expand items, a rewarded video, destroy-expand cards, in-run upgrades). While
// a hand card is picked up the grid is in placement mode and every open slot shows what the card can do
// there; in expand mode every locked slot next to an open one can be opened. A slot's view may preview
// which neighbours a card would reach; the grid keeps at most one such preview, owned by one slot.

#include "battle/board/building_slot.h"
#include "battle/board/grid_position.h"
#include "battle/spawning/building_spawn_board.h"
#include "engine/base/event.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class BaseBuilding;
class BaseBuildingData;
class GameplayInventorySystem;

class BuildingSlotGrid final : public IBuildingSpawnBoard {
  public:
    static constexpr int GRID_SIZE = 5;
    static constexpr int INNER_START = 1;
    static constexpr int INNER_END = 3;

    // The inventory answers the resource-buff cards' target test; none on a board without one.
    explicit BuildingSlotGrid(GameplayInventorySystem* inventorySystem = nullptr);
    BuildingSlotGrid(const BuildingSlotGrid&) = delete;
    BuildingSlotGrid& operator=(const BuildingSlotGrid&) = delete;
    ~BuildingSlotGrid() override;

    Event<bool> OnHasEmptySlotsChanged;

    // The position must be on the board.
    BuildingSlot& GetSlot(GridPosition position) const { return *_slots[position.x][position.y]; }
    // Every slot in scan order.
    std::vector<BuildingSlot*> Slots() const;
    int LockedSlotsCount() const { return _lockedSlotsCount; }
    bool HasEmptySlots() const { return _hasEmptySlots; }
    GameplayInventorySystem* InventorySystem() const { return _inventorySystem; }

    // IBuildingSpawnBoard: the buildings standing on the slots that field units, in scan order.
    std::vector<IUnitSpawnBuilding*> UnitSpawnBuildings() override;
    std::vector<IMirrorBuilding*> MirrorBuildings() override;

    std::vector<GridPosition> GetNeighborPositions(GridPosition position) const;
    static bool IsValidGridPosition(GridPosition position);
    static bool IsInnerSlot(GridPosition position);
    bool HasUnlockedNeighbor(GridPosition position) const;

    // Placement mode for the picked-up card; LOCKED slots are left alone.
    void ActivatePlacementMode(const AddBuildingUpgrade& card);
    void DeactivatePlacementMode();
    // What an open slot holding the building (or none) shows for the card.
    BuildingSlotState GetActiveState(BaseBuilding* building, const AddBuildingUpgrade& card) const;
    // Whether the card could be played on some slot; changes nothing.
    bool HasValidPlacement(const AddBuildingUpgrade& card) const;

    void ActivateExpandMode();
    void DeactivateExpandMode();
    // Opens a locked slot; one opened from expand mode makes its LOCKED neighbours openable too.
    void ExpandSlot(GridPosition position);
    // Opens every locked neighbour (the destroy-expand card).
    void UnlockLockedNeighbors(GridPosition position);

    void HighlightNeighborsForBuilding(GridPosition position, const BaseBuildingData& buildingData);
    void HighlightLockedNeighbors(GridPosition position);
    // Puts the preview's slots back, when the position owns it.
    void ClearNeighborHighlights(GridPosition position);

    // The snapshot's opened ring slots, in scan order.
    std::vector<GridPosition> GetExpandedSlots() const;
    // Skips positions off the board or inside the inner square.
    void RestoreExpandedSlots(const std::vector<GridPosition>& positions);

  private:
    // Puts back the slots a preview replaced, or (on a new placement mode) only forgets them.
    void DropPreview(bool restoreStates);
    void RecalculateEmptySlots();
    int CountLockedSlots() const;

    std::array<std::array<std::unique_ptr<BuildingSlot>, GRID_SIZE>, GRID_SIZE> _slots;
    std::map<GridPosition, BuildingSlotState> _savedNeighborStates;
    GameplayInventorySystem* _inventorySystem;
    std::optional<GridPosition> _highlightOwner;
    int _lockedSlotsCount = 0;
    bool _hasEmptySlots = true;
    Connections _connections;
};

}  // namespace quorvane
