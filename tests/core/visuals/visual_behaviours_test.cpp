/*
 * Covers the decorative scene behaviours: depth sorting, dissolve cell size, a rounded outline,
 * the snake line, glancing eyes, a fluttering propeller and a random shake. Pure calculations are
 * called directly, while components are added to nodes and run by stepping the scene. Several
 * tests end by disabling the component and checking that the node is back at its resting position
 * or scale, which matters because these behaviours write straight to the node's transform.
 */
#include "core/visuals/glance_behaviours.h"
#include "core/visuals/line_shapes.h"
#include "core/visuals/small_followers.h"
#include "core/visuals/spin_behaviours.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvane {
namespace {

// Holds a scene and a seeded cosmetic generator, which stays installed for the length of each
// test. Frames steps the scene at 60 frames a second unless told otherwise, so 30 frames are half
// a second.
class VisualsTest : public ::testing::Test {
  protected:
    VisualsTest() { UniformRandom::SetCosmetic(&random); }
    ~VisualsTest() override { UniformRandom::SetCosmetic(nullptr); }
    void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            scene.Step(delta);
    }

    UniformRandom random{17};
    Scene scene{"Visuals"};
};

TEST(SpriteDepthSorterTest, OrderFollowsDepthWithHalvesToEven) {
    // The order is 250 - 10z, rounded with halves to even and not below 0. Depth 0.25 gives 247.5
    // and so 248, depth 0.75 gives 242.5 and so 242, and depth 30 would give -50 and is held at 0.
    const std::pair<float, int> cases[] = {{0, 250}, {0.25f, 248}, {0.75f, 242}, {30, 0}, {-1, 260}};
    for (const auto& [z, order] : cases)
        EXPECT_EQ(SpriteDepthSorter::OrderForDepth(z), order) << z;
}

TEST(DissolveSizeTest, CellsFollowTheAspect) {
    // Width over height decides: 0.5625 gives 5 by 9 and 0.4865 gives 7 by 12. Beyond those two
    // the result is clamped, as for the narrower 0.4167 and the wider 0.75.
    EXPECT_EQ(DissolveSquareSize({1080, 1920}), glm::vec2(5, 9));
    EXPECT_EQ(DissolveSquareSize({1440, 2960}), glm::vec2(7, 12));
    EXPECT_EQ(DissolveSquareSize({1000, 2400}), glm::vec2(7, 12));
    EXPECT_EQ(DissolveSquareSize({1536, 2048}), glm::vec2(5, 9));
}

TEST_F(VisualsTest, DissolveSizeIsReadAtTheFirstFrameAndOnRequest) {
    Node& node = scene.CreateNode("Dissolve");
    Camera& camera = node.AddComponent<Camera>();
    camera.SetViewportSize({1440, 2960});
    DissolveViewportScaler& scaler = node.AddComponent<DissolveViewportScaler>(camera);
    Frames(1);
    EXPECT_EQ(scaler.SquareSize(), glm::vec2(7, 12));
    camera.SetViewportSize({1049, 2000});  // about halfway between the two aspects
    // A new viewport size has no effect until an update is asked for.
    EXPECT_EQ(scaler.SquareSize(), glm::vec2(7, 12));
    scaler.UpdateDissolveSize();
    // 1049 / 2000 is 0.5245, midway between 0.5625 and 0.4865, so the size is midway between 5 by
    // 9 and 7 by 12.
    EXPECT_NEAR(scaler.SquareSize().x, 6, 0.01f);
    EXPECT_NEAR(scaler.SquareSize().y, 10.5f, 0.01f);
}

TEST(RoundedSquareTest, FourArcsOfEvenlySpacedPoints) {
    // Side 2 and radius 0.2 put the arc centres at ±0.8, and five points on each of four corners
    // make 20. Point 10 opens the third arc, at 180 degrees.
    const std::vector<glm::vec3> points = RoundedSquarePoints(2, 0.2f, 5);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_NEAR(points[0].x, 1, 1e-6f);  // the first corner starts at angle 0
    EXPECT_NEAR(points[0].z, 0.8f, 1e-6f);
    EXPECT_NEAR(points[4].x, 0.8f, 1e-6f);  // and ends at 90 degrees
    EXPECT_NEAR(points[4].z, 1, 1e-6f);
    EXPECT_NEAR(points[10].x, -1, 1e-6f);
    // One point cannot span an arc, so the count per corner is raised to two.
    EXPECT_EQ(RoundedSquarePoints(2, 0.2f, 1).size(), 8u);
}

