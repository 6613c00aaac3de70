/*
 * Draws a looping drag hint between a card's rectangle and a scene node. Starting resets the timer
 * and hides the parts; each update then checks that both ends still live, waits out the delay, and
 * hides or shows the parts by whether a pointer is pressed. While they show, it first converts
 * both ends to one coordinate space and then lays out the line, marks and hand from the result.
 * The ends are held by handles, so their destruction stops the hint instead of leaving it pointing
 * at dead objects.
 */
#include "ui/run/tutorials/ui_drag_pointer.h"

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace quorvane {
namespace {

constexpr float kMovedEnough = 0.00001f;
// Distance from the end, in the canvas's local units, at which the hand counts as arrived and
// starts over.
constexpr float kArrived = 0.5f;

glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

}  // namespace

void UIDragPointer::StartTracking(RectTransform& fromRectTransform, Node& toWorldTransform) {
    _startRectTransform = &fromRectTransform;
    _endWorldTransform = &toWorldTransform;
    _elapsedDisplayTime = 0;
    _areVisualsVisible = false;
    // Minus infinity marks that no start position has been seen yet, which makes the first
    // UpdateVisuals put the hand at the start.
    _previousStartAnchoredPosition = glm::vec2(-std::numeric_limits<float>::infinity());
    // Switched off to agree with the cleared flag, as Update touches the parts just when the
    // wanted visibility differs from it.
    for (RectTransform* part : {&_parts.lineTransform, &_parts.startPointerTransform,
                                &_parts.endPointerTransform, &_parts.directionPointerTransform})
        part->GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void UIDragPointer::StopTracking() {
    _startRectTransform.Reset();
    _endWorldTransform.Reset();
    _parts.directionPointerTransform.GetNode().SetActive(false);
    GetNode().SetActive(false);
}

bool UIDragPointer::IsPointerHeld() const {
    const EventSystem* events = GetScene().Service<EventSystem>();
    if (events == nullptr)
        return false;
    for (const PointerInfo& pointer : events->Pointers())
        if (pointer.pressed)
            return true;
    return false;
}

void UIDragPointer::Update(float deltaTime) {
    // Must come before UpdatePositions, which dereferences both handles.
    if (!IsTracking()) {
        StopTracking();
        return;
    }
    // The delay runs from StartTracking whether or not a finger is down. With a delay of 1 and a
    // finger held from 0.5 to 1.5 seconds, the hint appears on release, with no further wait.
    _elapsedDisplayTime += deltaTime;
    if (_elapsedDisplayTime < _parts.displayDelay)
        return;
    const bool visible = !IsPointerHeld();
    if (visible != _areVisualsVisible)
        SetVisualsVisible(visible);
    if (!visible)
        return;
    UpdatePositions();
    UpdateVisuals(deltaTime);
}

void UIDragPointer::SetVisualsVisible(bool visible) {
    _areVisualsVisible = visible;
    for (RectTransform* part : {&_parts.lineTransform, &_parts.startPointerTransform,
                                &_parts.endPointerTransform, &_parts.directionPointerTransform})
        part->GetNode().SetActive(visible);
}

// Both ends become offsets from the canvas rectangle's minimum corner, so the parts need anchors
// there. With a minimum of (-500, -300), the local point (0, 0) becomes (500, 300).
void UIDragPointer::UpdatePositions() {
    RectTransform& canvas = _parts.canvasTransform;
    const glm::vec2 origin = canvas.LocalRect().min;
    const glm::vec2 startCanvas =
        _startRectTransform->LocalToCanvas(_startRectTransform->LocalRect().Center());
    _startAnchoredPosition = canvas.CanvasToLocal(startCanvas) - origin;
    glm::vec2 endCanvas{0};
    // With a camera the end is a world position projected through the window. Without one, a node
    // that has a rectangle gives its centre, and any other node leaves the end at the canvas point
    // (0, 0).
    if (_mainCamera != nullptr && canvas.GetCanvas() != nullptr)
        endCanvas = canvas.GetCanvas()->WindowToCanvas(
            _mainCamera->WorldToScreen(_endWorldTransform->WorldPosition()));
    else if (const auto* rect = _endWorldTransform->GetComponent<RectTransform>())
        endCanvas = rect->LocalToCanvas(rect->LocalRect().Center());
    _endAnchoredPosition = canvas.CanvasToLocal(endCanvas) - origin;
    const glm::vec2 delta = _endAnchoredPosition - _startAnchoredPosition;
    _angle = glm::degrees(std::atan2(delta.y, delta.x));
}

// From (0, 0) to (300, 400) the line is 500 long, centred on (150, 200) and turned about 53
// degrees; its thickness stays as authored.
void UIDragPointer::UpdateVisuals(float deltaTime) {
    RectTransform& line = _parts.lineTransform;
    line.SetSizeDelta({glm::distance(_startAnchoredPosition, _endAnchoredPosition), line.SizeDelta().y});
    line.SetAnchoredPosition((_startAnchoredPosition + _endAnchoredPosition) * 0.5f);
    line.GetNode().SetLocalRotation(AboutZ(_angle));
    _parts.startPointerTransform.SetAnchoredPosition(_startAnchoredPosition);
    _parts.endPointerTransform.SetAnchoredPosition(_endAnchoredPosition);
    _parts.endPointerTransform.GetNode().SetLocalRotation(AboutZ(_angle));

    RectTransform& hand = _parts.directionPointerTransform;
    // A card that moves sends the hand back to its start. If it hasn't moved, a hand hidden by a
    // press carries on from where it was.
    if (glm::distance(_startAnchoredPosition, _previousStartAnchoredPosition) >= kMovedEnough ||
        std::isinf(_previousStartAnchoredPosition.x)) {
        hand.SetAnchoredPosition(_startAnchoredPosition);
        hand.GetNode().SetActive(true);
    }
    const glm::vec2 toEnd = _endAnchoredPosition - hand.AnchoredPosition();
    // At speed 250 a frame of 0.02 seconds moves the hand 5 units, so a 500 unit line takes about
    // two seconds.
    const float step = _parts.directionPointerSpeed * deltaTime;
    const float left = glm::length(toEnd);
    // The last step lands on the end instead of passing it, and a zero distance never reaches the
    // division.
    hand.SetAnchoredPosition(left <= step || left <= 0 ? _endAnchoredPosition
                                                       : hand.AnchoredPosition() + toEnd / left * step);
    if (glm::distance(hand.AnchoredPosition(), _endAnchoredPosition) < kArrived)
        hand.SetAnchoredPosition(_startAnchoredPosition);
    _previousStartAnchoredPosition = _startAnchoredPosition;
}

}  // namespace quorvane
