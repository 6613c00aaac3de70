/*
 * Turns pointer positions along a track into a value and shows that value through the anchors of a
 * fill and a handle. Pointer input and range changes alike end in SetValue, which clamps, rounds,
 * redraws and then notifies.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

void Slider::SetValue(float value, bool notify) {
    // Sorting the bounds allows a reversed range: from 10 to 0, a value of 7.5 is kept and
    // normalizes to 0.25.
    value = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    if (_wholeNumbers)
        value = std::nearbyint(value);  // halves to even
    const bool changed = value != _value;
    _value = value;
    // Runs for an unchanged value too, since a new range moves it along the track: 1 sits at the
    // end of 0 to 1 but halfway along 0 to 2.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged(value);
}

float Slider::NormalizedValue() const {
    return _max == _min ? 0.0f : (_value - _min) / (_max - _min);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value, false);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value, false);
}

void Slider::SetFill(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandle(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool across = _direction == Direction::LeftToRight;
    if (RectTransform* fill = _fill.Get()) {
        fill->SetAnchors({0, 0}, across ? glm::vec2(t, 1) : glm::vec2(1, t));
        fill->SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = _handle.Get()) {
        // The anchors meet along the track and span it crosswise; the size delta is left alone, so
        // the handle keeps its own length.
        handle->SetAnchors(across ? glm::vec2(t, 0) : glm::vec2(0, t),
                           across ? glm::vec2(t, 1) : glm::vec2(1, t));
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(const PointerData& data) {
    const auto* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr)
        return;
    const int axis = _direction == Direction::LeftToRight ? 0 : 1;
    const Rect local = rect->LocalRect();
    const float length = local.max[axis] - local.min[axis];
    // A track without length, as before a first layout, would divide by zero.
    if (length <= 0)
        return;
    const float t =
        std::clamp((rect->WindowToLocal(data.position)[axis] - local.min[axis]) / length, 0.0f, 1.0f);
    SetValue(_min + (_max - _min) * t);
}

bool Slider::OnPointerDown(const PointerData& data) {
    if (IsInteractable())
        SetFromPointer(data);
    return true;
}

bool Slider::OnBeginDrag(const PointerData& data) {
    if (IsInteractable())
        SetFromPointer(data);
    return true;
}

bool Slider::OnDrag(const PointerData& data) {
    if (IsInteractable())
        SetFromPointer(data);
    return true;
}

}  // namespace quorvane
