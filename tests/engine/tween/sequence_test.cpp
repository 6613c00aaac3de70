/*
 * Checks how a Sequence places tweens, intervals, callbacks and other sequences on one timeline
 * and plays them as a single tween of the runner. Children are made by the runner like ordinary
 * tweens and handed over before they play; from then on the sequence drives them. The tests write
 * to three float channels and a journal, so values show where each child stands and the journal
 * shows the order of callbacks. Most advance in quarter-second frames, while some take one long
 * step to cross several items at once.
 */
#include "engine/tween/sequence.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tween_fixture.h"

#include <string>
#include <vector>

namespace quorvane {
namespace {

class SequenceTest : public TweenTest {
  protected:
    // A linear tween that writes into one of the channels.
    ValueTween<float>& Channel(int index, float to, float duration) {
        // The index is captured by value because the tween calls these functions long after
        // Channel has returned. The getter matters as well as the setter: a child reads its start
        // value through it when its turn comes.
        return runner
            .To<float>([this, index] { return channels[index]; },
                       [this, index](const float& v) { channels[index] = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    float channels[3] = {0, 0, 0};
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    Sequence& sequence = runner.CreateSequence();
    sequence
        .Append(Channel(0, 1, 1.0f))                           // 0 .. 1
        .Join(Channel(1, 1, 0.5f))                             // 0 .. 0.5
        .AppendInterval(0.5f)                                  // 1 .. 1.5
        .AppendCallback([&] { journal.push_back("at 1.5"); })  // 1.5
        .Append(Channel(2, 1, 0.5f))                           // 1.5 .. 2
        .Insert(0.5f, Channel(1, 3, 0.5f))                     // 0.5 .. 1, after the first tween of channel 1
        .InsertCallback(0, [&] { journal.push_back("at 0"); })
        .OnComplete([&] { journal.push_back("complete"); });
    // The appended items add up to 1 + 0.5 + 0.5. Callbacks take no time, and the joined and
    // inserted tweens end by 1, so they do not lengthen the sequence.
    EXPECT_EQ(sequence.Duration(), 2.0f);
    struct Expect {
        float c0, c1, c2;
        std::vector<std::string> journal;
    };
    // One row for each quarter second, the first at 0.25. In the third row, at 0.75, the inserted
    // tween is halfway from the 1 its predecessor left to its target 3, so channel 1 reads 2.
    const Expect expected[] = {
        {0.25f, 0.5f, 0, {"at 0"}},
        {0.5f, 1, 0, {"at 0"}},
        {0.75f, 2, 0, {"at 0"}},
        {1, 3, 0, {"at 0"}},
        {1, 3, 0, {"at 0"}},
        {1, 3, 0, {"at 0", "at 1.5"}},
        {1, 3, 0.5f, {"at 0", "at 1.5"}},
        {1, 3, 1, {"at 0", "at 1.5", "complete"}},
    };
    for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
        Frames(1);
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(channels[0], expected[frame].c0);
        EXPECT_FLOAT_EQ(channels[1], expected[frame].c1);
        EXPECT_FLOAT_EQ(channels[2], expected[frame].c2);
        EXPECT_EQ(journal, expected[frame].journal);
    }
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(SequenceTest, InsertedTweenStartsWhereTheTweenBeforeItLeftTheValue) {
    // Overlapping writers of one value: the later one starts from the earlier one's end.
    Sequence& sequence = runner.CreateSequence();
    // The second child is to go from 4 back to 0. Had it read its start when it was created, it
    // would run from 0 to 0 and the value after 1.5 seconds would be 0, not 2.
    sequence.Append(Channel(0, 4, 1.0f)).Append(Channel(0, 0, 1.0f));
    runner.Step(0, 0);
    runner.Step(1.5f, 1.5f);  // one long frame passes the first tween's end
    EXPECT_FLOAT_EQ(channels[0], 2);
    sequence.Rewind();
    EXPECT_EQ(channels[0], 0);
    // Half a second in, the first child is halfway from 0 to 4. That gives 2 again, now on the way
    // up, and shows that the rewind restored the timeline for another pass.
    sequence.Goto(0.5f);
    EXPECT_FLOAT_EQ(channels[0], 2);
}

TEST_F(SequenceTest, NestedSequencesLoopsAndYoyo) {
    Sequence& inner = runner.CreateSequence();
    inner.AppendCallback([&] { journal.push_back("inner start"); }).Append(Channel(0, 1, 0.5f));
    Sequence& outer = runner.CreateSequence();
    // One loop runs the interval to 0.25, the inner sequence to 0.75 and channel 1 to 1.
    outer.AppendInterval(0.25f).Append(inner).Append(Channel(1, 1, 0.25f)).SetLoops(2, LoopType::Restart);
    EXPECT_EQ(outer.Duration(), 1.0f);
    // At exactly one second the second loop has begun, from a clean slate.
    const float c0[] = {0, 0.5f, 1, 0, 0, 0.5f, 1, 1};
    // Channel 1 never shows its end value after the first loop, because the frame that lands on 1
    // second already belongs to the second loop. Only the last frame, with no loop to follow,
    // keeps the 1.
    const float c1[] = {0, 0, 0, 0, 0, 0, 0, 1};
    // The inner callback sits 0.25 into the outer loop, so it is due at 0.25 and 1.25, the first
    // and fifth frames.
    const std::size_t calls[] = {1, 1, 1, 1, 2, 2, 2, 2};  // the inner callback, on time in both loops
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(channels[0], c0[frame]) << frame;
        EXPECT_FLOAT_EQ(channels[1], c1[frame]) << frame;
        EXPECT_EQ(journal.size(), calls[frame]) << frame;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"inner start", "inner start"}));

