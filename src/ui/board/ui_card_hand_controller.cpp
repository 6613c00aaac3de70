/*
 * Polls the pointer each frame while its card is selected, and turns position and press state into
 * calls on the card view and on the slot view under the pointer. OnPointerDown selects the card;
 * from then on Update reads the press, moves the hover from slot to slot and then handles press,
 * drag and release in that order. _isMouseDown holds the previous frame's press, so a press or a
 * release shows as a difference between two frames.
 */
#include "ui/board/ui_card_hand_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "ui/board/board_pointer.h"
#include "ui/board/building_slot_view.h"
#include "ui/board/ui_card_hand_item.h"

#include <glm/geometric.hpp>

namespace quorvane {

bool UICardHandController::OnPointerDown(const PointerData&) {
    if (!_uiCardHandItem.IsLocked())
        _uiCardHandItem.Select();
    return true;
}

void UICardHandController::OnDisabled() {
    LeaveSlotView();
}

// The old slot is left first, so the controller has at most one slot entered. Leaving shows the
// card again, which is why hiding it for a drag comes last.
void UICardHandController::EnterSlotView(BuildingSlotView& view) {
    LeaveSlotView();
    _currentBuildingSlotView = &view;
    view.EnterSlot();
    if (_isMouseDragging)
        _uiCardHandItem.Hide();
}

void UICardHandController::LeaveSlotView() {
    if (_currentBuildingSlotView == nullptr)
        return;
    BuildingSlotView* view = _currentBuildingSlotView;
    // Cleared before ExitSlot, so a call that comes back here during it finds no slot to leave.
    _currentBuildingSlotView = nullptr;
    view->ExitSlot();
    _uiCardHandItem.Show();
}

bool UICardHandController::ReadPressDown(glm::vec2& position) {
    const EventSystem* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return false;
    std::vector<PointerInfo> touches;
    for (const PointerInfo& pointer : events->Pointers())
        if (pointer.finger != 0 && pointer.pressed)
            touches.push_back(pointer);
    // Touches come before the mouse; without them, and with no finger tracked, the mouse is the press.
    if (touches.empty() && _trackedTouchId < 0) {
        // The mouse position counts even without a press, so slots also react to plain hovering.
        const std::optional<PointerInfo> mouse = events->Pointer(0);
        if (mouse)
            position = mouse->position;
        return mouse && mouse->pressed;
    }
    if (_trackedTouchId < 0)
        _trackedTouchId = touches.front().finger;
    for (const PointerInfo& touch : touches)
        if (touch.finger == _trackedTouchId) {
            position = touch.position;
            return true;
        }
    // The tracked finger has lifted: the press is up, and the next frame tracks the finger that stays.
    _trackedTouchId = -1;
    return false;
}

bool UICardHandController::IsDeselectIgnoredAt(glm::vec2 position) const {
    const EventSystem* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return false;
    // Parents are searched too, so one marker on a container covers the elements inside it.
    for (const CanvasHit& hit : events->RaycastAll(position))
        if (hit.node != nullptr && hit.node->GetComponentInParent<IgnoreCardDeselect>() != nullptr)
            return true;
    return false;
}

void UICardHandController::Update(float) {
    // With the flags cleared, a press still held when the card gets selected counts as new below
    // and sets the drag's start point.
    if (!_uiCardHandItem.IsSelected()) {
        LeaveSlotView();
        _isMouseDown = false;
        _isMouseDragging = false;
        _trackedTouchId = -1;
        return;
    }
    // The tracked finger's last position, also on the frame it lifts.
    glm::vec2 position = _pointerPosition;
    const bool isDown = ReadPressDown(position);
    _pointerPosition = position;
    BuildingSlotView* hovered =
        board_pointer::RaycastSlotViewAt(_mainCamera, GetScene(), _raycastLayerMask, position);
    if (hovered == nullptr)
        LeaveSlotView();
    else if (hovered != _currentBuildingSlotView)
        EnterSlotView(*hovered);

    if (isDown && !_isMouseDown) {
        _mouseDownPosition = position;
        _isMouseDragging = false;
        const bool overCard = _uiCardHandItem.RootTransform().ContainsWindowPoint(position);
        if (_currentBuildingSlotView == nullptr && !overCard && !IsDeselectIgnoredAt(position))
            _uiCardHandItem.Deselect();
    }
    // The limit itself is no drag: a move of (6, 8) pixels is exactly 10 and stays a tap, while
    // (7, 8) is about 10.6 and drags.
    if (isDown && !_isMouseDragging && glm::distance(position, _mouseDownPosition) > DRAG_THRESHOLD) {
        _isMouseDragging = true;
        _uiCardHandItem.Drag();
    }
    if (isDown && _isMouseDragging) {
        RectTransform& card = _uiCardHandItem.CardTransform();
        if (Canvas* canvas = card.GetCanvas())
            card.SetCanvasPosition(canvas->WindowToCanvas(position));
    }
    if (!isDown && _isMouseDown) {
        if (_isMouseDragging)
            _uiCardHandItem.Drop();
        _isMouseDragging = false;
        // A tap and a drag end alike: the slot under the pointer at the release is confirmed.
        if (BuildingSlotView* view = _currentBuildingSlotView)
            view->ConfirmSlot();
        _uiCardHandItem.Reset();
    }
    _isMouseDown = isDown;
}

}  // namespace quorvane
