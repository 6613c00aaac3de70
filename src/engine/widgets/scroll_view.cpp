/*
 * Moves a content rectangle under a fixed viewport by rewriting its anchored position. A drag
 * records where pointer and content began and places the content from those; Update samples the
 * velocity meanwhile, and after release glides with it or springs back. Dragging and Update both
 * ask how far a position lies out of bounds, then go through MoveContent, which raises onScrolled.
 * Sizes come from the last layout, so a resized view or content counts once layout has run.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

#include <glm/common.hpp>

#include <cmath>

namespace quorvane {
namespace {

// How far a pull of `overshoot` past an end shows: less and less as it grows, never more than the view.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // A pull of 100 in a view of 400 shows as about 48: 1 - 1 / (0.1375 + 1) is 0.121 of the view.
    return (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). With a smooth time of 0.1 and a step of 0.02, x is 0.4 and decay 0.67,
    // so a start at rest 100 away ends the step about 94 away.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

void ScrollView::OnCreated() {
    if (GetNode().GetComponent<RectClip>() == nullptr)
        GetNode().AddComponent<RectClip>();
}

Rect ScrollView::View() const {
    const auto* rect = GetNode().GetComponent<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}

Rect ScrollView::ContentIn(glm::vec2 position) const {
    const auto* view = GetNode().GetComponent<RectTransform>();
    const RectTransform* content = _content.Get();
    if (view == nullptr || content == nullptr)
        return {};
    const glm::vec2 viewSize = view->Size();
    const glm::vec2 anchorLow = -view->Pivot() * viewSize + content->AnchorMin() * viewSize;
    const glm::vec2 span = (content->AnchorMax() - content->AnchorMin()) * viewSize;
    const glm::vec2 pivotAt = anchorLow + span * content->Pivot() + position;
    const glm::vec2 size = content->Size();
    return {pivotAt - content->Pivot() * size, pivotAt + (glm::vec2(1.0f) - content->Pivot()) * size};
}

glm::vec2 ScrollView::Overshoot(glm::vec2 position) const {
    const Rect content = ContentIn(position), view = View();
    glm::vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // Tested first, as content shorter than the view leaves a gap wherever it lies; longer
        // content can be out at one end only.
        if (content.Size()[axis] < view.Size()[axis]) {
            // Short content rests at the top, or at the left.
            offset[axis] = axis == 1 ? view.max.y - content.max.y : view.min.x - content.min.x;
        } else if (content.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - content.min[axis];
        } else if (content.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - content.max[axis];
        }
    }
    return Masked(offset);
}

void ScrollView::MoveContent(glm::vec2 position) {
    RectTransform* content = _content.Get();
    // An unchanged position raises no event, so resting content stays silent although Update still
    // comes here.
    if (content == nullptr || content->AnchoredPosition() == position)
        return;
    content->SetAnchoredPosition(position);
    onScrolled(NormalizedPosition());
}

bool ScrollView::OnBeginDrag(const PointerData& data) {
    const auto* view = GetNode().GetComponent<RectTransform>();
    if (view == nullptr || !_content)
        return false;
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    _pointerStart = view->WindowToLocal(data.position);
    _contentStart = _previousPosition = _content->AnchoredPosition();
    return true;
}

bool ScrollView::OnDrag(const PointerData& data) {
    const auto* view = GetNode().GetComponent<RectTransform>();
    if (!_dragging || view == nullptr || !_content)
        return true;
    glm::vec2 position = _contentStart + Masked(view->WindowToLocal(data.position) - _pointerStart);
    const glm::vec2 over = Overshoot(position);
    // Adding the offset alone would stop the content at its bound; taking the rubber part back off
    // leaves that much of the pull showing.
    for (int axis = 0; axis < 2; ++axis)
        if (over[axis] != 0)
            position[axis] += over[axis] - Rubber(over[axis], view->Size()[axis]);
    MoveContent(position);
    return true;
}

bool ScrollView::OnEndDrag(const PointerData&) {
    _dragging = false;
    return true;
}

void ScrollView::Update(float) {
    const float dt = Time().unscaledDelta;
    RectTransform* content = _content.Get();
    if (dt <= 0 || content == nullptr)
        return;
    glm::vec2 position = content->AnchoredPosition();
    if (_dragging) {
        if (_inertia) {
            const glm::vec2 measured = (position - _previousPosition) / dt;
            // Blends in part of the newest sample, a fifth at dt 0.02, so one jerky frame doesn't
            // set the glide; a finger held still lets the velocity die away.
            _velocity = glm::mix(_velocity, measured, std::min(dt * 10.0f, 1.0f));
        }
        _previousPosition = position;
        return;
    }
    const glm::vec2 over = Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !_horizontal : !_vertical) {
            _velocity[axis] = 0;
        } else if (over[axis] != 0) {
            const float target = position[axis] + over[axis];
            position[axis] = SmoothDamp(position[axis], target, _velocity[axis], _elasticity, dt);
            // The spring only nears its target, so the last half unit is jumped.
            if (std::abs(position[axis] - target) < 0.5f) {
                position[axis] = target;
                _velocity[axis] = 0;
            }
        } else if (_inertia) {
            // Raising to dt makes the slowing independent of frame rate: two steps of 0.5 s leave
            // the same share as one of 1 s.
            _velocity[axis] *= std::pow(_decelerationRate, dt);
            if (std::abs(_velocity[axis]) < 1.0f)
                _velocity[axis] = 0;
            position[axis] += _velocity[axis] * dt;
        } else {
            _velocity[axis] = 0;
        }
    }
    _previousPosition = position;
    MoveContent(position);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const RectTransform* content = _content.Get();
    if (content == nullptr)
        return glm::vec2(0.0f);
    const Rect c = ContentIn(content->AnchoredPosition()), view = View();
    glm::vec2 t{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = c.Size()[axis] - view.Size()[axis];
        // With content 1000 high in a view of 400, a view bottom 150 above the content's gives 150
        // / 600 = 0.25. Content that fits answers its resting place, top or left.
        t[axis] = range > 0 ? (view.min[axis] - c.min[axis]) / range : (axis == 1 ? 1.0f : 0.0f);
    }
    return t;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    glm::vec2 anchored = content->AnchoredPosition();
    const Rect c = ContentIn(anchored), view = View();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = c.Size()[axis] - view.Size()[axis];
        // Solves NormalizedPosition for the content's low edge; shifting the anchored position
        // shifts that edge equally. Axes without room to scroll stay put.
        if (range > 0)
            anchored[axis] += (view.min[axis] - position[axis] * range) - c.min[axis];
    }
    // Otherwise a glide in progress would carry the content off again.
    StopMovement();
    MoveContent(anchored);
}

}  // namespace quorvane
