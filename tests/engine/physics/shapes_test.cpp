/*
 * Checks the geometry beneath the colliders: overlap, ray casts, distance and containment on plain
 * shape values, with no scene or world. Tables of cases drive the overlap and ray tests, and many
 * of their numbers sit close to the border between hit and miss, so that a small error in a
 * formula flips the result. Boxes here are given by half sizes and a rotation matrix.
 */
#include "engine/physics/shapes.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace quorvane {
namespace {

Box TurnedBox(const glm::vec3& center, const glm::vec3& half, float yawDegrees) {
    return Box{center, half, glm::mat3_cast(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)))};
}

TEST(Shapes, OverlapsEveryPairOfShapes) {
    struct Case {
        const char* what;
        Shape first;
        Shape second;
        bool overlaps;
    };
    // Touching counts as overlapping, as in the first case. The turned box reaches 0.707 along x:
    // a box face at 1.2 - 0.5 = 0.7 meets it, one at 0.75 does not. Towards its face it reaches
    // just 0.5, while the sphere at (0.75, 0.75) is 1.06 away, a gap of 0.56 against a radius of
    // 0.3.
    const Case cases[] = {
        {"spheres touching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
        {"spheres apart", Sphere{{0, 0, 0}, 1}, Sphere{{2.01f, 0, 0}, 1}, false},
        {"sphere by a capsule's side", Sphere{{0, 0, 1.4f}, 0.5f}, Capsule{{-2, 0, 0}, {2, 0, 0}, 1}, true},
        {"sphere beyond a capsule's end", Sphere{{3.6f, 0, 0}, 0.5f}, Capsule{{-2, 0, 0}, {2, 0, 0}, 1},
         false},
        // A unit box turned 45 degrees reaches sqrt(0.5) along x.
        {"sphere at a turned box's corner", Sphere{{1.0f, 0, 0}, 0.3f},
         TurnedBox({0, 0, 0}, glm::vec3(0.5f), 45), true},
        {"sphere at a turned box's face", Sphere{{0.75f, 0, 0.75f}, 0.3f},
         TurnedBox({0, 0, 0}, glm::vec3(0.5f), 45), false},
        {"capsules crossing", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.1f}, Capsule{{0, 0, -1}, {0, 0, 1}, 0.1f},
         true},
        {"capsules parallel apart", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.4f},
         Capsule{{-1, 0, 1}, {1, 0, 1}, 0.4f}, false},
        {"capsule through a box", Capsule{{-5, 0, 0}, {5, 0, 0}, 0.1f}, Box{{0, 0, 0}, glm::vec3(0.5f)},
         true},
        {"capsule past a box's corner", Capsule{{-5, 0, 1.2f}, {5, 0, 1.2f}, 0.6f},
         TurnedBox({0, 0, 0}, glm::vec3(0.5f), 45), true},
        {"capsule clear of a box", Capsule{{-5, 0, 1.3f}, {5, 0, 1.3f}, 0.5f},
         TurnedBox({0, 0, 0}, glm::vec3(0.5f), 45), false},
        {"boxes corner to face", TurnedBox({0, 0, 0}, glm::vec3(0.5f), 45),
         Box{{1.2f, 0, 0}, glm::vec3(0.5f)}, true},
        {"boxes apart", TurnedBox({0, 0, 0}, glm::vec3(0.5f), 45), Box{{1.25f, 0, 0}, glm::vec3(0.5f)},
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlaps(c.first, c.second), c.overlaps) << c.what;
        // The answer must not depend on which shape comes first, whichever pair of types is
        // involved.
        EXPECT_EQ(Overlaps(c.second, c.first), c.overlaps) << c.what << ", swapped";
    }
}

TEST(Shapes, RaysFindTheNearestSurface) {
    // The direction has length 2 on purpose: distances are in world units, so the unit sphere is
    // hit at 9, not at 4.5.
    const Ray down{{0, 10, 0}, {0, -2, 0}};
    struct Case {
        const char* what;
        Shape shape;
        std::optional<float> distance;
    };
    // The lying capsule's axis is 0.3 beside the ray, so its surface there is sqrt(0.25 - 0.09) =
    // 0.4 high and the distance is 9.6. The reach of 15 ends at y = -5, far above the last box.
    const Case cases[] = {
        {"sphere", Sphere{{0, 0, 0}, 1}, 9.0f},
        {"sphere off the ray", Sphere{{1.5f, 0, 0}, 1}, std::nullopt},
        {"upright capsule", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f}, 8.5f},
        {"lying capsule", Capsule{{-1, 0, 0.3f}, {1, 0, 0.3f}, 0.5f}, 10.0f - std::sqrt(0.16f)},
        {"capsule off the ray", Capsule{{-1, 0, 0.6f}, {1, 0, 0.6f}, 0.5f}, std::nullopt},
        {"box", Box{{0, 0, 0}, {1, 0.25f, 1}}, 9.75f},
        {"box below reach", Box{{0, -20, 0}, glm::vec3(1)}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<float> distance = Raycast(c.shape, down, 15.0f);
        // Both must agree on hit or miss before either optional is dereferenced.
        ASSERT_EQ(distance.has_value(), c.distance.has_value()) << c.what;
        if (distance) {
            EXPECT_NEAR(*distance, *c.distance, 1e-4f) << c.what;
        }
    }
    EXPECT_EQ(Raycast(Sphere{{0, 10, 0}, 1}, down, 15.0f), 0.0f) << "a ray that starts inside hits at once";
}

TEST(Shapes, DistanceAndContainment) {
    // Turned, the box covers x from 1.5 to 2.5 and z from -1 to 1. Without the turn 2.6 would be
    // inside and z = 0.9 outside.
    const Box box = TurnedBox({2, 0, 0}, {1, 1, 0.5f}, 90);  // its z now lies along x
    EXPECT_TRUE(Contains(box, {2.4f, 0, 0.9f}));
    EXPECT_FALSE(Contains(box, {2.6f, 0, 0}));
    EXPECT_NEAR(DistanceTo(box, {3.5f, 0, 0}), 1.0f, 1e-5f);
    // Measured from the surface: the capsule's round end reaches z = 5, which leaves 2.
    EXPECT_NEAR(DistanceTo(Capsule{{0, 0, 0}, {0, 0, 4}, 1}, {0, 0, 7}), 2.0f, 1e-5f);
}

}  // namespace
}  // namespace quorvane
