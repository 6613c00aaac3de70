/*
 * Drives a Loop frame by frame on a virtual clock and checks what runs, in which order and how
 * often. Components and a tickable write to a shared journal or count their steps, and the tests
 * compare the result after each call to Frame. Further tests cover how fixed steps follow scaled
 * time, which times stop at scale zero, how the device clock is shifted and set, and the values
 * kept for the platform.
 */
#include "engine/loop/loop.h"

#include "engine/di/container.h"
#include "engine/loop/device_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace quorvane {
namespace {

using Journal = std::vector<std::string>;

// Writes a line for each phase it receives, with its tag in front, so one journal shows how the
// phases of several scenes interleave. It holds the journal by reference, which must therefore
// outlive the component.
class Phases : public Component {
  public:
    Phases(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void Start() override { Note("start"); }
    void FixedUpdate(float) override { Note("fixed"); }
    void Update(float) override { Note("update"); }
    void LateUpdate(float) override { Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }

  private:
    void Note(const char* what) { _journal.push_back(_tag + " " + what); }
    Journal& _journal;
    std::string _tag;
};

class TickNote : public di::ITickable {
  public:
    explicit TickNote(Journal& journal) : _journal(journal) {}
    void Tick() override { _journal.push_back("tick"); }

  private:
    Journal& _journal;
};

class FixedCounter : public Component {
  public:
    void FixedUpdate(float) override { ++steps; }
    int steps = 0;
};

// The loop is built from the clock and the container, so both are declared before it and destroyed
// after it.
struct LoopFixture : testing::Test {
    Journal journal;  // outlives the loop, whose scenes still write to it as they end
    VirtualDeviceClock clock{kUnixEpochTicks};
    di::Container project;
    Loop loop{clock, project};
};

using LoopTest = LoopFixture;

TEST_F(LoopTest, EachPhaseRunsOverTheProjectSceneThenTheLoadedOnes) {
    project.Instance(journal);
    // The container builds TickNote with the journal registered above. Offering it under its
    // interfaces is what lets the loop find it as something to tick.
    project.Single<TickNote>().WithInterfaces();
    project.Start();
    loop.Scenes().ProjectScene().CreateNode("Project").AddComponent<Phases>(journal, "project");
    loop.Scenes().Register("Menu", [&](Scene& scene, di::Container&) {
        Node& node = scene.CreateNode("Menu");
        node.AddComponent<Phases>(journal, "menu");
        // The journal is passed as a parameter instead of being captured. The lambda is a
        // temporary that is gone before the routine resumes, and captures would go with it, while
        // parameters are kept in the coroutine's own frame.
        loop.Routines().Start(node.AddComponent<FixedCounter>(), [](Journal& notes) -> Routine {
            co_await NextFrame();
            notes.push_back("routine");
            co_await NextFrame();
            notes.push_back("routine");
        }(journal));
    });
    // The load is only requested here; the scene is built within the next Frame, which is why its
    // start appears in that frame's journal.
    loop.Scenes().LoadAsync("Menu");
    // One fixed step then matches one default frame of 1/60 s. With steps of 0.02 s the first
    // frame would run none and the journal would lack its fixed lines.
    loop.SetFixedDelta(1.0f / 60.0f);
    loop.Frame();
    // The routine was started during this frame, so it first resumes on the next.
    EXPECT_EQ(journal, (Journal{"project start", "menu start", "project fixed", "menu fixed", "tick",
                                "project update", "menu update", "project late", "menu late"}));

    journal.clear();
    // Destruction waits for the end of the frame: the node still gets every phase and its routine
    // resumes once, after the updates and before the late updates, and only then is it destroyed.
    loop.Scenes().Find("Menu")->Root(0).Destroy();
    loop.Frame();
    EXPECT_EQ(journal, (Journal{"project fixed", "menu fixed", "tick", "project update", "menu update",
                                "routine", "project late", "menu late", "menu destroyed"}));

    journal.clear();
    loop.Frame();
    EXPECT_EQ(journal, (Journal{"project fixed", "tick", "project update", "project late"}));
    EXPECT_EQ(loop.Routines().Count(), 0u) << "the routine ended with its component";
}

TEST_F(LoopTest, FixedStepsFollowScaledTimeUpToTheCap) {
    auto& counter = loop.Scenes().ProjectScene().CreateNode("Physics").AddComponent<FixedCounter>();
    struct Case {
        double frame;
        float scale;
        int steps;
    };
    // 0.02 s steps; the accumulator carries what a frame leaves over to the next.
    const Case cases[] = {{1.0 / 60, 1, 0}, {1.0 / 60, 1, 1}, {1.0 / 60, 1, 1},
                          {0.1, 1, 5},      {0.1, 0, 0},      {1.0 / 60, 20, 17},
                          {0.3, 1, 15},     {3.0, 1, 17},     {1.0 / 60, 1, 1}};
    // A frame counts for at most 0.34 s, so the one of 3 s gives 17 steps and not 150.
    loop.SetMaxDelta(0.34);
    // The steps depend on the remainder, so the cases must run in this order. The first frame
    // leaves 0.0167 s and runs none; the second brings 0.0333, runs one and leaves 0.0133; the
    // third reaches 0.03 and leaves 0.01; the fourth has 0.11, enough for five. At scale 0 the
    // 0.01 is kept, and 20/60 s on top of it makes 0.3433, or 17 steps.
    for (const Case& c : cases) {
        const int before = counter.steps;
        loop.SetTimeScale(c.scale);
        loop.Frame(c.frame);
        EXPECT_EQ(counter.steps - before, c.steps) << "frame of " << c.frame << " s at scale " << c.scale;
        EXPECT_EQ(loop.FixedStepsLastFrame(), c.steps);
    }

    loop.SetMaxFixedSteps(3);
    loop.SetTimeScale(1);
    // Fifteen steps are due and three run. The other twelve are dropped, or the next short frame
    // would run three as well.
    loop.Frame(0.3);
    EXPECT_EQ(loop.FixedStepsLastFrame(), 3) << "a long frame is cut at the cap";
    loop.Frame(1.0 / 60);
    EXPECT_LE(loop.FixedStepsLastFrame(), 1) << "and what was cut is not made up later";
}

TEST_F(LoopTest, TimeScaleZeroStopsScaledTimeOnly) {
    loop.Frame();
    loop.SetTimeScale(0);
    const double scaled = loop.Time().time;
    const std::int64_t ticks = clock.NowTicks();
    for (int i = 0; i < 60; ++i)
        loop.Frame();
    EXPECT_EQ(loop.Time().time, scaled);
    EXPECT_EQ(loop.Time().delta, 0.0f);
    // One frame at normal scale and 60 at zero make 61/60 s of unscaled time, while the scaled
    // time stays where the first frame left it.
    EXPECT_NEAR(loop.Time().unscaledTime, 61.0 / 60, 1e-5);
    // Equality is asked for because parts of a tick lost in each frame would add up and show here.
    EXPECT_EQ(clock.NowTicks() - ticks, kTicksPerSecond) << "60 virtual frames are one second exactly";
    EXPECT_EQ(loop.Time().frame, 61u);

    // Values out of range are brought to the nearest limit, not refused.
    loop.SetTimeScale(50);
    EXPECT_EQ(loop.TimeScale(), Loop::kMaxTimeScale);
    loop.SetTimeScale(-1);
    EXPECT_EQ(loop.TimeScale(), 0.0f);
}

TEST(DeviceClock, MovesWithFramesAndCanBeSetOrShifted) {
    VirtualDeviceClock clock(kUnixEpochTicks);
    EXPECT_TRUE(clock.Shift(-3600));
    EXPECT_EQ(clock.NowTicks(), kUnixEpochTicks - 3600 * kTicksPerSecond);
    // Beyond the years the dates keep, or by no number at all, the clock stays put.
    for (const double seconds : {1e12, -1e11, 1e300, std::nan("")})
        EXPECT_FALSE(clock.Shift(seconds)) << seconds;
    EXPECT_EQ(clock.NowTicks(), kUnixEpochTicks - 3600 * kTicksPerSecond);
    clock.SetNow(1000);
    clock.Advance(0.5);
    EXPECT_EQ(clock.NowTicks(), 1000 + kTicksPerSecond / 2);

    SystemDeviceClock system;
    const std::int64_t year2020 = 637'134'336'000'000'000;  // 2020-01-01T00:00:00Z
    EXPECT_GT(system.NowTicks(), year2020);
    system.SetNow(year2020);
    // A minute of leeway covers the real time that passes between setting the clock and reading
    // it.
    EXPECT_LT(system.NowTicks() - year2020, 60 * kTicksPerSecond);
}

TEST_F(LoopTest, FrameRateCapAndMinimisedAreForThePlatformToRead) {
    // Zero stands for no cap.
    EXPECT_EQ(loop.MinimumFrameSeconds(), 0.0);
    loop.SetTargetFrameRate(60);
    EXPECT_DOUBLE_EQ(loop.MinimumFrameSeconds(), 1.0 / 60);
    loop.SetMinimised(true);
    EXPECT_FALSE(loop.ShouldDraw());
    loop.Frame();
    EXPECT_EQ(loop.Time().frame, 1u) << "frames go on while minimised";
}

}  // namespace
}  // namespace quorvane
