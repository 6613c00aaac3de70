/*
 * Checks single tweens: when they read their start value, how delay, loops, ease and time scale
 * shape the value, and how handles control or outlive them. Tweens are made through the runner and
 * advance only when a test calls Step or Frames, so the values can be worked out from the time
 * passed. The later tests animate nodes and components and check that the death of an owner or
 * target ends the tween.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_targets.h"
#include "tween_fixture.h"

#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST_F(TweenTest, FirstStepComesOnTheFrameAfterCreationThenDelayThenPlay) {
    std::vector<std::string> calls;
    Linear(10, 1.0f)
        .SetDelay(0.5f)
        .OnStart([&] { calls.push_back("start:" + std::to_string(value)); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // Changed after the tween was made, to show that the start is not read at creation.
    value = 2;
    runner.Step(0.25f, 0.25f);  // still waiting
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(calls.empty());
    // The total is now 0.75, of which 0.5 was delay. A quarter of the way from 2 to 10 is 4, and
    // the start callback still saw 2 because it ran before the first write.
    runner.Step(0.5f, 0.5f);  // 0.25 s into play; the start value is read when the delay ends
    EXPECT_EQ(value, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"start:2.000000"}));
    Frames(3);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"start:2.000000", "complete", "kill"}));
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopValuesForRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // every 0.5 s over three loops of one second
    };
    // A step that lands on a loop's end shows the start of the next loop, so Restart reads 0 at 1
    // and 2 seconds and 10 only at 3. Incremental starts each loop where the last one ended, so
    // its third loop runs from 20 to 30.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        value = 0;
        Linear(10, 1.0f).SetLoops(3, c.type);
        runner.Step(0, 0);
        std::vector<float> seen;
        for (int i = 0; i < 6; ++i) {
            runner.Step(0.5f, 0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(runner.ActiveCount(), 0u);
    }
}

// The two steps add up to 2.75 seconds: two ended loops, each reported although one frame crossed
// both, and 0.75 of the third. An endless tween has no last loop, so Complete goes to the end of
// the current one.
TEST_F(TweenTest, EndlessYoyoCountsEveryLoopAndCompleteEndsTheCurrentOne) {
    int steps = 0;
    TweenHandle bounce = Linear(1, 1.0f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Frames(1);
    runner.Step(2.5f, 2.5f);  // one long frame crosses two loop ends
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(value, 0.75f);  // loop 2 plays forwards again
    bounce.Complete();              // loop 2 plays forwards, so it ends at the end value
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(bounce.IsActive());
}

TEST_F(TweenTest, FromRelativeAndCounts) {
    value = 4;
    // The target is relative to the From value and not to the 4 held before: 1 + 3 gives 4, where
    // the old value would have led to 7.
    Linear(3, 1.0f).From(1).Relative();
    EXPECT_EQ(value, 1);  // From shows its value at once
    Frames(4);
    EXPECT_EQ(value, 4);

    std::vector<int> shown;
    runner.Value(100, 103, 0.75f, [&](const int& n) { shown.push_back(n); }).SetEase(Ease::Linear);
    // The tween lasts three frames and the fourth shows nothing more. The first number shown is
    // 101, a third of the way, not the start value 100.
    Frames(4);
    EXPECT_EQ(shown, (std::vector<int>{101, 102, 103}));
}

TEST_F(TweenTest, EasesCurvesAndColoursShapeTheWay) {
    float eased = 0, curved = 0;
    runner.To<float>([&] { return eased; }, [&](const float& v) { eased = v; }, 1, 1.0f)
        .SetLoops(2, LoopType::Yoyo);
    runner.To<float>([&] { return curved; }, [&](const float& v) { curved = v; }, 1, 1.0f)
        .SetEase(Curve::EaseInOut());
    // Stands for a sprite's tint.
    struct Sprite : ITintable {
        Color Tint() const override { return tint; }
        void SetTint(const Color& c) override { tint = c; }
        Color tint = Color::White();
    } sprite;
    runner.Tint(sprite, {0, 0.5f, 1, 0}, 1.0f).SetEase(Ease::Linear);
    // At a quarter of the way, out-quad gives 1 - 0.75² = 0.4375 and the curve gives 3 · 0.25² - 2
    // · 0.25³ = 0.15625.
    Frames(1);
    EXPECT_FLOAT_EQ(eased, 0.4375f);  // the default ease, out-quad
    EXPECT_FLOAT_EQ(curved, 0.15625f);
    Frames(1);
    EXPECT_EQ(sprite.tint, (Color{0.5f, 0.75f, 1, 0.5f}));
    Frames(3);
    // At 1.25 seconds the yoyo is back at position 0.75, and 1 - 0.25² = 0.9375. Easing the return
    // afresh would give 1 - 0.4375 = 0.5625 instead.
    EXPECT_FLOAT_EQ(eased, 0.9375f);  // coming back, the ease plays in reverse
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0;
    runner.To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1, 1.0f);
    Linear(1, 1.0f).SetUnscaled();
    for (int i = 0; i < 2; ++i)
        runner.Step(0.0f, 0.25f);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// One tween goes through the controls in turn, so each step depends on the state the last one
// left. Automatic killing is off, because otherwise the first completion would end the tween
// before the rewind and restart.
TEST_F(TweenTest, ControlsRewindRestartGotoPauseAndKillCompleting) {
    int completions = 0;
    TweenHandle tween = Linear(10, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
    Frames(2);
    tween.Pause();
    Frames(3);
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(tween.IsPlaying());
    // Moves the value although the tween is paused, and leaves it there until Play.
    tween.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.75f);
    tween.Play();
    Frames(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());  // kept for a replay
    tween.Rewind();
    EXPECT_EQ(value, 0);
    tween.Restart();
    Frames(1);
    EXPECT_EQ(value, 2.5f);
    // Jumps from 2.5 to the end and counts as a second completion. The handle reports the tween
    // inactive at once, while its removal from the runner is checked after the next frame.
    tween.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween.IsActive());
    Frames(1);
    EXPECT_EQ(tween.Get(), nullptr);  // gone from the runner, and the handle knows it
    tween.Restart();                  // and does nothing
    Frames(1);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, OwnerOrTargetDeathEndsTheTweenSilently) {
    Scene scene("Test");
    Node& owner = scene.CreateNode("Owner");
    Node& target = scene.CreateNode("Target");
    int callbacks = 0;
    TweenHandle owned =
        Linear(10, 1.0f).SetOwner(owner).OnUpdate([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    TweenHandle moving = runner.Move(target, {5, 0, 0}, 1.0f).OnKill([&] { ++callbacks; });
    Frames(3);
    EXPECT_EQ(callbacks, 3);  // three updates
    owner.Destroy();
    target.Destroy();
    scene.FlushDestroyed();
    // Both tweens are inactive before the runner steps again. Neither kill callback runs, so the
    // count stays at the three updates; an ordinary kill would have raised it.
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(moving.IsActive());
    const float before = value;
    Frames(3);
    EXPECT_EQ(value, before);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(owned.Get(), nullptr);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, NodeTransformsAndKillTweensOf) {
    Scene scene("Test");
    Node& parent = scene.CreateNode("Parent");
    parent.SetLocalPosition({10, 0, 0});
    Node& node = parent.AddChild("Node");
    // The target is in world space. With the parent at x = 10, the node's local position has to
    // end at (2, 0, 4).
    runner.MoveWorld(node, {12, 0, 4}, 1.0f);
    runner.Scale(node, 0.5f, 1.0f);
    runner.Yaw(node, 90, 1.0f);
    Frames(4);
    EXPECT_NEAR(node.LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(node.LocalPosition().z, 4.0f, 1e-5f);
    EXPECT_EQ(node.LocalScale(), glm::vec3(0.5f));
    const glm::vec3 facing = node.LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1.0f, 1e-5f);  // +z turned towards +x

    // Euler rotations blend as numbers, so a turn can go round more than once.
    Node& spinner = scene.CreateNode("Spinner");
    runner.Rotate(spinner, {0, 0, -450}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // Halfway is -225 degrees, which reads back as 135; the short way to -450 would be at -45.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(spinner.LocalRotation())).z, 135.0f, 1e-3f);

    runner.Scale(spinner, 2.0f, 1.0f);
    // The return value counts the tweens killed, here the turn and the scale. The second call
    // finds neither, even though no step has come between.
    EXPECT_EQ(runner.KillTweensOf(spinner), 2);
    EXPECT_EQ(runner.KillTweensOf(spinner), 0);
}

// Stands for a widget's group opacity: a component, so its death ends its fades.
class Group : public Component, public IFadable {
  public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float alpha = 1;
};

// Destroying the node takes its Group along, and the tween, whose target is the component and not
// the node, must end with it. The group is not read after the flush, as the reference is no longer
// valid.
TEST_F(TweenTest, FadeEndsWithItsComponentTarget) {
    Scene scene("Test");
    Node& node = scene.CreateNode("Bubble");
    Group& group = node.AddComponent<Group>();
    TweenHandle fade = runner.Fade(group, 0, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(fade.Get()->Target(), &group);
    node.Destroy();
    scene.FlushDestroyed();
    Frames(1);
    EXPECT_EQ(fade.Get(), nullptr);
}

}  // namespace
}  // namespace quorvane
