/*
 * Lays out and flattens the scene's canvases, then walks the elements in order, letting each
 * enabled graphic write itself into the draw list. One context is shared by all the graphics, with
 * its alpha set anew for each element that has any.
 */
#include "engine/widgets/draw_canvases.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_elements.h"
#include "engine/widgets/graphic.h"

namespace quorvane {

void DrawCanvases(const Scene& scene, DrawList& list, glm::vec2 windowSize) {
    const std::vector<CanvasElement> elements = CollectElements(scene, windowSize);
    if (elements.empty())
        return;
    CanvasDrawContext context{list, scene.Service<SpriteLibrary>(), scene.Service<TextEngine>()};

    // Canvases share a pass unless their safe areas give them different scales.
    const Canvas* passCanvas = nullptr;
    // No canvas projection equals the zero matrix, so the first visible element always opens a
    // pass.
    glm::mat4 projection(0.0f);
    for (const CanvasElement& element : elements) {
        // Skipping just this element is enough, since descendants multiply the same zero into
        // their own alpha.
        if (element.alpha <= 0)
            continue;
        if (element.canvas != passCanvas) {
            passCanvas = element.canvas;
            if (const glm::mat4 wanted = passCanvas->Projection(); wanted != projection) {
                projection = wanted;
                list.BeginPass({projection});
            }
        }
        const auto& graphics = element.rect->GetParts().graphics;  // shadows first
        if (graphics.empty())
            continue;
        context.alpha = element.alpha;
        for (Graphic* graphic : graphics) {
            if (!graphic->IsActiveAndEnabled())
                continue;
            // Decided per graphic, as one node may hold both maskable and unmaskable ones; each
            // push is popped right after the draw.
            const bool clipped = element.clip && graphic->IsMaskable();
            if (clipped)
                list.PushClip({element.clip->min, element.clip->max});
            graphic->Draw(context, *element.rect);
            if (clipped)
                list.PopClip();
        }
    }
}

}  // namespace quorvane
