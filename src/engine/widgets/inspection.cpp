/*
 * Lists what can be seen in a scene, with names, texts, window rectangles and whether a tap at the
 * centre would get through. World targets come first, then canvas elements, and both are hit
 * tested against the one list of elements collected at the start. FindVisibleNode then searches
 * the result by name.
 */
#include "engine/widgets/inspection.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_elements.h"
#include "engine/widgets/pointer_handler.h"
#include "engine/widgets/text.h"
#include "engine/widgets/world_anchor.h"

#include <functional>

namespace quorvane {
namespace {

std::string PathBelow(const Node& node, const Node& root) {
    std::string path = node.Name();
    // The root's own name is left out. If `root` is not above the node, the path runs from the top
    // of the tree.
    for (const Node* up = node.Parent(); up != nullptr && up != &root; up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

bool IsWithin(const Node* node, const Node& ancestor) {
    for (; node != nullptr; node = node->Parent())
        if (node == &ancestor)
            return true;
    return false;
}

// The control a press on `node` would reach, and whether it would take it now.
bool ReachesLiveControl(Node* node) {
    // The nearest enabled handler for clicks or presses decides alone: a control that is not
    // interactable answers false even inside a panel that would take the press.
    for (; node != nullptr; node = node->Parent())
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            auto* handler = dynamic_cast<PointerHandler*>(&node->ComponentAt(i));
            if (handler == nullptr || !handler->IsActiveAndEnabled())
                continue;
            if (!Has(handler->Accepts(), PointerKind::Click) && !Has(handler->Accepts(), PointerKind::Down))
                continue;
            const auto* selectable = dynamic_cast<Selectable*>(handler);
            return selectable == nullptr || selectable->IsInteractable();
        }
    return false;
}

template <class T>
T* LiveComponent(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* found = dynamic_cast<T*>(&node.ComponentAt(i)); found && found->IsActiveAndEnabled())
            return found;
    return nullptr;
}

void AddWorldTargets(const Node& node, const std::vector<CanvasElement>& elements,
                     std::vector<VisibleNode>& out) {
    // Returning here skips the whole subtree; what lies under a canvas is listed from the
    // collected elements instead.
    if (!node.IsActiveInHierarchy() || node.IsDestroyPending() || node.GetComponent<Canvas>() != nullptr)
        return;
    if (const auto* target = LiveComponent<WorldTarget>(node))
        if (const auto rect = target->WindowRect()) {
            const glm::vec2 center{rect->x + rect->z * 0.5f, rect->y + rect->w * 0.5f};
            out.push_back({node.Path(), "", *rect, RaycastElements(elements, center, true).empty()});
        }
    node.ForEachChild([&](const Node& child) { AddWorldTargets(child, elements, out); });
}

}  // namespace

std::vector<VisibleNode> ListVisibleNodes(const Scene& scene, glm::vec2 windowSize) {
    const std::vector<CanvasElement> elements = CollectElements(scene, windowSize);
    std::vector<VisibleNode> nodes;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        AddWorldTargets(scene.Root(i), elements, nodes);

    for (const CanvasElement& element : elements) {
        const Node& node = *element.node;
        if (element.alpha <= 0 || &node == &element.canvas->GetNode())
            continue;
        const Text* text = LiveComponent<Text>(node);
        const bool control = LiveComponent<Selectable>(node) != nullptr;
        std::string plain = text ? text->PlainText() : std::string();
        // Pictures with neither text nor a control are left out.
        if (plain.empty() && !control)
            continue;

        Rect bounds = element.rect->CanvasBounds();
        // Only the part inside the clip is reported, so the centre tested below lies in view. An
        // element scrolled right out ends up with max below min and is dropped.
        if (element.clip)
            bounds = {glm::max(bounds.min, element.clip->min), glm::min(bounds.max, element.clip->max)};
        if (bounds.max.x <= bounds.min.x || bounds.max.y <= bounds.min.y)
            continue;
        // Canvas y grows upwards and window y downwards, so the top left corner takes the largest
        // canvas y.
        const glm::vec2 topLeft = element.canvas->CanvasToWindow({bounds.min.x, bounds.max.y});
        const glm::vec2 bottomRight = element.canvas->CanvasToWindow({bounds.max.x, bounds.min.y});

        VisibleNode visible;
        visible.name = PathBelow(node, element.canvas->GetNode());
        visible.text = std::move(plain);
        visible.rect = {topLeft, bottomRight - topLeft};
        const glm::vec2 center = (topLeft + bottomRight) * 0.5f;
        const auto hits = RaycastElements(elements, center, true);
        // The topmost hit may be the node or something inside it, such as a button's label;
        // anything else over the centre makes it not tappable.
        visible.tappable = !hits.empty() && IsWithin(hits.front().node, node) && element.interactable &&
                           ReachesLiveControl(hits.front().node);
        nodes.push_back(std::move(visible));
    }
    return nodes;
}

const VisibleNode* FindVisibleNode(const std::vector<VisibleNode>& nodes, std::string_view name) {
    // Searched from the end, so the later of two matches wins. A name matches a whole path or its
    // tail after a slash: "ok" finds "dialog/ok" but not "dialog/book". The pointer returned is
    // into `nodes`.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const std::string_view path = it->name;
        if (path == name)
            return &*it;
        if (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/')
            return &*it;
    }
    return nullptr;
}

}  // namespace quorvane
