// Whether two shapes touch: one case for each pair of kinds.

#include "engine/physics/shape_math.h"
#include "engine/physics/shapes.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

using namespace shape_math;

// Compared with squared lengths, so a segment shorter than about 1e-6 is treated as a point.
constexpr float kTiny = 1e-12f;

// Finds the closest points p1 + d1 * s and p2 + d2 * t, with s and t held to [0, 1], and returns
// the squared distance between them. Segments that have shrunk to points are handled apart, since
// a or e would otherwise be a divisor near zero.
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
            // Parallel segments give a zero denominator and have no single closest pair, so s
            // starts at 0 and t follows from it.
            s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves the segment it is pinned to that end and s is worked out again for the
            // end point. For (0,0,0)-(4,0,0) against (1,1,0)-(1,3,0), t comes out as -0.5 and
            // becomes 0, s is 4/16 = 0.25, and the squared distance is 1.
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

float SegmentBoxDistance2(const glm::vec3& a, const glm::vec3& b, const Box& box) {
    const glm::vec3 localA = ToBoxSpace(box, a);
    const glm::vec3 localB = ToBoxSpace(box, b);
    // The direction is the whole segment, not a unit vector, so a limit of 1 stops the test at b.
    // A segment that enters the box needs no search.
    if (LocalSlabs(box.halfExtents, localA, localB - localA, 1.0f))
        return 0;
    // The distance to a convex set along a segment is convex: a golden-section search finds its least.
    auto distance2 = [&](float t) {
        return LocalBoxDistance2(box.halfExtents, localA + (localB - localA) * t);
    };
    // The square of this ratio is about one minus the ratio, so after each cut one of the two old
    // probes falls where a new one is needed, and each pass measures only one new point. The first
    // probes are at about 0.382 and 0.618; 32 passes shrink the range to about 2e-7.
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
    // The probes approach the ends without landing on them, so both ends are measured too.
    return std::min({distance2(0.0f), distance2(1.0f), leftValue, rightValue});
}

// Separating axes of two oriented boxes.

bool BoxesOverlap(const Box& first, const Box& second) {
    // Edges that are almost parallel have a cross product near zero, where rounding alone could
    // seem to separate the boxes. This margin widens the reaches a little, so such an axis does
    // not report a false gap.
    constexpr float kParallel = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(first.axes[i], second.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallel;
        }
    // The offset between centres is in the first box's space, where that box's reach along axis i
    // is simply a[i].
    const glm::vec3 t = ToBoxSpace(first, second.center);
    const glm::vec3& a = first.halfExtents;
    const glm::vec3& b = second.halfExtents;
    // The first box's face axes: aligned boxes with half extents of 1 and centres 2.5 apart on one
    // axis are separate, as 2.5 exceeds a reach of about 2.
    for (int i = 0; i < 3; ++i) {
        const float rb = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        if (std::abs(t[i]) > a[i] + rb)
            return false;
    }
    // The second box's face axes, with the offset projected onto each through r.
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + b[j])
            return false;
    }
    // The nine cross products of an edge from each box catch boxes that pass edge to edge, which
    // the six face axes can miss. These axes are not unit length, but both sides of the comparison
    // scale alike.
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

}  // namespace

// Touching counts as overlapping: spheres of radius 0.5 with centres 1 apart meet. Distances stay
// squared throughout, which avoids square roots. The swap happens at most once, since the swapped
// pair is already in order.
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
    // The ordering leaves only box against box here, so both gets hold a Box.
    return BoxesOverlap(std::get<Box>(first), std::get<Box>(second));
}

}  // namespace quorvane
