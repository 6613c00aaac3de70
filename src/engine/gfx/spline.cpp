/*
 * Evaluates a closed curve by finding the span that t falls in and blending its two end points
 * with one neighbour on each side. SampleWorld walks t once round and moves each result through
 * the node's matrix.
 */
#include "engine/gfx/spline.h"

#include "engine/scene/node.h"

#include <cmath>

namespace quorvane {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 ClosedSpline::Evaluate(float t) const {
    const int count = static_cast<int>(_points.size());
    if (count == 0)
        return glm::vec3(0.0f);
    if (count == 1)
        return _points[0];
    // Any t wraps into one round, negatives too: -0.25 becomes 0.75.
    const float wrapped = t - std::floor(t);
    const float position = wrapped * static_cast<float>(count);
    // With 4 points, t = 0.625 gives position 2.5: span 2, halfway from point 2 to point 3. The
    // clamp covers rounding that lands exactly on count.
    const int span = std::min(static_cast<int>(position), count - 1);
    // The second modulo handles the negative remainder: index -1 of 4 points becomes 3.
    const auto at = [&](int i) { return _points[static_cast<std::size_t>(((i % count) + count) % count)]; };
    return CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2),
                      position - static_cast<float>(span));
}

std::vector<glm::vec3> ClosedSpline::SampleWorld(int count) const {
    std::vector<glm::vec3> samples;
    samples.reserve(static_cast<std::size_t>(std::max(count, 0)));
    const glm::mat4& world = GetNode().WorldMatrix();
    // Stops short of t = 1, so the first point is not repeated at the end.
    for (int i = 0; i < count; ++i)
        samples.emplace_back(world *
                             glm::vec4(Evaluate(static_cast<float>(i) / static_cast<float>(count)), 1.0f));
    return samples;
}

}  // namespace quorvane
