/*
 * Places a rectangle and turns points between its own space, its canvas and the window. Position,
 * rotation and scale live on the node, while anchors, pivot and size delta are kept here. The
 * conversions read the matrix and size left by the last layout, so a change made by the setters
 * doesn't show in them until layout runs again; setting the canvas position is the exception, as
 * it also patches the matrix. A cached lookup sorts the node's components for layout and drawing.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/shadow.h"
#include "engine/widgets/world_anchor.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetNode().LocalPosition());
}

RectTransform& RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return *this;
}

RectTransform& RectTransform::SetPivot(glm::vec2 pivot) {
    _pivot = pivot;
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(glm::vec2 position) {
    const float z = GetNode().LocalPosition().z;
    GetNode().SetLocalPosition({position, z});
    return *this;
}

// The pivot takes the same fraction as the anchor, so the position is the gap between matching
// points: anchor {1, 1} with position {-10, -10} leaves 10 units to the parent's top and right
// edges.
RectTransform& RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    SetAnchors(anchor, anchor);
    _pivot = anchor;
    _sizeDelta = size;
    return SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    // With the pivot kept, the insets move the pivot by their weighted difference.
    _sizeDelta = {-(left + right), -(bottom + top)};
    // With left 10, right 30 and a pivot of 0.5, the width is the parent's less 40 and the pivot
    // moves by 10 - 40 * 0.5 = -10.
    return SetAnchoredPosition({left - (left + right) * _pivot.x, bottom - (bottom + top) * _pivot.y});
}

RectTransform& RectTransform::SetSize(glm::vec2 size) {
    // Solves PlannedSize for the delta: anchors 0 to 1 in a parent 400 wide need -100 for a width
    // of 300. Before a first layout the parent size is zero, so the delta becomes the size itself.
    _sizeDelta = size - (_anchorMax - _anchorMin) * _parentSize;
    return *this;
}

RectTransform& RectTransform::SetRotation(float degrees) {
    GetNode().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    return *this;
}

float RectTransform::Rotation() const {
    const glm::mat3 m = glm::mat3_cast(GetNode().LocalRotation());
    // The first column is where the turn takes the x axis, so its angle is the rotation, between
    // -180 and 180: 270 set is read back as -90.
    return glm::degrees(std::atan2(m[0][1], m[0][0]));
}

RectTransform& RectTransform::SetScale(glm::vec2 scale) {
    const float z = GetNode().LocalScale().z;
    GetNode().SetLocalScale(glm::vec3(scale, z));
    return *this;
}

glm::vec2 RectTransform::Scale() const {
    return glm::vec2(GetNode().LocalScale());
}

glm::vec2 RectTransform::LocalToCanvas(glm::vec2 local) const {
    return glm::vec2(_toCanvas * glm::vec3(local, 1));
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvas) const {
    // A rectangle scaled to nothing has no inside; answer a point no rectangle contains.
    const float det = _toCanvas[0][0] * _toCanvas[1][1] - _toCanvas[1][0] * _toCanvas[0][1];
    // The inverse below divides by this determinant, so a value near zero has to leave first.
    if (std::abs(det) < 1e-12f)
        return glm::vec2(INFINITY);
    return glm::vec2(glm::inverse(_toCanvas) * glm::vec3(canvas, 1));
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
    const Rect r = LocalRect();
    return {LocalToCanvas(r.min), LocalToCanvas({r.max.x, r.min.y}), LocalToCanvas(r.max),
            LocalToCanvas({r.min.x, r.max.y})};
}

Rect RectTransform::CanvasBounds() const {
    const auto corners = CanvasCorners();
    Rect bounds{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        bounds.min = glm::min(bounds.min, c);
        bounds.max = glm::max(bounds.max, c);
    }
    return bounds;
}

void RectTransform::SetCanvasPosition(glm::vec2 canvas) {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr)
        return;
    const glm::vec2 inParent = parent->CanvasToLocal(canvas);
    const glm::vec2 ps = parent->_size;
    // Where the anchors put the pivot, measured from the parent's pivot: in a parent 200 wide with
    // pivot 0.5, anchors 0 to 1 and an own pivot of 0.25 give -100 + 0 + 50 = -50.
    const glm::vec2 anchorPoint =
        -parent->_pivot * ps + _anchorMin * ps + (_anchorMax - _anchorMin) * ps * _pivot;
    SetAnchoredPosition(inParent - anchorPoint);
    // Lets CanvasPosition answer the new place before the next layout; the children's matrices
    // aren't touched here.
    _toCanvas[2] = glm::vec3(canvas, 1);
}

glm::vec2 RectTransform::LocalToWindow(glm::vec2 local) const {
    const glm::vec2 canvas = LocalToCanvas(local);
    return _canvas ? _canvas->CanvasToWindow(canvas) : canvas;
}

glm::vec2 RectTransform::WindowToLocal(glm::vec2 window) const {
    return CanvasToLocal(_canvas ? _canvas->WindowToCanvas(window) : window);
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

const RectTransform::Parts& RectTransform::GetParts() const {
    // Handles, not addresses: a component made where a destroyed one lived is still a change.
    const Node& node = GetNode();
    // Counts are compared first, which keeps the index below within the node's components.
    bool same = _partsOf.size() == node.ComponentCount();
    for (std::size_t i = 0; same && i < _partsOf.size(); ++i)
        same = _partsOf[i].Get() == &node.ComponentAt(i);
    if (same)
        return _parts;
    _partsOf.clear();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        _partsOf.emplace_back(&node.ComponentAt(i));
    _parts = {};
    // Other graphics wait here so that shadows, wherever they stand among the components, come out
    // first.
    std::vector<Graphic*> others;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* component = &node.ComponentAt(i);
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            (dynamic_cast<Shadow*>(graphic) ? _parts.graphics : others).push_back(graphic);
        } else if (auto* group = dynamic_cast<LayoutGroup*>(component); group && !_parts.group) {
            // A slot is filled just once, so of two layout groups the first in component order is
            // kept.
            _parts.group = group;
        } else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(component); fitter && !_parts.fitter) {
            _parts.fitter = fitter;
        } else if (auto* element = dynamic_cast<LayoutElement*>(component); element && !_parts.element) {
            _parts.element = element;
        } else if (auto* anchor = dynamic_cast<WorldAnchor*>(component); anchor && !_parts.anchor) {
            _parts.anchor = anchor;
        } else if (auto* canvasGroup = dynamic_cast<CanvasGroup*>(component);
                   canvasGroup && !_parts.canvasGroup) {
            _parts.canvasGroup = canvasGroup;
        } else if (dynamic_cast<SafeArea*>(component)) {
            _parts.safeArea = true;
        } else if (dynamic_cast<RectClip*>(component)) {
            _parts.clip = true;
        }
    }
    _parts.graphics.insert(_parts.graphics.end(), others.begin(), others.end());
    return _parts;
}

RectTransform& AddRectChild(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).AddComponent<RectTransform>();
}

RectTransform& RectOf(const Component& component) {
    return *component.GetNode().GetComponent<RectTransform>();
}

}  // namespace quorvane
