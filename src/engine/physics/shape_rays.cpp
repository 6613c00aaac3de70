// Where rays first meet shapes.

#include "engine/physics/shape_math.h"
#include "engine/physics/shapes.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

using namespace shape_math;

// Solves t² + 2bt + c = 0 for the distance t, which holds only for a unit direction. The exit is
// written only on a hit and is clipped to maxT.
std::optional<float> RaySphere(const glm::vec3& center, float radius, const glm::vec3& origin,
                               const glm::vec3& direction, float maxT, float* exit = nullptr) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    // The start is outside and the ray heads away, so both roots are negative; without this test
    // the clamp below would report a hit at 0.
    if (c > 0 && b > 0)
        return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    const float root = std::sqrt(discriminant);
    // A start inside has a negative near root, which becomes 0. With radius 1 and the centre 5
    // ahead, b = -5 and c = 24, so t = 4 and the exit is 6.
    const float t = std::max(0.0f, -b - root);
    if (t > maxT)
        return std::nullopt;
    if (exit)
        *exit = std::min(maxT, -b + root);
    return t;
}

// A ray against a capsule: inside its bounding sphere the distance to the segment is convex along the
// ray, so its least value says whether the ray meets it and a bisection before that finds where.

std::optional<float> RayCapsule(const Capsule& capsule, const glm::vec3& origin, const glm::vec3& direction,
                                float maxT) {
    const glm::vec3 middle = (capsule.a + capsule.b) * 0.5f;
    const float reach = glm::length(capsule.b - capsule.a) * 0.5f + capsule.radius;
    float leave = 0;
    // This sphere encloses the caps too, so the capsule can only be met between enter and leave.
    const std::optional<float> enter = RaySphere(middle, reach, origin, direction, maxT, &leave);
    if (!enter)
        return std::nullopt;
    const float radius2 = capsule.radius * capsule.radius;
    auto distance2 = [&](float t) {
        return PointSegmentDistance2(origin + direction * t, capsule.a, capsule.b);
    };
    if (distance2(*enter) <= radius2)
        return *enter;
    // Golden-section search: each pass keeps 0.618 of the interval, so 40 passes shrink it to
    // about 4e-9 of its length. Convexity is what allows an end to be dropped after comparing two
    // inner points.
    constexpr float kRatio = 0.618034f;
    float low = *enter;
    float high = leave;
    for (int i = 0; i < 40; ++i) {
        const float left = high - kRatio * (high - low);
        const float right = low + kRatio * (high - low);
        if (distance2(left) <= distance2(right)) {
            high = right;
        } else {
            low = left;
        }
    }
    float closest = (low + high) * 0.5f;
    if (distance2(closest) > radius2)
        return std::nullopt;
    // The distance falls all the way from outside to closest, so there is one crossing between
    // them. closest stays within the radius at each halving, so the returned point touches the
    // capsule.
    float outside = *enter;
    for (int i = 0; i < 40; ++i) {
        const float middleT = (outside + closest) * 0.5f;
        (distance2(middleT) <= radius2 ? closest : outside) = middleT;
    }
    return closest;
}

}  // namespace

std::optional<float> Raycast(const Shape& shape, const Ray& ray, float maxDistance) {
    const float length = glm::length(ray.direction);
    if (length <= 0 || maxDistance < 0)
        return std::nullopt;
    // With a unit direction, t is world distance whatever length the caller's direction has.
    const glm::vec3 direction = ray.direction / length;
    if (const auto* sphere = std::get_if<Sphere>(&shape))
        return RaySphere(sphere->center, sphere->radius, ray.origin, direction, maxDistance);
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return RayCapsule(*capsule, ray.origin, direction, maxDistance);
    // The box's axes are orthonormal, so turning the ray into box space leaves distances along it
    // unchanged.
    const Box& box = std::get<Box>(shape);
    return LocalSlabs(box.halfExtents, ToBoxSpace(box, ray.origin), glm::transpose(box.axes) * direction,
                      maxDistance);
}

}  // namespace quorvane