    // A yoyo plays the second loop backwards; callbacks fire only going forward.
    journal.clear();
    Sequence& yoyo = runner.CreateSequence();
    yoyo.AppendCallback([&] { journal.push_back("call"); })
        .Append(Channel(2, 1, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    // The way back returns to time 0, where the callback sits, without calling it again.
    const float c2[] = {0.5f, 1, 0.5f, 0};
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(channels[2], c2[frame]) << frame;
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"call"}));
}

// The kill comes at 0.25, with the first child still under way. Completing passes through the rest
// in timeline order, children's callbacks included, before the sequence's own completion and
// finally its kill.
TEST_F(SequenceTest, KillCompletingRunsEveryRemainingCallbackOnce) {
    Sequence& sequence = runner.CreateSequence();
    sequence.Append(Channel(0, 1, 1.0f))
        .AppendCallback([&] { journal.push_back("middle"); })
        .Append(Channel(1, 1, 1.0f).OnComplete([&] { journal.push_back("child complete"); }))
        .OnComplete([&] { journal.push_back("complete"); })
        .OnKill([&] { journal.push_back("kill"); });
    TweenHandle handle = sequence;
    Frames(1);
    handle.Kill(true);
    EXPECT_EQ(channels[0], 1);
    EXPECT_EQ(channels[1], 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"middle", "child complete", "complete", "kill"}));
}

TEST_F(SequenceTest, ChildCallbackKillingTheSequenceStopsTheTimeline) {
    // Declared ahead of the sequence so that the child's callback can capture it by reference. It
    // is assigned before the first step, which is the earliest the callback can run.
    TweenHandle handle;
    Sequence& sequence = runner.CreateSequence();
    sequence.Append(Channel(0, 1, 0.25f).OnComplete([&] { handle.Kill(); }))
        .Join(Channel(1, 1, 1.0f))
        .AppendCallback([&] { journal.push_back("never"); })
        .OnComplete([&] { journal.push_back("complete"); });
    handle = sequence;
    runner.Step(0, 0);
    // Long enough to finish the whole timeline in one step, so only the kill at 0.25 can keep
    // channel 1 and the callbacks from running.
    runner.Step(2.0f, 2.0f);
    EXPECT_EQ(channels[0], 1);
    EXPECT_EQ(channels[1], 0);  // its turn came after the kill
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(handle.IsActive());
}

// The joined channel shares its time with the dying child and must still reach its end. The five
// frames last 1.25 seconds, past the sequence's one second.
TEST_F(SequenceTest, ChildTargetDeathSkipsOnlyThatChild) {
    Scene scene("Test");
    Node& node = scene.CreateNode("Card");
    Sequence& sequence = runner.CreateSequence();
    sequence.Append(runner.Scale(node, 2.0f, 1.0f)).Join(Channel(0, 1, 1.0f));
    Frames(1);
    node.Destroy();
    scene.FlushDestroyed();
    Frames(4);
    EXPECT_EQ(channels[0], 1);
}

TEST_F(SequenceTest, LastChildCompletesAtTheEndWhateverTheRoundingOfTimes) {
    // 0.1 + 0.3 in doubles rounds below 0.4 as a float: the child must still reach its end.
    int completions = 0;
    Sequence& sequence = runner.CreateSequence();
    sequence.Insert(0.1f, Channel(0, 1, 0.3f).OnComplete([&] { ++completions; }));
    // Runs on to about 0.5, past the end near 0.4, so a second completion would be counted too.
    for (int i = 0; i < 10; ++i)
        runner.Step(0.05f, 0.05f);
    EXPECT_EQ(channels[0], 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, MisuseIsRefusedAndLogged) {
    log::Capture capture;
    ValueTween<float>& running = Channel(0, 1, 1.0f);
    Frames(1);
    Sequence& sequence = runner.CreateSequence();
    sequence.Append(running);   // already playing
    sequence.Append(sequence);  // itself
    ValueTween<float>& child = Channel(1, 1, 1.0f);
    sequence.Append(child);
    runner.CreateSequence().Append(child);  // already in one
    // Only the fresh child was taken. The running tween, the sequence itself and the child's
    // second owner were each refused without changing the item count.
    EXPECT_EQ(sequence.ItemCount(), 1u);
    Frames(1);
    sequence.AppendInterval(1.0f);  // fixed once it plays
    EXPECT_EQ(sequence.Duration(), 1.0f);
    // The kill through a handle has no effect on a child, so the reference stays valid for the
    // check below.
    TweenHandle(child).Kill();  // children are controlled through their sequence
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(capture.Contains("[Sequence]"));
}

}  // namespace
}  // namespace quorvane
