// Killing, completing and starting tweens from inside callbacks, and delayed calls.

#include "engine/scene/frame_time.h"
#include "tween_fixture.h"

#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST_F(TweenTest, KilledFromItsOwnUpdateStopsAtOnce) {
    std::vector<std::string> calls;
    TweenHandle self;
    self = Linear(10, 1.0f)
               .OnUpdate([&] {
                   calls.push_back("update");
                   if (value >= 5)
                       self.Kill();
               })
               .OnComplete([&] { calls.push_back("complete"); })
               .OnKill([&] { calls.push_back("kill"); });
    Frames(4);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "kill"}));
}

TEST_F(TweenTest, CompletedFromItsOwnStartRunsTheCompletionOnce) {
    int completions = 0, updates = 0;
    TweenHandle self;
    self = Linear(10, 1.0f).OnStart([&] { self.Complete(); }).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
    });
    Frames(3);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 1);  // the completing jump's own; the interrupted step renders nothing more
}

TEST_F(TweenTest, CallbacksKillOthersAndStartNewOnesThatWaitForTheNextStep) {
    float other = 0, later = 0;
    TweenHandle victim = runner.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 1.0f);
    bool started = false;
    Linear(1, 0.25f).OnComplete([&] {
        victim.Kill();
        started = true;
        runner.To<float>([&] { return later; }, [&](const float& v) { later = v; }, 1, 0.25f)
            .SetEase(Ease::Linear);
        // Itself, the one after it and the new one; the victim is dead already.
        EXPECT_EQ(runner.KillAll(), 3);
    });
    // The second tween was made first, so it would step after the first in the same walk.
    TweenHandle after = runner.To<float>([&] { return later; }, [&](const float& v) { later = v; }, 5, 1.0f);
    Frames(1);
    EXPECT_TRUE(started);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(after.IsActive());  // KillAll inside the callback reached it before its turn
    const float frozen = other;
    Frames(2);
    EXPECT_EQ(other, frozen);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenMadeInACallbackTakesItsFirstStepNextFrame) {
    float spawned = 0;
    Linear(1, 0.25f).OnComplete([&] {
        runner.To<float>([&] { return spawned; }, [&](const float& v) { spawned = v; }, 1, 0.5f)
            .SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_EQ(spawned, 0);
    Frames(1);
    EXPECT_EQ(spawned, 0.5f);
}

TEST_F(TweenTest, ZeroDelayCallRunsOnALaterFrameNeverInsideTheCall) {
    int calls = 0;
    runner.DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    // Made during a step: the step that is running does not reach it.
    runner.DelayedCall(0, [&] { runner.DelayedCall(0, [&] { ++calls; }); });
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(1);
    EXPECT_EQ(calls, 2);
    Frames(3);
    EXPECT_EQ(calls, 2);
}

TEST(TweenRunner, WithAClockAZeroDelayMadeBeforeTheStepOfTheSameFrameWaitsForTheNext) {
    FrameTime clock;
    TweenRunner runner(&clock);
    int calls = 0;
    clock.frame = 7;
    runner.DelayedCall(0, [&] { ++calls; });  // in an update of frame 7, before the tweens step
    runner.Step(0.02f, 0.02f);
    EXPECT_EQ(calls, 0);
    clock.frame = 8;
    runner.Step(0.02f, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayedCallsKeepTheirTimeAndEndWithTheirOwner) {
    std::vector<std::string> calls;
    runner.DelayedCall(0.5f, [&] { calls.push_back("scaled"); });
    runner.DelayedCall(
        0.5f, [&] { calls.push_back("unscaled"); }, true);
    {
        Trackable owner;
        runner.DelayedCall(
            0.25f, [&] { calls.push_back("owned"); }, true, &owner);
    }
    for (int i = 0; i < 4; ++i)
        runner.Step(0.0f, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled"}));
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "scaled"}));
}

}  // namespace
}  // namespace quorvane
