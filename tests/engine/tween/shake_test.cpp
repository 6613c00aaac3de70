/*
 * Checks the offset tweens, punch and shake, which swing a value about its start and must bring it
 * back there at the end. Track plays such a tween over a vector for one second and collects each
 * frame's distance from the start, which the tests compare with the strength, the axes and the
 * fading. Two tests work without it: one compares a shake's points under different seeds, the
 * other turns a scene node.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tween_fixture.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace quorvane {
namespace {

class ShakeTest : public TweenTest {
  protected:
    // Every frame's offset from the start, over a one-second tween stepped in 1/60 s frames.
    std::vector<glm::vec3> Track(OffsetTween& tween) {
        // The tween is gone from the runner once it ends, so its end is checked through a handle
        // and not through the reference.
        const TweenHandle handle = tween;
        runner.Step(0, 0);
        std::vector<glm::vec3> offsets;
        const glm::vec3 start = vector;
        for (int frame = 0; frame < 60; ++frame) {
            runner.Step(1.0f / 60.0f, 1.0f / 60.0f);
            offsets.push_back(vector - start);
        }
        EXPECT_EQ(handle.Get(), nullptr);  // ended and gone
        return offsets;
    }
    OffsetTween::Getter Get() {
        return [this] { return vector; };
    }
    OffsetTween::Setter Set() {
        return [this](const glm::vec3& v) { vector = v; };
    }
    glm::vec3 vector{1, 2, 3};
};

TEST_F(ShakeTest, PunchSwingsTowardsItsDirectionAndSettlesExactly) {
    const glm::vec3 punch(0, 0.5f, 0);
    const auto offsets = Track(runner.Punch(Get(), Set(), punch, 1.0f, 4, 0.5f));
    // The sixth frame, a tenth of a second in.
    EXPECT_GT(offsets[5].y, 0.0f);  // the first swing goes the way of the punch
    float forward = 0, back = 0;
    for (const glm::vec3& offset : offsets) {
        EXPECT_EQ(offset.x, 0.0f);
        forward = std::max(forward, offset.y);
        back = std::min(back, offset.y);
    }
    EXPECT_LE(forward, 0.5f);
    EXPECT_LT(back, 0.0f);
    EXPECT_LE(-back, forward * 0.5f);  // elasticity halves the swings back
    // Compared exactly: the last step has to restore the start value itself, not something close
    // to it.
    EXPECT_EQ(vector, glm::vec3(1, 2, 3));
}

TEST_F(ShakeTest, PunchWithNoElasticityNeverCrossesTheStart) {
    for (const glm::vec3& offset : Track(runner.Punch(Get(), Set(), {0.3f, 0, 0}, 1.0f, 10, 0.0f)))
        EXPECT_GE(offset.x, 0.0f);
}

TEST_F(ShakeTest, ShakeStaysOnItsAxesWithinItsStrengthFadesAndReturns) {
    const auto offsets = Track(runner.Shake(Get(), Set(), 1.0f, {0.2f, 0.4f, 0}, 20, 90, true));
    float early = 0, late = 0;
    int crossings = 0;
    // The first 20 frames, a third of a second, count as early and the other 40 as late; the
    // largest offset of each part is kept.
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const glm::vec3& o = offsets[i];
        EXPECT_EQ(o.z, 0.0f);
        EXPECT_LE(std::abs(o.x), 0.2f + 1e-6f);
        EXPECT_LE(std::abs(o.y), 0.4f + 1e-6f);
        (i < 20 ? early : late) = std::max(i < 20 ? early : late, glm::length(o));
        // A negative dot product means that the offset turned by more than 90 degrees since the
        // last frame.
        if (i > 0 && glm::dot(o, offsets[i - 1]) < 0)
            ++crossings;
    }
    EXPECT_LT(late, early);   // fading out
    EXPECT_GE(crossings, 5);  // it jumps about, not drifts
    EXPECT_EQ(vector, glm::vec3(1, 2, 3));
}

TEST(Shake, FollowsTheRunnersOwnSeed) {
    auto path = [](std::uint32_t seed) {
        TweenRunner runner(nullptr, seed);
        glm::vec3 v(1, 2, 3);
        auto& shake = runner.Shake([&] { return v; }, [&](const glm::vec3& x) { v = x; }, 1.0f, glm::vec3(1),
                                   10, 90, false);
        runner.Step(0, 0);
        runner.Step(0.25f, 0.25f);
        // The lambda returns the points by value, which matters because the runner and its tween
        // are destroyed on return.
        return static_cast<ShakeTween&>(shake).Points();
    };
    const auto first = path(1);
    ASSERT_EQ(first.size(), 11u);  // ten jumps a second, from and back to zero
    EXPECT_EQ(first.front(), glm::vec3(0));
    EXPECT_EQ(first.back(), glm::vec3(0));
    // Without a fade every jump lands on the ellipsoid of the strengths, here the unit sphere.
    for (std::size_t i = 1; i + 1 < first.size(); ++i)
        EXPECT_NEAR(glm::length(first[i]), 1.0f, 1e-5f);
    EXPECT_EQ(first, path(1));
    EXPECT_NE(first, path(2));
}

TEST_F(ShakeTest, ButtonRotationShakeTurnsOnlyAboutTheScreenNormal) {
    Scene scene("Test");
    Node& button = scene.CreateNode("Button");
    runner.ShakeRotation(button, 0.5f, {0, 0, 5}, 20, 25, true).SetUnscaled();
    runner.Step(0, 0);
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The scaled time stands still, so only the unscaled delta can move this shake. Thirty
        // frames cover its half second.
        runner.Step(0, 1.0f / 60.0f);
        const glm::vec3 euler = glm::degrees(glm::eulerAngles(button.LocalRotation()));
        EXPECT_NEAR(euler.x, 0.0f, 1e-4f);
        EXPECT_NEAR(euler.y, 0.0f, 1e-4f);
        widest = std::max(widest, std::abs(euler.z));
    }
    // Without a lower bound, a button that never turned would pass the other checks as well.
    EXPECT_GT(widest, 2.0f);
    EXPECT_LE(widest, 5.0f + 1e-3f);
    EXPECT_NEAR(glm::angle(button.LocalRotation()), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace quorvane
