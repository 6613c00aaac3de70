/*
 * Draws a line through points held in the rectangle's own units by converting them to canvas space
 * and adding a single strip to the draw list.
 */
#include "engine/widgets/polyline.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/line_renderer.h"
#include "engine/widgets/rect_transform.h"

#include <glm/geometric.hpp>

#include <vector>

namespace quorvane {

void Polyline::Draw(CanvasDrawContext& context, const RectTransform& rect) {
    if (_points.size() < 2)
        return;
    std::vector<glm::vec2> points;
    points.reserve(_points.size());
    for (const glm::vec2& point : _points)
        points.push_back(rect.LocalToCanvas(point));
    // The thickness is in the rectangle's own units; the strip is drawn in the canvas's.
    const float scale = glm::length(rect.LocalToCanvas({1, 0}) - rect.LocalToCanvas({0, 0}));
    Color color = _color;
    color.a *= context.alpha;
    StripStyle style;
    // The scale is measured along the local x axis only: at scale 2, a thickness of 3 becomes 6,
    // whatever the scale along y.
    style.startWidth = style.endWidth = _thickness * scale;
    style.startColor = style.endColor = color;
    style.loop = _closed;
    AddStrip(context.list, points, style);
}

}  // namespace quorvane
