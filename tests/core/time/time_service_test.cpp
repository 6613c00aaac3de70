/*
 * Checks game speed, pausing, delayed calls, clock readings and the once-a-second signal.
 * TimeService is called through static methods that the most recently made service answers. Its
 * speed goes to the attached Loop and its delayed calls to the TweenRunner, while its readings of
 * time come from a clock the test moves by hand. Tweens advance only through Frames, and DeltaTime
 * changes only at a Tick, so a test has to step each one itself.
 */
#include "core/time/time_service.h"
#include "core/time/time_tick_service.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/scene/frame_time.h"
#include "engine/tween/tween_runner.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

const DateTime kStart = *DateTime::FromDate(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);

class TimeServiceTest : public ::testing::Test {
  protected:
    TimeServiceTest() { time.AttachEngine(loop, tweens); }

    // Steps the tweens as a frame of the loop would, scaled by the loop's time scale.
    void Frames(int count, float seconds = 0.25f) {
        // Step takes scaled and unscaled seconds. During a pause the first is 0 while the second
        // still runs, which separates the two kinds of delayed call.
        for (int i = 0; i < count; ++i)
            tweens.Step(seconds * loop.TimeScale(), seconds);
    }

    VirtualDeviceClock clock{kStart.Ticks()};
    di::Container project;
    Loop loop{clock, project};
    // Two hours ahead of UTC, so the noon start reads as hour 14 local time.
    FixedTimeZone zone{TimeSpan(2, 0, 0)};
    TweenRunner tweens;
    TimeService time{clock, zone};
};

// Two pauses need two resumes: the first leaves the loop at 0 and the second restores the speed of
// 2.
TEST_F(TimeServiceTest, PausesCountAndTheFirstRemembersTheSpeed) {
    TimeService::SetTimeScale(2);
    TimeService::Pause();
    TimeService::Pause();
    TimeService::Resume();
    EXPECT_TRUE(TimeService::IsPaused());
    EXPECT_EQ(loop.TimeScale(), 0);
    TimeService::Resume();
    EXPECT_FALSE(TimeService::IsPaused());
    EXPECT_EQ(loop.TimeScale(), 2);

    // A resume with no pause changes no count but still lifts a stopped engine.
    loop.SetTimeScale(0);
    // The loop was stopped behind the service's back, so the pause count is already zero here.
    TimeService::Resume();
    EXPECT_EQ(loop.TimeScale(), 2);
}

TEST_F(TimeServiceTest, SpeedSetDuringAPauseWaitsForTheLastResume) {
    TimeService::Pause();
    // The new speed is only remembered for now; applying it at once would end the pause.
    TimeService::SetTimeScale(3);
    EXPECT_EQ(loop.TimeScale(), 0);
    TimeService::Resume();
    EXPECT_EQ(loop.TimeScale(), 3);
}

TEST_F(TimeServiceTest, NegativeSpeedIsRefusedWithAWarning) {
    log::Capture capture;
    TimeService::SetTimeScale(-1);
    EXPECT_TRUE(capture.Contains("Use <TimeScaleService.Pause> to stop time"));
    EXPECT_EQ(TimeService::TimeScale(), 1);
    EXPECT_EQ(loop.TimeScale(), 1);
}

TEST_F(TimeServiceTest, ResetEndsEveryPause) {
    TimeService::SetTimeScale(4);
    TimeService::Pause();
    TimeService::Pause();
    TimeService::Reset();
    EXPECT_FALSE(TimeService::IsPaused());
    EXPECT_EQ(loop.TimeScale(), 1);
    EXPECT_EQ(TimeService::TimeScale(), 1);
    // One pause and one resume after the reset show that the old count of two and the old speed of
    // 4 are both gone.
    TimeService::Pause();
    TimeService::Resume();
    EXPECT_EQ(loop.TimeScale(), 1);
}