TEST_F(VisualsTest, SnakeGrowsOnlyAsFarAsItsTarget) {
    Node& target = scene.CreateNode("Target");
    // The full line has 30 points 0.25 apart, 7.25 long. The target stands halfway, at 14.5 gaps,
    // which rounds up to 15 gaps and so 16 points.
    target.SetLocalPosition({0.25f * 29 / 2, 0, 0});
    Node& node = scene.CreateNode("Snake");
    LineRenderer& line = node.AddComponent<LineRenderer>();
    SnakeLineSettings settings;
    settings.growDuration = 0.5f;
    settings.startDelay = 0.1f;  // while it waits, growth is 0
    SnakeLineRenderer& snake = node.AddComponent<SnakeLineRenderer>(settings, &target);
    Frames(1);
    EXPECT_EQ(snake.ShownPoints(), 1u);
    EXPECT_TRUE(line.Points().empty());
    // This value runs against the growth: 1 before the line grows and 0 once it is out.
    EXPECT_FLOAT_EQ(snake.AnimationValue(), 1);
    // 45 frames are 0.75 s, longer than the delay and the growth together.
    Frames(45);
    EXPECT_EQ(snake.ShownPoints(), 16u);
    EXPECT_EQ(line.Points().size(), 16u);
    EXPECT_FLOAT_EQ(snake.AnimationValue(), 0);

    snake.SetExtended(false);
    // A quarter of a second catches the line partway back; the next 30 frames finish the retreat.
    Frames(15);
    EXPECT_LT(snake.ShownPoints(), 16u);
    Frames(30);
    EXPECT_EQ(snake.ShownPoints(), 1u);
    EXPECT_EQ(line.Points().size(), 1u);  // the retracted line keeps only its root
}

// Under a turned parent the line runs along the node's right axis in the world, and a target turns that
// axis towards itself there.
TEST_F(VisualsTest, SnakeFollowsItsAxesInTheWorldUnderATurnedParent) {
    Node& carrier = scene.CreateNode("Carrier");
    carrier.SetLocalPosition({1, 0, 0});
    carrier.SetLocalYaw(90);  // +x turns to -z
    Node& node = carrier.AddChild("Snake");
    LineRenderer& line = node.AddComponent<LineRenderer>();
    SnakeLineSettings settings;
    // Without growth time or bend the line is straight and complete in its first frame, so its end
    // can be worked out: 29 gaps of 0.25 along the turned axis.
    settings.growDuration = 0;
    settings.bendStrength = 0;
    node.AddComponent<SnakeLineRenderer>(settings);
    Frames(1);
    ASSERT_EQ(line.Points().size(), 30u);
    EXPECT_NEAR(line.Points().back().x, 1, 1e-4f);
    EXPECT_NEAR(line.Points().back().z, -0.25f * 29, 1e-4f);

    Node& target = scene.CreateNode("Target");
    target.SetLocalPosition({1, 0, 3.1f});
    Node& aimed = carrier.AddChild("Aimed");
    LineRenderer& aimedLine = aimed.AddComponent<LineRenderer>();
    aimed.AddComponent<SnakeLineRenderer>(settings, &target);
    Frames(1);
    // The first matrix column is the node's x axis in the world; normalising removes any scale.
    const glm::vec3 right = glm::normalize(glm::vec3(aimed.WorldMatrix()[0]));
    EXPECT_NEAR(right.z, 1, 1e-4f);
    ASSERT_EQ(aimedLine.Points().size(), 14u);  // ceil(3.1 / 7.25 x 29) + 1
    EXPECT_NEAR(aimedLine.Points().back().x, 1, 1e-4f);
    EXPECT_NEAR(aimedLine.Points().back().z, 0.25f * 13, 1e-4f);
}

