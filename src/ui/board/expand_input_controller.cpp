/*
 * Polls the pointer each frame and turns a new press on an openable slot into an expansion.
 */
#include "ui/board/expand_input_controller.h"

#include "battle/board/building_slot.h"
#include "battle/board/grid_expand_system.h"
#include "core/visuals/widget_extensions.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "ui/board/board_pointer.h"
#include "ui/board/building_slot_view.h"

namespace quorvane {

void ExpandInputController::Update(float) {
    _isEnabled = _gridExpandSystem.IsExpandModeActive();
    const EventSystem* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return;
    const bool isDown = board_pointer::IsAnyPressHeld(*events);
    const bool tapped = isDown && !_wasDown;
    // Remembered even outside expand mode, so a finger already down when the mode starts doesn't
    // count as a tap.
    _wasDown = isDown;
    if (!_isEnabled || !tapped || IsPointerOverUI(events))
        return;
    BuildingSlotView* view = board_pointer::RaycastSlotView(_camera, GetScene(), _slotLayerMask);
    // The ray can hit slots in other states; only LOCKED_EXPAND ones are opened.
    if (view != nullptr && view->Slot().State() == BuildingSlotState::LOCKED_EXPAND)
        _gridExpandSystem.ExpandSlot(view->Position());
}

}  // namespace quorvane
