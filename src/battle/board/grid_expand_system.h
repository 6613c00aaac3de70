#pragma once
// Expand mode of one board: while the run's inventory holds expand items, the board can switch into a
// mode where every locked slot next to an open one lights up, and each opening spends one item. The mode
// switches itself off when the last item is spent.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"

namespace quorvane {

class BuildingSlotGrid;
class GameplayInventorySystem;
class GridExpandConfig;
class InventoryItemData;

class GridExpandSystem {
  public:
    static constexpr int EXPAND_COST = 1;

    GridExpandSystem(const GridExpandConfig& config, GameplayInventorySystem& gameplayInventorySystem,
                     BuildingSlotGrid& buildingSlotGrid);

    // After every switch, also one that changes nothing.
    Event<> OnExpandModeChanged;

    bool IsExpandModeActive() const { return _isExpandModeActive; }
    const InventoryItemData* ExpandItemData() const;
    bool CanExpandSlot() const;
    // Nothing without an expand item.
    void ActivateExpandMode();
    void DeactivateExpandMode();
    // Spends one item and opens the locked slot; nothing without an item.
    void ExpandSlot(GridPosition position);
    int GetCurrentExpandItemCount() const;
    // Fewer items held than slots left to open, so a reward of one more would not go to waste.
    bool CanReceiveMoreExpandItems() const;

  private:
    const GridExpandConfig& _config;
    GameplayInventorySystem& _gameplayInventorySystem;
    BuildingSlotGrid& _buildingSlotGrid;
    bool _isExpandModeActive = false;
};

}  // namespace quorvane