TEST_F(VisualsTest, EyeGlancesAndComesBackWhenDisabled) {
    Node& eye = scene.CreateNode("Eye");
    eye.SetLocalPosition({1, 2, 0});
    EyeMovement& movement = eye.AddComponent<EyeMovement>();
    Frames(6);  // into the hold of the first glance
    EXPECT_NE(eye.LocalPosition(), glm::vec3(1, 2, 0));
    // The eye may shrink during a glance, but to no less than 0.8 of its size.
    EXPECT_LE(eye.LocalScale().x, 1.0f);
    EXPECT_GE(eye.LocalScale().x, 0.8f);
    movement.SetEnabled(false);
    EXPECT_EQ(eye.LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(eye.LocalScale(), glm::vec3(1));
}

TEST(GlanceCycleTest, OutHoldBackWait) {
    GlanceCycle cycle;
    // The four times are out, hold, back and wait. The clock stands at 0.05, 0.15, 0.35 and 0.45 s
    // after the first four steps: halfway out, holding, halfway back, waiting. The last step
    // passes the full 0.9 s, and Advance then returns true.
    cycle.Start({0.1f, 0.2f, 0.1f, 0.5f});
    cycle.Advance(0.05f);
    EXPECT_NEAR(cycle.Progress(Ease::Linear), 0.5f, 1e-5f);
    cycle.Advance(0.1f);
    EXPECT_EQ(cycle.Progress(Ease::OutQuad), 1);
    cycle.Advance(0.2f);
    EXPECT_NEAR(cycle.Progress(Ease::Linear), 0.5f, 1e-4f);
    EXPECT_FALSE(cycle.Advance(0.1f));
    EXPECT_EQ(cycle.Progress(Ease::Linear), 0);
    EXPECT_TRUE(cycle.Advance(0.5f));
}

TEST_F(VisualsTest, PropellerSwingsAlongItsAxisOnlyAndRestsWhenDisabled) {
    Node& node = scene.CreateNode("Propeller");
    node.SetLocalScale({2, 2, 2});
    // The axis has length 3, yet the swing must stay between 0.15 and 1 times the resting scale,
    // so only its direction may count.
    PropellerFlutter& flutter = node.AddComponent<PropellerFlutter>(glm::vec3(0, 0, 3));
    float smallest = 2;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_EQ(node.LocalScale().x, 2);
        EXPECT_GE(node.LocalScale().z, 2 * 0.15f - 1e-5f);
        EXPECT_LE(node.LocalScale().z, 2 + 1e-5f);
        smallest = std::min(smallest, node.LocalScale().z);
    }
    // Below 0.3 of the resting scale, which shows that the propeller really swings and does not
    // just stay within its bounds.
    EXPECT_LT(smallest, 0.6f);
    flutter.SetEnabled(false);
    EXPECT_EQ(node.LocalScale(), glm::vec3(2));
}

TEST_F(VisualsTest, ShakeMovesTargetsWithinRangeAndPutsThemBack) {
    Node& part = scene.CreateNode("Part");
    part.SetLocalPosition({1, 0, 1});
    ShakeRanges ranges;
    ranges.minOffset = {-0.1f, 0, -0.1f};
    ranges.maxOffset = {0.1f, 0, 0.1f};
    ranges.maxEuler = {0, 10, 0};
    // The shaker sits on a node of its own and moves the listed targets, not itself.
    RandomRotationShake& shake =
        scene.CreateNode("Shaker").AddComponent<RandomRotationShake>(std::vector<Node*>{&part}, ranges);
    Frames(3);
    EXPECT_NEAR(part.LocalPosition().x, 1, 0.1f + 1e-5f);
    EXPECT_NE(part.LocalPosition(), glm::vec3(1, 0, 1));
    shake.SetEnabled(false);
    // Compared exactly, so offsets must not build up in the resting position.
    EXPECT_EQ(part.LocalPosition(), glm::vec3(1, 0, 1));
}

}  // namespace
}  // namespace quorvane
