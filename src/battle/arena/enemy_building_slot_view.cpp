/*
 * Keeps a slot view in step with its board slot: a placed building is moved under the view's node,
 * and a state change shows or hides the tile. The grid view only does the binding, after which the
 * slot's events drive each view.
 */
#include "battle/arena/enemy_building_slot_view.h"

#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <glm/vec3.hpp>

namespace quorvane {

void EnemyBuildingSlotView::Initialize(BuildingSlot& slot) {
    // Dropping the old connections first keeps a second call from handling each event twice.
    Release();
    _slot = &slot;
    _connections +=
        slot.OnBuildingPlaced.Connect([this](BaseBuilding& building) { AttachBuilding(building); });
    _connections += slot.OnStateChanged.Connect([this] { Refresh(); });
    // A building placed before the binding raised its event unheard, so it is taken in here.
    if (BaseBuilding* building = slot.Building())
        AttachBuilding(*building);
    Refresh();
}

// The handlers capture this view, so they must be disconnected before it is destroyed.
void EnemyBuildingSlotView::Release() {
    _connections.Clear();
    _slot = nullptr;
}

void EnemyBuildingSlotView::AttachBuilding(BaseBuilding& building) {
    Node& node = building.GetNode();
    if (node.Parent() != &GetNode())
        node.SetParent(&GetNode());
    // Set after the parent, since the zero offset is meant relative to this view's node.
    node.SetLocalPosition(glm::vec3(0.0f));
    Refresh();
}

void EnemyBuildingSlotView::Refresh() {
    if (_slotVisuals == nullptr || _slot == nullptr)
        return;
    const BuildingSlotState state = _slot->State();
    _slotVisuals->SetActive(state != BuildingSlotState::LOCKED && state != BuildingSlotState::LOCKED_EXPAND);
}

void EnemyBuildingSlotGridView::Initialize(BuildingSlotGrid& grid) {
    for (EnemyBuildingSlotView* view : _slotViews) {
        if (view == nullptr)
            continue;
        // Checked before GetSlot, so the grid is asked only for positions on the board.
        if (!BuildingSlotGrid::IsValidGridPosition(view->Position())) {
            log::Warn(
                "[EnemyBuildingSlotGridView] A slot view stands at ({}, {}), off the board: it shows nothing",
                view->Position().x, view->Position().y);
            continue;
        }
        view->Initialize(grid.GetSlot(view->Position()));
    }
}

}  // namespace quorvane
