#include "engine/widgets/polyline.h"

#include "engine/gfx/draw_list.h"
#include "engine/widgets/rect_transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {
namespace {

glm::vec2 NormalOf(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    return length > 1e-6f ? glm::vec2(-d.y, d.x) / length : glm::vec2(0.0f);
}

}  // namespace

void Polyline::Draw(CanvasDrawContext& context, const RectTransform& rect) {
    const std::size_t n = _points.size();
    if (n < 2)
        return;
    Color color = _color;
    color.a *= context.alpha;
    const std::uint32_t rgba = color.ToRgba8();
    const float half = _thickness * 0.5f;
    const std::size_t count = _closed ? n + 1 : n;  // a closed line repeats its first point
    const auto point = [&](std::size_t i) { return _points[i % n]; };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < count; ++i) {
        const bool hasPrevious = i > 0 || _closed;
        const bool hasNext = i + 1 < count || _closed;
        const glm::vec2 p = point(i);
        const glm::vec2 before = hasPrevious ? NormalOf(point(i + n - 1), p) : glm::vec2(0.0f);
        const glm::vec2 after = hasNext ? NormalOf(p, point(i + 1)) : glm::vec2(0.0f);
        glm::vec2 miter = before + after;
        const float length = glm::length(miter);
        miter = length > 1e-6f ? miter / length : (hasNext ? after : before);
        // The miter grows as the corner sharpens; capped so that spikes stay short.
        const float facing = glm::dot(miter, hasNext ? after : before);
        const float extent = half / std::max(facing, 0.25f);
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        for (float side : {-1.0f, 1.0f})
            vertices.push_back({rect.LocalToCanvas(p + miter * extent * side),
                                {along, side < 0 ? 0.0f : 1.0f},
                                rgba,
                                glm::vec4(0, 1, 0, 0),
                                {along, side < 0 ? 0.0f : 1.0f}});
        if (i > 0) {
            const auto base = static_cast<std::uint32_t>(2 * (i - 1));
            indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
        }
    }
    context.list.AddTriangles(0, vertices, indices);
}

}  // namespace quorvane
