#pragma once
// The view of one slot of the player's board: its ground, a coloured outline that tells what the
// picked-up card can do there, the hover ground while a card is dragged over it, the mark of a slot that
// can be opened, and two short effects (a level-up, an upgrade received). It is the pointer's target for
// the slot (a collider on the physics layer "Buildings"), and the buildings placed on the slot become its
// children. The card hand calls EnterSlot, ExitSlot and ConfirmSlot as a dragged card moves over it.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

namespace quorvane {

class BuildingPlacementHand;
class BuildingPlacementStateTracker;
class BuildingPlacementSystem;
class BuildingSlot;
class BuildingSlotGrid;
class Collider;
class GridExpandSystem;
class LineRenderer;
class Node;

class BuildingSlotView : public Component {
  public:
    static constexpr const char* LAYER_NAME = "Buildings";

    // The view's pieces, made by the scene.
    struct Parts {
        Node& slotVisuals;
        Node& expandIndicator;
        LineRenderer& lineRenderer;
        Node& groundSprite;
        Node& highlightContainer;
        Collider& collider;
        Node* levelUpVfx = nullptr;
        Node* upgradeReceivedVfx = nullptr;
    };
    struct Colors {
        Color placementAvailable = Color::Hex("#b6f26e");
        Color upgradeAvailable = Color::Hex("#ffcb30");
    };
    struct Board {
        BuildingPlacementSystem& buildingPlacementSystem;
        BuildingSlotGrid& buildingSlotGrid;
        BuildingPlacementStateTracker& stateTracker;
        // None on a board without expand mode.
        GridExpandSystem* gridExpandSystem = nullptr;
    };

    BuildingSlotView(Parts parts, GridPosition position, Board board, Colors colors)
        : _parts(parts),
          _position(position),
          _placementAvailableColor(colors.placementAvailable),
          _upgradeAvailableColor(colors.upgradeAvailable),
          _board(board) {}
    BuildingSlotView(Parts parts, GridPosition position, Board board)
        : BuildingSlotView(parts, position, board, Colors{}) {}

    void OnEnabled() override;
    void OnDisabled() override;

    void EnterSlot();
    void ExitSlot();
    // The drop: what the picked-up card does on the slot, by the slot's state.
    void ConfirmSlot();

    BuildingSlot& Slot() const;
    GridPosition Position() const { return _position; }
    Collider& SlotCollider() const { return _parts.collider; }

  private:
    void RefreshCollider();
    void RefreshVisuals();
    void ShowOutline(Color color);
    void HideOutline();
    bool IsDestroyExpandCardSelected() const;
    void AttachBuilding(class BaseBuilding& building);
    static void Restart(Node* effect);

    Parts _parts;
    GridPosition _position;
    Color _placementAvailableColor;
    Color _upgradeAvailableColor;
    Board _board;
    BuildingSlot* _buildingSlot = nullptr;
    Connections _connections;
};

}  // namespace quorvane
