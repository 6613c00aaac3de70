/*
 * Measures shapes in world space and holds the distance and slab helpers that the ray tests share.
 * Each function on a Shape tries the sphere, then the capsule, and takes what is left as a box, so
 * a new alternative in the variant needs a branch in each of them. Contains rests on DistanceTo,
 * which in turn rests on the squared-distance helpers.
 */
#include "engine/physics/shapes.h"

#include "engine/physics/shape_math.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace shape_math {
namespace {

// Compared with a squared length, so it stands for a segment about 1e-6 long.
constexpr float kTiny = 1e-12f;

// How far along the segment the nearest point lies, from 0 at a to 1 at b. A segment of almost no
// length counts as the point a, which avoids dividing by zero.
float SegmentParameter(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    return length2 <= kTiny ? 0.0f : std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f);
}

}  // namespace

// Left squared so that a caller can compare it with a squared radius and skip the root.
float PointSegmentDistance2(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 offset = point - (a + (b - a) * SegmentParameter(point, a, b));
    return glm::dot(offset, offset);
}

// The transpose undoes the rotation only because the axes are orthonormal.
glm::vec3 ToBoxSpace(const Box& box, const glm::vec3& point) {
    return glm::transpose(box.axes) * (point - box.center);
}

float LocalBoxDistance2(const glm::vec3& half, const glm::vec3& local) {
    // Only the excess past each face counts, so a point inside gives 0. With half extents of 1,
    // the point (3, 0.5, -2) gives (2, 0, 1) and a squared distance of 5.
    const glm::vec3 outside = glm::max(glm::abs(local) - half, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

// Where the ray, in box space, enters the box, clipped to [0, maxT]; nothing when it misses.

std::optional<float> LocalSlabs(const glm::vec3& half, const glm::vec3& origin, const glm::vec3& direction,
                                float maxT) {
    float enter = 0;
    float leave = maxT;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing could give infinity or
        // NaN; it misses unless it already runs between them.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the positive face first.
        if (near > far)
            std::swap(near, far);
        // The ray is inside the box only while it is between all three pairs of faces. From x = -3
        // towards +x with half extents of 1, the x pair gives 2 to 4, so enter becomes 2.
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

}  // namespace shape_math

using namespace shape_math;

glm::vec3 CenterOf(const Shape& shape) {
    if (const auto* sphere = std::get_if<Sphere>(&shape))
        return sphere->center;
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return (capsule->a + capsule->b) * 0.5f;
    return std::get<Box>(shape).center;
}

Aabb BoundsOf(const Shape& shape) {
    if (const auto* sphere = std::get_if<Sphere>(&shape))
        return {sphere->center - sphere->radius, sphere->center + sphere->radius};
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return {glm::min(capsule->a, capsule->b) - capsule->radius,
                glm::max(capsule->a, capsule->b) + capsule->radius};
    const Box& box = std::get<Box>(shape);
    // Each box axis adds its reach along each world axis. A box with half extents of 1 turned 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 along x and z.
    glm::vec3 extent(0.0f);
    for (int axis = 0; axis < 3; ++axis)
        extent += glm::abs(box.axes[axis]) * box.halfExtents[axis];
    return {box.center - extent, box.center + extent};
}

Shape Translated(const Shape& shape, const glm::vec3& offset) {
    Shape moved = shape;
    if (auto* sphere = std::get_if<Sphere>(&moved)) {
        sphere->center += offset;
    } else if (auto* capsule = std::get_if<Capsule>(&moved)) {
        capsule->a += offset;
        capsule->b += offset;
    } else {
        std::get<Box>(moved).center += offset;
    }
    return moved;
}

float ThicknessOf(const Shape& shape) {
    if (const auto* sphere = std::get_if<Sphere>(&shape))
        return sphere->radius;
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return capsule->radius;
    const glm::vec3& half = std::get<Box>(shape).halfExtents;
    return std::min({half.x, half.y, half.z});
}

float DistanceTo(const Shape& shape, const glm::vec3& point) {
    if (const auto* sphere = std::get_if<Sphere>(&shape))
        return std::max(0.0f, glm::length(point - sphere->center) - sphere->radius);
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return std::max(0.0f,
                        std::sqrt(PointSegmentDistance2(point, capsule->a, capsule->b)) - capsule->radius);
    const Box& box = std::get<Box>(shape);
    return std::sqrt(LocalBoxDistance2(box.halfExtents, ToBoxSpace(box, point)));
}

// The surface counts as inside, since DistanceTo clamps to 0 there and within.
bool Contains(const Shape& shape, const glm::vec3& point) {
    return DistanceTo(shape, point) <= 0;
}

}  // namespace quorvane
