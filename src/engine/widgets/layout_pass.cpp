/*
 * Lays out a canvas's tree by recursion. Measure works from the leaves up and stores a preferred
 * size in each rectangle; Place works from the root down, where a layout group first writes its
 * children's anchors and sizes and Compute then turns each child's settings into a size and a
 * matrix to canvas space. Compute reads the parent's finished size and matrix, so a parent must be
 * done before its children. Results stay in the RectTransforms, which is how the second round sees
 * the sizes of the first.
 */
#include "engine/widgets/layout_pass.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/world_anchor.h"

#include <glm/gtc/quaternion.hpp>

#include <typeinfo>

namespace quorvane {

RectTransform* RectOf(const Node& node) {
    // Nearly always the first component, so look there before asking every component.
    if (node.ComponentCount() > 0 && typeid(node.ComponentAt(0)) == typeid(RectTransform))
        return static_cast<RectTransform*>(&node.ComponentAt(0));
    // Reached when the first component isn't exactly a RectTransform; callers must expect null.
    return node.GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutPass::Children(const RectTransform& rect, bool forLayoutGroup) {
    std::vector<RectTransform*> children;
    rect.GetNode().ForEachChild([&](Node& child) {
        if (!child.IsActiveSelf() || child.IsDestroyPending())
            return;
        RectTransform* childRect = RectOf(child);
        if (childRect == nullptr)
            return;
        // Such children are hidden from the group only. The plain list still holds them, so they
        // are measured and placed by their own anchors.
        if (forLayoutGroup)
            if (const auto* element = childRect->GetParts().element; element && element->ignoreLayout)
                return;
        children.push_back(childRect);
    });
    return children;
}

void LayoutPass::Run(RectTransform& root) {
    for (int round = 0; round < 2; ++round) {
        Measure(root);
        root._canvas = &_canvas;
        root._parentSize = _canvas.Size();
        root._size = _canvas.Size();
        // A rectangle's local origin is its pivot, so the root's matrix moves by pivot times size:
        // a centred pivot on a 1920x1080 canvas gives (960, 540), which puts the lower-left corner
        // at (0, 0).
        const glm::vec2 pivotAt = root._pivot * root._size;
        root._toCanvas = glm::mat3(1.0f);
        root._toCanvas[2] = glm::vec3(pivotAt, 1.0f);
        Place(root);
    }
}

void LayoutPass::Measure(RectTransform& rect) {
    const std::vector<RectTransform*> children = Children(rect);
    // Children come first because a group's PreferredSize reads the preferred sizes stored here.
    for (RectTransform* child : children)
        Measure(*child);

    const RectTransform::Parts& parts = rect.GetParts();
    // Later sources win: the planned size is the fallback, then an enabled group or else the first
    // enabled graphic that gives an answer, and last a LayoutElement, axis by axis.
    glm::vec2 preferred = rect.PlannedSize();
    if (const LayoutGroup* group = parts.group; group && group->IsEnabled()) {
        preferred = group->PreferredSize(Children(rect, true));
    } else {
        // The width passed on is the one left by the previous placement, since this round hasn't
        // placed anything yet.
        for (Graphic* graphic : parts.graphics)
            if (graphic->IsEnabled())
                if (auto wanted = graphic->PreferredSize(rect._size.x)) {
                    preferred = *wanted;
                    break;
                }
    }
    if (const auto* element = parts.element) {
        if (element->preferredWidth)
            preferred.x = *element->preferredWidth;
        if (element->preferredHeight)
            preferred.y = *element->preferredHeight;
    }
    rect._preferred = preferred;
}

void LayoutPass::Compute(RectTransform& rect, const RectTransform& parent) {
    Node& node = rect.GetNode();
    const RectTransform::Parts& parts = rect.GetParts();
    rect._canvas = &_canvas;
    rect._parentSize = parent._size;

    // The final size is anchor span plus size delta, so the span is taken off: a preferred width
    // of 120 under a span of 300 stores -180. This replaces a delta that the parent's group has
    // just set.
    if (const auto* fitter = parts.fitter; fitter && fitter->IsEnabled()) {
        const glm::vec2 span = (rect._anchorMax - rect._anchorMin) * parent._size;
        if (fitter->fitWidth)
            rect._sizeDelta.x = rect._preferred.x - span.x;
        if (fitter->fitHeight)
            rect._sizeDelta.y = rect._preferred.y - span.y;
    }

    // The safe area is already in canvas space, so anchors, the parent's matrix and the node's own
    // turn and scale are all passed over.
    if (parts.safeArea) {
        const Rect safe = _canvas.SafeRect();
        rect._size = safe.Size();
        rect._toCanvas = glm::mat3(1.0f);
        rect._toCanvas[2] = glm::vec3(safe.min + rect._pivot * rect._size, 1.0f);
        return;
    }

    // The parent's space has its origin at the parent's pivot, so its lower-left corner lies at
    // minus pivot times size: (-100, -50) for a centred 200x100 parent.
    const glm::vec2 parentMin = -parent._pivot * parent._size;
    const glm::vec2 anchorLow = parentMin + rect._anchorMin * parent._size;
    const glm::vec2 anchorSpan = (rect._anchorMax - rect._anchorMin) * parent._size;
    rect._size = anchorSpan + rect._sizeDelta;
    const glm::vec2 pivotAt = anchorLow + anchorSpan * rect._pivot + glm::vec2(node.LocalPosition());

    // Only the turn about the screen normal and the scale in the plane reach the rectangle.
    const glm::mat3 turn = glm::mat3_cast(node.LocalRotation());
    const glm::vec2 scale = glm::vec2(node.LocalScale());
    glm::mat3 local(1.0f);
    local[0] = glm::vec3(glm::vec2(turn[0]) * scale.x, 0.0f);
    local[1] = glm::vec3(glm::vec2(turn[1]) * scale.y, 0.0f);
    local[2] = glm::vec3(pivotAt, 1.0f);
    rect._toCanvas = parent._toCanvas * local;

    // Only the translation is replaced, so the turn and scale gathered from the parents remain.
    // With no window position the normal placement stands.
    if (const auto* anchor = parts.anchor; anchor && anchor->IsEnabled())
        if (const auto window = anchor->WindowPosition())
            rect._toCanvas[2] = glm::vec3(_canvas.WindowToCanvas(*window), 1.0f);
}

void LayoutPass::Place(RectTransform& rect) {
    // The group must arrange before the loop, because Compute reads the anchors and size deltas it
    // writes.
    if (const LayoutGroup* group = rect.GetParts().group; group && group->IsEnabled())
        group->Arrange(rect._size, Children(rect, true));
    for (RectTransform* child : Children(rect)) {
        Compute(*child, rect);
        Place(*child);
    }
}

}  // namespace quorvane
