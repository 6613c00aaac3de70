/*
 * Checks two kinds of play-field box: one with fixed, authored bounds and one that follows an
 * orthographic camera. The camera's box is empty until the first Tick, and later ticks compute it
 * again only when the camera's position has changed. Inside checks and random positions both work
 * from the box of the last such tick, so the tests move the camera, tick, and then ask.
 */
#include "battle/environment/environment_bounds.h"
#include "battle/environment/screen_environment_bounds.h"
#include "core/random/random_service.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(EnvironmentBounds, HoldsItsAuthoredBoxFacesIncluded) {
    // The box is a centre and half sizes: x runs from -6 to 6, y from 0 to 2 and z from -5 to 15.
    // The point (6, 2, 15) is therefore a corner, and it counts as inside.
    const EnvironmentBounds bounds(WorldBounds{{0, 1, 5}, {6, 1, 10}});
    EXPECT_TRUE(bounds.IsInsideBounds({0, 0, 0}));
    EXPECT_TRUE(bounds.IsInsideBounds({6, 2, 15}));
    EXPECT_FALSE(bounds.IsInsideBounds({6.01f, 1, 5}));
    EXPECT_FALSE(bounds.IsInsideBounds({0, -0.5f, 5}));
    EXPECT_FALSE(bounds.IsInsideBounds({0, 1, -5.5f}));
}

// Member order matters: the scene must exist before the camera is created in it, and the camera
// before the bounds that are built on it.
class ScreenBounds : public ::testing::Test {
  protected:
    ScreenBounds() : camera(scene.CreateNode("Camera").AddComponent<Camera>()), screen(camera) {
        // The size is half the visible height, and the half width follows from the viewport: 8 ×
        // 540 / 960 = 4.5.
        camera.SetOrthographicSize(8);
        camera.SetViewportSize({540, 960});  // 4.5 by 8 each way
        random.Initialize();
    }

    RandomService random;
    Scene scene{"Battle"};
    Camera& camera;
    ScreenEnvironmentBounds screen;
};

TEST_F(ScreenBounds, StartEmptyAtTheOriginAndThenHoldWhatTheCameraSees) {
    EXPECT_EQ(screen.Bounds().center, glm::vec3(0));
    EXPECT_EQ(screen.Bounds().extents, glm::vec3(0));
    EXPECT_EQ(screen.GetRandomPosition(), glm::vec3(0));

    camera.GetNode().SetWorldPosition({1, 0, 4});
    screen.Tick();
    EXPECT_EQ(screen.Bounds().center, glm::vec3(1, 0, 4));
    // The camera's half height becomes the depth along z, while the 10 along y does not come from
    // the view. Around (1, 0, 4) the box spans x from -3.5 to 5.5 and z from -4 to 12.
    EXPECT_EQ(screen.Bounds().extents, glm::vec3(4.5f, 10, 8));
    EXPECT_TRUE(screen.IsInsideBounds({5.5f, 2, -4}));
    EXPECT_FALSE(screen.IsInsideBounds({5.6f, 0, 0}));
}

TEST_F(ScreenBounds, RecomputeOnlyWhenTheCameraMovedByAnyAmount) {
    screen.Tick();
    // A copy, so that the next tick cannot change the value it is compared with.
    const WorldBounds first = screen.Bounds();
    // A zoom alone is not a move: the box stays until the camera's position changes.
    camera.SetOrthographicSize(4);
    screen.Tick();
    EXPECT_EQ(screen.Bounds().extents, first.extents);

    // The smallest move is enough, so positions must not be compared with a tolerance. This tick
    // also picks up the zoom made earlier, which brings the half depth from 8 to 4.
    camera.GetNode().SetWorldPosition({0, 0, 1e-6f});
    screen.Tick();
    EXPECT_EQ(screen.Bounds().extents.z, 4);
    EXPECT_GT(screen.Bounds().center.z, 0);
}

// As a battle scene binds it: made from the scene's camera and ticked by the scene's container.
TEST_F(ScreenBounds, AreTickedByTheScenesContainer) {
    di::Container container;
    container.Instance(camera);
    // The container makes its own bounds from the bound camera; the fixture's screen is not the
    // one ticked here.
    container.Single<ScreenEnvironmentBounds>().WithInterfaces();
    container.Start();
    camera.GetNode().SetWorldPosition({2, 0, 0});
    container.Tick();
    EXPECT_EQ(container.Resolve<ScreenEnvironmentBounds>().Bounds().center, glm::vec3(2, 0, 0));
}

TEST_F(ScreenBounds, RandomPointsLieOnTheGroundOfTheBoxDrawnXThenZ) {
    // The camera's height of 3 must not reach the points, which lie at y = 0. Depth is 10 ± 8,
    // hence 2 to 18.
    camera.GetNode().SetWorldPosition({0, 3, 10});
    screen.Tick();
    RandomService::SetSeed(7);
    std::vector<glm::vec3> points;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 point = screen.GetRandomPosition();
        EXPECT_EQ(point.y, 0);
        EXPECT_GE(point.x, -4.5f);
        EXPECT_LE(point.x, 4.5f);
        EXPECT_GE(point.z, 2);
        EXPECT_LE(point.z, 18);
        points.push_back(point);
    }
    // Seeding again replays the stream, so these two draws must match the first point. Drawing z
    // before x, or making any extra draw, would move the numbers.
    RandomService::SetSeed(7);
    const float x = RandomService::GetFloat(-4.5f, 4.5f);
    const float z = RandomService::GetFloat(2, 18);
    EXPECT_EQ(points.front(), glm::vec3(x, 0, z));
}

}  // namespace
}  // namespace quorvane
