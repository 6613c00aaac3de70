#pragma once
// The opponent's board in the world. Each slot of its grid has a view at a grid position: the view holds
// the buildings placed on the slot, and shows the slot's tile while the slot is open. The opponent plays
// its cards without a finger, so its views take no touch and mark nothing for a picked-up card. The grid
// view binds every slot view to the grid's slot at its position.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class BaseBuilding;
class BuildingSlot;
class BuildingSlotGrid;

class EnemyBuildingSlotView final : public Component {
  public:
    // The visuals: the node that shows an open slot; none: nothing to show or hide.
    EnemyBuildingSlotView(GridPosition position, Node* slotVisuals)
        : _position(position), _slotVisuals(slotVisuals) {}

    // Follows the slot from now on (a slot bound before is let go) and takes in what stands on it.
    void Initialize(BuildingSlot& slot);
    void OnDestroyed() override { Release(); }

    GridPosition Position() const { return _position; }
    BuildingSlot* Slot() const { return _slot; }

  private:
    void Refresh();
    void AttachBuilding(BaseBuilding& building);
    void Release();

    GridPosition _position;
    Node* _slotVisuals;
    BuildingSlot* _slot = nullptr;
    Connections _connections;
};

class EnemyBuildingSlotGridView final : public Component {
  public:
    explicit EnemyBuildingSlotGridView(std::vector<EnemyBuildingSlotView*> slotViews)
        : _slotViews(std::move(slotViews)) {}

    // A view whose position is off the board is left unbound, and that is logged.
    void Initialize(BuildingSlotGrid& grid);

    const std::vector<EnemyBuildingSlotView*>& SlotViews() const { return _slotViews; }

  private:
    std::vector<EnemyBuildingSlotView*> _slotViews;
};

}  // namespace quorvane
