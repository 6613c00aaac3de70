/*
 * Finds the outermost enabled canvases, flattens each tree into elements that carry their
 * inherited state, and sorts these for drawing and hit tests. FindCanvases supplies the roots,
 * Flatten copies an element down from parent to child, and RaycastElements reads the sorted result
 * backwards. The elements hold plain pointers into the tree, so a list must not outlive the nodes
 * it was made from.
 */
#include "engine/widgets/canvas_elements.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout_pass.h"

#include <algorithm>

namespace quorvane {
namespace {

void FindCanvasesBelow(Node& node, std::vector<Canvas*>& out) {
    if (!node.IsActiveInHierarchy() || node.IsDestroyPending())
        return;
    // A disabled canvas does not stop the search, so an enabled one below it becomes a root of its
    // own.
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
        out.push_back(canvas);
        return;  // a canvas inside another is part of the outer tree
    }
    node.ForEachChild([&](Node& child) { FindCanvasesBelow(child, out); });
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    Rect r{glm::max(a->min, b.min), glm::min(a->max, b.max)};
    // Rectangles that don't overlap give an empty one instead of an inverted one: 0 to 100 with
    // 150 to 200 starts at 150, and its end is raised from 100 to 150.
    r.max = glm::max(r.max, r.min);
    return r;
}

void Flatten(Node& node, Canvas& canvas, CanvasElement inherited, std::vector<CanvasElement>& out) {
    if (!node.IsActiveSelf() || node.IsDestroyPending())
        return;
    auto* rect = RectOf(node);
    // A node without a rectangle drops out together with everything below it.
    if (rect == nullptr)
        return;
    const RectTransform::Parts& parts = rect->GetParts();
    CanvasElement element = inherited;
    element.node = &node;
    element.rect = rect;
    element.canvas = &canvas;
    if (rect->DrawOrder())
        element.order = *rect->DrawOrder();
    if (const auto* group = parts.canvasGroup; group && group->IsEnabled()) {
        // Alpha multiplies down the tree, so a 0.5 group inside a 0.5 group gives 0.25, while a
        // single refusing group switches the flags off for its whole subtree.
        element.alpha *= group->Alpha();
        element.interactable = element.interactable && group->IsInteractable();
        element.blocksRaycasts = element.blocksRaycasts && group->BlocksRaycasts();
    }
    out.push_back(element);
    // Set after the element was stored, so a clip limits the children but not the node that
    // carries it.
    if (parts.clip)
        element.clip = Intersect(element.clip, rect->CanvasBounds());
    node.ForEachChild([&](Node& child) { Flatten(child, canvas, element, out); });
}

}  // namespace

std::vector<Canvas*> FindCanvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        FindCanvasesBelow(scene.Root(i), canvases);
    return canvases;
}

std::vector<CanvasElement> CollectElements(const Scene& scene, glm::vec2 windowSize) {
    for (Canvas* canvas : FindCanvases(scene)) {
        canvas->SetWindowSize(windowSize);
        canvas->RebuildLayout();
    }
    return CollectElements(scene);
}

std::vector<CanvasElement> CollectElements(const Scene& scene) {
    std::vector<CanvasElement> elements;
    for (Canvas* canvas : FindCanvases(scene)) {
        CanvasElement top;
        top.order = canvas->SortOrder();
        Flatten(canvas->GetNode(), *canvas, top, elements);
    }
    // The sort has to be stable: equal orders keep tree order, which puts children over their
    // parents and later siblings over earlier ones.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const CanvasElement& a, const CanvasElement& b) { return a.order < b.order; });
    return elements;
}

std::vector<CanvasHit> RaycastElements(const std::vector<CanvasElement>& elements, glm::vec2 window,
                                       bool firstOnly) {
    std::vector<CanvasHit> hits;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts)
            continue;
        const glm::vec2 point = it->canvas->WindowToCanvas(window);
        if (it->clip && !it->clip->Contains(point))
            continue;
        if (!it->rect->ContainsCanvasPoint(point))
            continue;
        for (Graphic* graphic : it->rect->GetParts().graphics) {
            if (!graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget())
                continue;
            hits.push_back({it->node, graphic, point});
            if (firstOnly)
                return hits;
            // One hit per element is enough, however many graphics its node has.
            break;
        }
    }
    return hits;
}

}  // namespace quorvane
