#include "engine/physics/shapes.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float kTiny = 1e-12f;

float SegmentParameter(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    return length2 <= kTiny ? 0.0f : std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f);
}

float PointSegmentDistance2(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 offset = point - (a + (b - a) * SegmentParameter(point, a, b));
    return glm::dot(offset, offset);
}

float SegmentSegmentDistance2(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                              const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= kTiny && e <= kTiny)
        return glm::dot(r, r);
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 offset = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(offset, offset);
}

glm::vec3 ToBoxSpace(const Box& box, const glm::vec3& point) {
    return glm::transpose(box.axes) * (point - box.center);
}

float LocalBoxDistance2(const glm::vec3& half, const glm::vec3& local) {
    const glm::vec3 outside = glm::max(glm::abs(local) - half, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

// Where the ray, in box space, enters the box, clipped to [0, maxT]; nothing when it misses.
std::optional<float> LocalSlabs(const glm::vec3& half, const glm::vec3& origin, const glm::vec3& direction,
                                float maxT) {
    float enter = 0;
    float leave = maxT;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

float SegmentBoxDistance2(const glm::vec3& a, const glm::vec3& b, const Box& box) {
    const glm::vec3 localA = ToBoxSpace(box, a);
    const glm::vec3 localB = ToBoxSpace(box, b);
    if (LocalSlabs(box.halfExtents, localA, localB - localA, 1.0f))
        return 0;
    // The distance to a convex set along a segment is convex: a golden-section search finds its least.
    auto distance2 = [&](float t) {
        return LocalBoxDistance2(box.halfExtents, localA + (localB - localA) * t);
    };
    constexpr float kRatio = 0.618034f;
    float low = 0;
    float high = 1;
    float left = high - kRatio * (high - low);
    float right = low + kRatio * (high - low);
    float leftValue = distance2(left);
    float rightValue = distance2(right);
    for (int i = 0; i < 32; ++i) {
        if (leftValue <= rightValue) {
            high = right;
            right = left;
            rightValue = leftValue;
            left = high - kRatio * (high - low);
            leftValue = distance2(left);
        } else {
            low = left;
            left = right;
            leftValue = rightValue;
            right = low + kRatio * (high - low);
            rightValue = distance2(right);
        }
    }
    return std::min({distance2(0.0f), distance2(1.0f), leftValue, rightValue});
}

// Separating axes of two oriented boxes.
bool BoxesOverlap(const Box& first, const Box& second) {
    constexpr float kParallel = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(first.axes[i], second.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallel;
        }
    const glm::vec3 t = ToBoxSpace(first, second.center);
    const glm::vec3& a = first.halfExtents;
    const glm::vec3& b = second.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rb = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        if (std::abs(t[i]) > a[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + b[j])
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb)
                return false;
        }
    }
    return true;
}

std::optional<float> RaySphere(const glm::vec3& center, float radius, const glm::vec3& origin,
                               const glm::vec3& direction, float maxT, float* exit = nullptr) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c > 0 && b > 0)
        return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    const float root = std::sqrt(discriminant);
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
    const std::optional<float> enter = RaySphere(middle, reach, origin, direction, maxT, &leave);
    if (!enter)
        return std::nullopt;
    const float radius2 = capsule.radius * capsule.radius;
    auto distance2 = [&](float t) {
        return PointSegmentDistance2(origin + direction * t, capsule.a, capsule.b);
    };
    if (distance2(*enter) <= radius2)
        return *enter;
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
    float outside = *enter;
    for (int i = 0; i < 40; ++i) {
        const float middleT = (outside + closest) * 0.5f;
        (distance2(middleT) <= radius2 ? closest : outside) = middleT;
    }
    return closest;
}

}  // namespace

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

bool Contains(const Shape& shape, const glm::vec3& point) {
    return DistanceTo(shape, point) <= 0;
}

bool Overlaps(const Shape& first, const Shape& second) {
    // Order the pair so that each combination has one case: sphere before capsule before box.
    if (first.index() > second.index())
        return Overlaps(second, first);
    if (const auto* sphere = std::get_if<Sphere>(&first)) {
        if (const auto* other = std::get_if<Sphere>(&second)) {
            const glm::vec3 offset = other->center - sphere->center;
            const float reach = sphere->radius + other->radius;
            return glm::dot(offset, offset) <= reach * reach;
        }
        if (const auto* capsule = std::get_if<Capsule>(&second)) {
            const float reach = sphere->radius + capsule->radius;
            return PointSegmentDistance2(sphere->center, capsule->a, capsule->b) <= reach * reach;
        }
        const Box& box = std::get<Box>(second);
        return LocalBoxDistance2(box.halfExtents, ToBoxSpace(box, sphere->center)) <=
               sphere->radius * sphere->radius;
    }
    if (const auto* capsule = std::get_if<Capsule>(&first)) {
        if (const auto* other = std::get_if<Capsule>(&second)) {
            const float reach = capsule->radius + other->radius;
            return SegmentSegmentDistance2(capsule->a, capsule->b, other->a, other->b) <= reach * reach;
        }
        return SegmentBoxDistance2(capsule->a, capsule->b, std::get<Box>(second)) <=
               capsule->radius * capsule->radius;
    }
    return BoxesOverlap(std::get<Box>(first), std::get<Box>(second));
}

std::optional<float> Raycast(const Shape& shape, const Ray& ray, float maxDistance) {
    const float length = glm::length(ray.direction);
    if (length <= 0 || maxDistance < 0)
        return std::nullopt;
    const glm::vec3 direction = ray.direction / length;
    if (const auto* sphere = std::get_if<Sphere>(&shape))
        return RaySphere(sphere->center, sphere->radius, ray.origin, direction, maxDistance);
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return RayCapsule(*capsule, ray.origin, direction, maxDistance);
    const Box& box = std::get<Box>(shape);
    return LocalSlabs(box.halfExtents, ToBoxSpace(box, ray.origin), glm::transpose(box.axes) * direction,
                      maxDistance);
}

}  // namespace quorvane