TEST_F(TimeServiceTest, ScaledDelayedCallWaitsOutThePauseAndAnUnscaledOneDoesNot) {
    int scaled = 0, unscaled = 0;
    TimeService::DelayedCall(1, [&] { ++scaled; });
    TimeService::DelayedCall(
        1, [&] { ++unscaled; }, true);
    TimeService::Pause();
    // Eight frames make 2 real seconds, past the delay of 1, but no scaled time.
    Frames(8);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    TimeService::Resume();
    // Five frames make 1.25 scaled seconds. The scaled call fires only now, so its delay did not
    // run during the pause.
    Frames(5);
    EXPECT_EQ(scaled, 1);

    TweenHandle cancelled = TimeService::DelayedCall(0.5f, [&] { ++scaled; });
    // Killed before any frame, so the full second that follows its half-second delay must not fire
    // it.
    cancelled.Kill();
    Frames(4);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimeServiceTest, DeltaIsWallClockTimeWhateverThePause) {
    TimeService::Pause();
    clock.Advance(3600);
    // The delta is the clock's change since the last tick, or since construction for the first
    // one. Moving the clock back by 10 therefore gives -10 and is not cut to zero.
    time.Tick();
    EXPECT_NEAR(TimeService::DeltaTime(), 3600, 1e-3);
    EXPECT_TRUE(clock.Shift(-10));
    time.Tick();
    EXPECT_NEAR(TimeService::DeltaTime(), -10, 1e-4);
}

TEST_F(TimeServiceTest, ShiftMovesBothClocksAndTheNextDelta) {
    EXPECT_EQ(TimeService::UtcNow(), kStart);
    EXPECT_EQ(TimeService::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeService::Now().Hour(), 14);
    EXPECT_EQ(TimeService::Now().Kind(), DateTimeKind::Local);

    TimeService::ShiftTimeBy(TimeSpan(1, 0, 0));
    // With four arguments the first is days, so the two shifts add up to 25 hours. The local hour
    // moves only from 14 to 15, and the next delta carries all 25.
    TimeService::ShiftTimeBy(TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(TimeService::UtcNow(), kStart + TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(TimeService::Now().Hour(), 15);
    time.Tick();
    EXPECT_NEAR(TimeService::DeltaTime(), 25 * 3600, 1e-2);
}

TEST(TimeServiceLifetime, EachServiceStartsFreshAndTheLastMadeAnswers) {
    ManualClock first(kStart), second(kStart + TimeSpan(5, 0, 0));
    FixedTimeZone zone;
    TimeService outer(first, zone);
    TimeService::SetTimeScale(5);
    {
        TimeService inner(second, zone);
        // The inner service starts at speed 1 despite the 5 set on the outer one. Once it is
        // destroyed, the outer answers again with its own speed and clock.
        EXPECT_EQ(TimeService::TimeScale(), 1);
        EXPECT_EQ(TimeService::UtcNow(), kStart + TimeSpan(5, 0, 0));
        // With no engine attached, delayed calls are refused rather than lost silently.
        log::Capture capture;
        EXPECT_FALSE(TimeService::DelayedCall(1, [] {}));
        EXPECT_TRUE(capture.Contains("delayed call"));
    }
    EXPECT_EQ(TimeService::TimeScale(), 5);
    EXPECT_EQ(TimeService::UtcNow(), kStart);
}

TEST(TimeTickServiceTest, ALongFrameIsPaidOutOneSecondATick) {
    FrameTime frame;
    TimeTickService ticks(frame);
    int seconds = 0;
    Connection connection = TimeTickService::OnSecondTick().Connect([&] { ++seconds; });
    frame.delta = 3;
    // The frame of 3 seconds pays out one second and keeps two. The next two frames add no time
    // but pay one each, and the fourth finds nothing left.
    ticks.Tick();
    EXPECT_EQ(seconds, 1);
    frame.delta = 0;
    ticks.Tick();
    ticks.Tick();
    EXPECT_EQ(seconds, 3);
    ticks.Tick();
    EXPECT_EQ(seconds, 3);

    // Three frames of 0.4 add up to 1.2, so the signal comes on the third and not before.
    frame.delta = 0.4f;
    ticks.Tick();
    ticks.Tick();
    EXPECT_EQ(seconds, 3);
    ticks.Tick();
    EXPECT_EQ(seconds, 4);
}

}  // namespace
}  // namespace quorvane
