/*
 * Walks the scene's node trees, collects the drawables in sight, sorts them and has each draw
 * itself into a new pass. Collect fills _entries and _culled for Build, which resets them first;
 * the raw pointers in _entries are meant for use within that one call.
 */
#include "engine/gfx/frame_builder.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace quorvane {
namespace {

bool Overlaps(const ClipRect& a, const ClipRect& b) {
    // Rectangles that only touch count as overlapping.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void FrameBuilder::Collect(const Node& node, const ClipRect& view) {
    // Returning here leaves out the node's whole subtree as well.
    if (!node.IsActiveInHierarchy() || node.IsDestroyPending())
        return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* drawable = dynamic_cast<Drawable*>(&node.ComponentAt(i));
        if (drawable == nullptr || !drawable->IsActiveAndEnabled())
            continue;
        // A drawable without bounds is kept, wherever it is.
        if (const auto bounds = drawable->Bounds(); bounds && !Overlaps(*bounds, view)) {
            ++_culled;
            continue;
        }
        _entries.push_back(
            {drawable->SortingOrder(), node.WorldPosition().z, drawable->CreationIndex(), drawable});
    }
    node.ForEachChild([&](const Node& child) { Collect(child, view); });
}

void FrameBuilder::Build(const Scene& scene, const Camera& camera, DrawList& list) {
    _entries.clear();
    _drawn = _culled = 0;
    const ClipRect view = camera.ViewBounds();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        Collect(scene.Root(i), view);
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.depth != b.depth)
            return a.depth > b.depth;
        // Creation indices differ between drawables, so no two entries tie and the unstable
        // std::sort still gives one fixed order.
        return a.creation < b.creation;
    });
    DrawPass pass;
    pass.projection = camera.Projection();
    pass.clearColor = camera.Background();
    // Must come before the drawing, as batches record the latest pass and the clips are reset
    // here.
    list.BeginPass(pass);
    DrawContext context{list, _sprites, view};
    for (const Entry& entry : _entries)
        entry.drawable->Draw(context);
    _drawn = _entries.size();
}

}  // namespace quorvane
