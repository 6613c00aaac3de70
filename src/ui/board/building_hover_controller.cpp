/*
 * Polls the press once a frame and acts only on its edges: the start may pick a building by
 * raycast, the end drops it. Listeners hear of a change after the field holds the new value.
 */
#include "ui/board/building_hover_controller.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot.h"
#include "battle/board/grid_expand_system.h"
#include "core/visuals/widget_extensions.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "ui/board/board_pointer.h"
#include "ui/board/building_slot_view.h"

namespace quorvane {

void BuildingHoverController::SetHoveredBuilding(BaseBuilding* building) {
    _hoveredBuilding = building;
    OnHoverStateChanged();
}

void BuildingHoverController::ClearHoveredBuilding() {
    if (_hoveredBuilding == nullptr)
        return;
    _hoveredBuilding = nullptr;
    OnHoverStateChanged();
}

void BuildingHoverController::Update(float) {
    // This returns before the stored press state is updated, so that state stays as it was when
    // the card or expand mode came on.
    if (_placementHand.SelectedBuilding() ||
        (_gridExpandSystem != nullptr && _gridExpandSystem->IsExpandModeActive())) {
        ClearHoveredBuilding();
        return;
    }
    const EventSystem* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return;
    const bool isDown = board_pointer::IsAnyPressHeld(*events);
    const bool wasDown = _isInputDown;
    _isInputDown = isDown;
    if (isDown && !wasDown) {
        // The press is already recorded as held, so one that began over the interface picks
        // nothing even if it later slides onto a slot.
        if (IsPointerOverUI(events))
            return;
        BuildingSlotView* view = board_pointer::RaycastSlotView(_camera, GetScene(), _raycastLayerMask);
        // A miss and an empty slot both give null here, and either one drops the current pick.
        BaseBuilding* building = view != nullptr ? view->Slot().Building() : nullptr;
        if (building == nullptr)
            ClearHoveredBuilding();
        else if (building != _hoveredBuilding)
            SetHoveredBuilding(building);
    } else if (!isDown && wasDown) {
        ClearHoveredBuilding();
    }
}

}  // namespace quorvane
