/*
 * Turns a list of 2D points into a ribbon of triangles, two vertices per point, offset to either
 * side along the join's direction. Both Draw methods flatten their points to world x and z, put
 * the node's tint on the colours and hand over to AddStrip. The trail gathers its points in
 * LateUpdate, which ages, expires and appends them, so Draw shows the path as of the last
 * LateUpdate.
 */
#include "engine/gfx/line_renderer.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// The unit perpendicular, a quarter turn anticlockwise: a segment along (1, 0) gives (0, 1).
// Coincident points give zero, which AddStrip reads as "no direction here".
glm::vec2 Normal(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    return length > 1e-6f ? glm::vec2(-d.y, d.x) / length : glm::vec2(0.0f);
}

}  // namespace

void AddStrip(DrawList& list, const std::vector<glm::vec2>& points, const StripStyle& style,
              const Effects& effects, TextureId texture) {
    const std::size_t count = points.size();
    if (count < 2)
        return;
    const glm::vec4 packed{effects.flash, effects.saturation, effects.white, effects.dissolve};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(count * 2 + 2);
    // A loop visits its first point twice, at t = 0 and t = 1, to close the ribbon: 4 points give
    // last = 4 and five vertex pairs, against last = 3 and four pairs when open.
    const std::size_t last = style.loop ? count : count - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const std::size_t at = i % count;
        const float t = static_cast<float>(i) / static_cast<float>(last);
        glm::vec2 before =
            i > 0 || style.loop ? Normal(points[(at + count - 1) % count], points[at]) : glm::vec2(0);
        glm::vec2 after =
            i < last || style.loop ? Normal(points[at], points[(at + 1) % count]) : glm::vec2(0);
        // An open end or a repeated point has no normal on one side, so it borrows the other
        // side's and the ribbon is cut square there.
        if (before == glm::vec2(0))
            before = after;
        if (after == glm::vec2(0))
            after = before;
        glm::vec2 miter = before + after;
        const float length = glm::length(miter);
        // When the line doubles straight back the two normals cancel, and normalising their sum
        // would divide by zero.
        miter = length > 1e-6f ? miter / length : before;
        // The miter grows as 1 / cos of half the turn; beyond twice the width it is cut back.
        const float cosine = std::max(glm::dot(miter, before), 0.5f);
        // Dividing by the cosine keeps the width constant through a bend: a right-angle turn has
        // cosine 0.707, so a width of 0.1 puts each vertex about 0.071 from the point instead of
        // 0.05.
        const float half = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * t) / cosine;
        const std::uint32_t rgba = Lerp(style.startColor, style.endColor, t).ToRgba8();
        vertices.push_back(
            {points[at] + miter * half, {t, 0}, rgba, packed, DissolveLocal({t, 0}, effects.dissolveCenter)});
        vertices.push_back(
            {points[at] - miter * half, {t, 1}, rgba, packed, DissolveLocal({t, 1}, effects.dissolveCenter)});
    }
    // Pair i owns vertices 2i and 2i + 1, and each pair but the last makes two triangles with the
    // next one.
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(vertices.size() / 2); ++i)
        for (std::uint32_t index : {0u, 1u, 3u, 0u, 3u, 2u})
            indices.push_back(2 * i + index);
    list.AddTriangles(texture, vertices, indices);
}

void LineRenderer::Draw(DrawContext& context) {
    std::vector<glm::vec2> flat;
    flat.reserve(_points.size());
    const glm::mat4& world = GetNode().WorldMatrix();
    for (const glm::vec3& point : _points) {
        const glm::vec3 at = _worldSpace ? point : glm::vec3(world * glm::vec4(point, 1.0f));
        flat.emplace_back(at.x, at.z);
    }
    StripStyle style = _style;
    style.startColor = style.startColor * Tint();
    style.endColor = style.endColor * Tint();
    AddStrip(context.list, flat, style, GetEffects());
}

void TrailRenderer::LateUpdate(float deltaTime) {
    for (Point& point : _points)
        point.age += deltaTime;
    // Expiry comes before the emitting check, so a trail that has stopped emitting still fades
    // away.
    std::erase_if(_points, [&](const Point& point) { return point.age >= _time; });
    if (!_emitting)
        return;
    const glm::vec3 at = GetNode().WorldPosition();
    const glm::vec2 head{at.x, at.z};
    // Distance is measured from the last stored point, not from the last frame, so slow movement
    // adds up until it earns a point.
    if (_points.empty() || glm::distance(_points.back().position, head) >= _minDistance)
        _points.push_back({head, 0.0f});
}

void TrailRenderer::Draw(DrawContext& context) {
    if (_points.size() < 2)
        return;
    // The newest point is the head: the strip runs from the tail's end style to the head's start style.
    std::vector<glm::vec2> flat;
    flat.reserve(_points.size());
    for (const Point& point : _points)
        flat.push_back(point.position);
    StripStyle style;
    style.startWidth = _style.endWidth;
    style.endWidth = _style.startWidth;
    // The tail colour follows the oldest point's real age: at 0.15 s of a 0.3 s life it is halfway
    // to the end colour, so a young trail does not begin fully faded.
    const float oldest = std::clamp(_points.front().age / std::max(_time, 1e-6f), 0.0f, 1.0f);
    style.startColor = Lerp(_style.startColor, _style.endColor, oldest) * Tint();
    style.endColor = _style.startColor * Tint();
    AddStrip(context.list, flat, style, GetEffects());
}

}  // namespace quorvane
