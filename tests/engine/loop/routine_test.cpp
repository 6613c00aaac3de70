/*
 * Checks when routines resume, in which order they run and when they are freed, with a fixture in
 * place of the real loop. Frame advances the time and then steps the runner, and routines note
 * their progress in a journal with the number of the frame. The tests compare entries and frame
 * numbers for each kind of wait, for routines started by others, for owners that go away and for
 * errors thrown by awaited routines.
 */
#include "engine/loop/routine_runner.h"

#include "engine/base/log.h"
#include "engine/scene/frame_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using Journal = std::vector<std::string>;

// Stands in for the loop: frames of 0.1 s at a settable scale.
struct Routines : testing::Test {
    // The time and frame number move before the step, so a routine that resumes sees the new
    // frame's values. Anything noted before the first call is stamped 0.
    void Frame(float scale = 1) {
        time.delta = 0.1f * scale;
        time.unscaledDelta = 0.1f;
        time.time += time.delta;
        time.unscaledTime += time.unscaledDelta;
        ++time.frame;
        runner.Step();
    }
    // The frames on which each entry was written.
    std::vector<std::uint64_t> FramesOf(const std::string& entry) const {
        std::vector<std::uint64_t> frames;
        for (std::size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == entry)
                frames.push_back(stamps[i]);
        return frames;
    }
    // Keeps the journal and the stamps the same length, which FramesOf relies on to pair them by
    // index. A test that writes straight to the journal must not read the stamps.
    void Note(std::string entry) {
        journal.push_back(std::move(entry));
        stamps.push_back(time.frame);
    }

    // The runner is built from the time, so the time is declared first.
    FrameTime time;
    RoutineRunner runner{time};
    Trackable owner;
    Journal journal;
    std::vector<std::uint64_t> stamps;
};

TEST_F(Routines, EachWaitResumesOnItsFrame) {
    bool open = false;
    runner.Start(owner, [](Routines& t, bool& gate) -> Routine {
        t.Note("begin");
        co_await NextFrame();
        t.Note("next frame");
        co_await Seconds(0.3);
        t.Note("scaled");
        co_await UnscaledSeconds(0.2);
        t.Note("unscaled");
        co_await [&] { return true; };  // holds already: no wait
        t.Note("held");
        // The condition is checked again on later steps and reads the test's own variable through
        // the reference, so opening the gate between two frames is enough.
        co_await [&] { return gate; };
        t.Note("gate");
    }(*this, open));
    EXPECT_EQ(FramesOf("begin"), (std::vector<std::uint64_t>{0})) << "runs at once up to its first wait";

    for (int i = 0; i < 4; ++i)
        Frame();  // 1: next frame; 2..4: 0.3 s scaled
    for (int i = 0; i < 4; ++i)
        Frame(0);  // scale 0 stops nothing unscaled: 0.2 s by frame 6
    // Frame 9 finds the gate still closed, so the routine goes on waiting and resumes on frame 10.
    Frame();
    open = true;
    Frame();
    EXPECT_EQ(journal, (Journal{"begin", "next frame", "scaled", "unscaled", "held", "gate"}));
    EXPECT_EQ(stamps, (std::vector<std::uint64_t>{0, 1, 4, 6, 6, 10}));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(Routines, ScaledSecondsStopWithTime) {
    runner.Start(owner, [](Routines& t) -> Routine {
        co_await Seconds(0.15);
        t.Note("done");
    }(*this));
    for (int i = 0; i < 5; ++i)
        Frame(0);
    EXPECT_TRUE(journal.empty());
    // Five frames at scale 0 add nothing to the wait; one at double scale adds 0.2 s, which covers
    // the 0.15 on frame 6.
    Frame(2);
    EXPECT_EQ(FramesOf("done"), (std::vector<std::uint64_t>{6}));
}

TEST_F(Routines, RunInStartOrderAndStartedOnesWaitForTheNextStep) {
    // The name is taken by value so that the routine keeps its own copy while it waits.
    auto count = [](Routines& t, std::string name, int times) -> Routine {
        for (int i = 0; i < times; ++i) {
            co_await NextFrame();
            t.Note(name);
        }
    };
    runner.Start(owner, count(*this, "a", 2));
    runner.Start(owner, [](Routines& t, auto spawn) -> Routine {
        co_await NextFrame();
        t.Note("b");
        t.runner.Start(t.owner, spawn(t, "c", 1));
    }(*this, count));
    runner.Start(owner, count(*this, "d", 2));
    Frame();
    Frame();
    // In the first step b starts c, which runs to its first wait and is not resumed again in that
    // step. In the second, a and d finish and c comes last, as the newest; b has already ended.
    EXPECT_EQ(journal, (Journal{"a", "b", "d", "a", "d", "c"}));
}

// Records when a routine's frame is freed, through a local of the routine.
struct FreedNote {
    Journal& journal;
    ~FreedNote() { journal.push_back("freed"); }
};

TEST_F(Routines, EndWithTheirOwner) {
    auto owned = std::make_unique<Trackable>();
    auto forever = [](Journal& notes) -> Routine {
        FreedNote note{notes};
        for (;;) {
            co_await NextFrame();
            notes.push_back("tick");
        }
    };
    runner.Start(*owned, forever(journal));
    runner.Start(owner, forever(journal));
    Frame();
    // With its owner gone the first routine gets no third-frame chance: the next step ticks only
    // the other one, then frees the orphan.
    owned.reset();
    Frame();
    EXPECT_EQ(journal, (Journal{"tick", "tick", "tick", "freed"}))
        << "an orphan does not run, and is freed after the step";

    runner.StopAll(owner);
    EXPECT_EQ(journal.back(), "freed") << "stopped outside a step: freed at once";
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(Routines, AwaitInnerRoutinesAndPassTheirErrorsOut) {
    auto inner = [](Routines& t, bool fail) -> Routine {
        co_await NextFrame();
        t.Note("inner");
        if (fail)
            throw std::runtime_error("no fader");
        co_await NextFrame();
        t.Note("inner end");
    };
    runner.Start(owner, [](Routines& t, auto step) -> Routine {
        // Awaiting a routine holds the outer one until the inner ends, and the outer goes on in
        // that same step: 'inner end' and 'outer' both fall on frame 2.
        co_await step(t, false);
        t.Note("outer");
        try {
            co_await step(t, true);
        } catch (const std::runtime_error& error) {
            t.Note(error.what());
        }
        // Nothing catches this second error, so it leaves the outer routine on frame 4. The runner
        // logs it and drops the routine, and the fifth frame adds nothing.
        co_await step(t, true);
        t.Note("unreached");
    }(*this, inner));
    log::Capture capture;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(journal, (Journal{"inner", "inner end", "outer", "inner", "no fader", "inner"}));
    EXPECT_EQ(stamps, (std::vector<std::uint64_t>{1, 2, 2, 3, 3, 4}));
    EXPECT_TRUE(capture.Contains("no fader"));
    EXPECT_EQ(runner.Count(), 0u);
}

}  // namespace
}  // namespace quorvane
