/*
 * Draws a soft shadow by stacking offset copies of the node's image shape, or of a plain quad when
 * it has no image, widest first.
 */
#include "engine/widgets/shadow.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace quorvane {

Shadow::Shadow(Color color, glm::vec2 offset, float softness) : _offset(offset), _softness(softness) {
    _color = color;
    _raycastTarget = false;
}

void Shadow::Draw(CanvasDrawContext& context, const RectTransform& rect) {
    Image* image = GetNode().GetComponent<Image>();
    const Rect base = rect.LocalRect();
    // Stacked layers: the inner ones overlap most, so the edge fades outwards.
    Color layer = _color;
    layer.a = _color.a * context.alpha / kLayers;
    for (int i = kLayers - 1; i >= 0; --i) {
        // A softness of 16 gives growths of 8, 4, 0 and -4, so the fade straddles the offset
        // rectangle's edge.
        const float grow = _softness * static_cast<float>(i + 1) / kLayers - _softness * 0.5f;
        const Rect area{base.min + _offset - glm::vec2(grow), base.max + _offset + glm::vec2(grow)};
        if (image != nullptr)
            image->DrawShape(context, rect, area, layer);
        else
            AddLocalQuad(context, rect, area, 0, {{0, 0}, {1, 1}}, layer);
    }
}

}  // namespace quorvane
