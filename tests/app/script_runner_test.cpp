/*
 * Feeds short text scripts to a ScriptRunner and checks the status it returns, the calls that
 * reach a FakeScriptHost, and the text left in the output stream or the log. Control goes from Run
 * through an in-memory stream into the runner, which acts on the host, and the host records
 * pointers, keys, shots and frames for the assertions. Status 0 means that the script reached its
 * end or was stopped by quit or kill, and 1 that a command failed. The expected frame counts rest
 * on 60 frames to a second. The host lives for a whole test, so a second Run adds to the counts
 * the first one left.
 */
#include "app/script_runner.h"

#include "engine/base/log.h"
#include "fake_script_host.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorvane {
namespace {

class ScriptRunnerTest : public ::testing::Test {
  protected:
    ScriptRunnerTest() {
        // A rect is x, y, width and height. The three nodes cover separate bands of y (200 to 320,
        // 0 to 80 and 400 to 520), so a recorded position tells which node was hit. The last field
        // says whether the node can be tapped, and only PlayButton can.
        host.nodes = {{"Home/PlayButton", "Play", {100, 200, 300, 120}, true},
                      {"Home/Title", "Quorvane", {0, 0, 540, 80}, false},
                      {"Home/LockedButton", "Soon", {0, 400, 200, 120}, false}};
    }
    int Run(const std::string& script) {
        std::istringstream input(script);
        return runner.Run(input);
    }
    // Drops the positions and keeps finger and phase, so that one comparison checks both the order
    // of the events and the finger of each.
    std::vector<std::pair<int, PointerPhase>> Gestures() const {
        std::vector<std::pair<int, PointerPhase>> gestures;
        for (const auto& pointer : host.pointers)
            gestures.emplace_back(pointer.finger, pointer.phase);
        return gestures;
    }

    FakeScriptHost host;
    std::ostringstream output;
    // Declared after host and output because members are built in declaration order and this
    // initializer uses both. The 7 is the seed that the monkey test repeats in a second runner.
    ScriptRunner runner{host, output, 7};
};

TEST_F(ScriptRunnerTest, WaitRunsWholeFramesOfUnscaledTime) {
    // 0.5 s is 30 frames, wait 0 adds none, and 0.01 s is less than a frame but still runs a whole
    // one, which makes 31. Blank lines, comment lines and the comment after a command neither fail
    // nor take a frame.
    EXPECT_EQ(Run("wait 0.5\n# a comment\n\nwait 0   # nothing\nwait 0.01\n"), 0);
    EXPECT_EQ(host.frames, 31);
    EXPECT_TRUE(output.str().empty());
}

TEST_F(ScriptRunnerTest, TapFindsANodeByTheEndOfItsPathAndTapsItsCentre) {
    EXPECT_EQ(Run("tap PlayButton\ntap 10 20\n"), 0);
    ASSERT_EQ(host.pointers.size(), 4u);
    // The centre is 100 + 300 / 2 = 250 across and 200 + 120 / 2 = 260 down.
    EXPECT_EQ(host.pointers[0].position, glm::vec2(250, 260));
    EXPECT_EQ(host.pointers[1].phase, PointerPhase::Up);
    EXPECT_EQ(host.pointers[2].position, glm::vec2(10, 20));
    EXPECT_EQ(host.frames, 4) << "a frame after the press and after the release";
}

TEST_F(ScriptRunnerTest, RawInputKeepsEachFingerApart) {
    // A press or release that gives no finger number means finger 0, which stays down here while
    // finger 2 goes through its whole gesture.
    EXPECT_EQ(Run("press 10 10\npress 50 50 2\nmove 60 60 2\nrelease 2\nrelease\nkey F1\n"), 0);
    const std::vector<std::pair<int, PointerPhase>> expected = {{0, PointerPhase::Down},
                                                                {2, PointerPhase::Down},
                                                                {2, PointerPhase::Move},
                                                                {2, PointerPhase::Up},
                                                                {0, PointerPhase::Up}};
    EXPECT_EQ(Gestures(), expected);
    EXPECT_EQ(host.pointers[3].position, glm::vec2(60, 60)) << "released where it last was";
    // One key command produces two events, down and then up.
    ASSERT_EQ(host.keys.size(), 2u);
    EXPECT_EQ(host.keys[0].name, "F1");
    EXPECT_FALSE(host.keys[1].down);
}

TEST_F(ScriptRunnerTest, DragMovesInStepsFromOneNodeToAnother) {
    EXPECT_EQ(Run("drag PlayButton Title\n"), 0);
    ASSERT_GE(host.pointers.size(), 3u);
    EXPECT_EQ(host.pointers.front().position, glm::vec2(250, 260));
    EXPECT_EQ(host.pointers.back().phase, PointerPhase::Up);
    // Title's centre is 540 / 2 = 270 and 80 / 2 = 40. Title cannot be tapped, yet a drag may end
    // on it.
    EXPECT_EQ(host.pointers.back().position, glm::vec2(270, 40));
    for (std::size_t i = 1; i + 1 < host.pointers.size(); ++i)
        EXPECT_EQ(host.pointers[i].phase, PointerPhase::Move);
}

TEST_F(ScriptRunnerTest, UntilWaitsForANodeAndFailsAfterItsTime) {
    // The node appears on frame 90, inside the 120 frames that 2 s allow, so the first script must
    // stop there and not use up its whole time.
    host.onFrame = [&](int frame) {
        if (frame == 90)
            host.nodes.push_back({"Popup/ClaimButton", "Claim", {0, 0, 10, 10}, true});
    };
    EXPECT_EQ(Run("until ClaimButton 2\n"), 0);
    EXPECT_EQ(host.frames, 90);

    log::Capture capture;
    EXPECT_EQ(Run("until NeverButton 1\n"), 1);
    // The count goes on from 90: a limit of 1 s adds 60 frames before the command gives up.
    EXPECT_EQ(host.frames, 150);
    EXPECT_TRUE(capture.Contains("line 1: until NeverButton 1: no visible node NeverButton after 1 s"));
}

TEST_F(ScriptRunnerTest, ExpectPassesWhenAVisibleNodeReadsTheTextAndFailsOtherwise) {
    host.nodes.push_back({"Panel/StatsText", "Units: 3\nHP: 147", {0, 0, 10, 10}, false});
    // The expected text is the rest of the line, spaces included, and it needs to match only a
    // part of what the node reads, here its second line.
    EXPECT_EQ(Run("expect StatsText HP: 147\n"), 0);

    log::Capture capture;
    EXPECT_EQ(Run("expect StatsText HP: 120\n"), 1);
    EXPECT_TRUE(capture.Contains("Panel/StatsText reads \"Units: 3\nHP: 147\", not \"HP: 120\""));
    EXPECT_EQ(Run("expect Missing HP\n"), 1);
    EXPECT_TRUE(capture.Contains("no visible node Missing"));
    // Leaving out the text is a failure, not a match with everything.
    EXPECT_EQ(Run("expect StatsText\n"), 1);
}

TEST_F(ScriptRunnerTest, NodesPrintsOneJsonLine) {
    host.nodes = {{"Home/PlayButton", "Play \"now\"", {12, 34.5f, 300, 120}, true}};
    EXPECT_EQ(Run("nodes\n"), 0);
    // Quotes inside the text are escaped, and numbers carry no needless decimals: 12 stays 12
    // while 34.5 keeps its fraction.
    EXPECT_EQ(output.str(),
              "{\"scene\":\"MenuScene\",\"nodes\":[{\"name\":\"Home/PlayButton\",\"text\":\"Play "
              "\\\"now\\\"\",\"rect\":[12,34.5,300,120],\"tappable\":true}]}\n");
}

TEST_F(ScriptRunnerTest, PlatformNoticesAndQuit) {
    EXPECT_EQ(Run("clock 3600\nclock -60\nblur\nfocus\nshot frame.png\nquit\ntap PlayButton\n"), 0);
    // Clock commands add up: 3600 - 60 = 3540.
    EXPECT_EQ(host.clock, 3540);
    EXPECT_EQ(host.focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(host.shots, (std::vector<std::string>{"frame.png"}));
    EXPECT_TRUE(host.quitting);
    EXPECT_TRUE(host.pointers.empty()) << "nothing runs after quit";

    // A second host and runner, because the first host has already been told to quit.
    FakeScriptHost killed;
    ScriptRunner killedRunner(killed, output, 1);
    std::istringstream script("blur\nkill\ntap PlayButton\n");
    EXPECT_EQ(killedRunner.Run(script), 0);
    EXPECT_TRUE(killed.killed);
    EXPECT_TRUE(killed.pointers.empty()) << "nothing runs after kill";
}

// A failure names its line and lists what is visible, and nothing after it runs.
TEST_F(ScriptRunnerTest, AFailingCommandEndsTheScriptWithStatusOne) {
    // Pairs a bad command with a part of the reason that the log must give. The 1e300 case names a
    // node that is already visible, so the time has to be checked before the search can succeed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap NoSuchButton", "no visible node NoSuchButton"},
        {"tap LockedButton", "cannot be tapped"},
        {"drag PlayButton Nowhere", "no visible node Nowhere"},
        {"release", "finger 0 is not down"},
        {"move 1 1 3", "finger 3 is not down"},
        {"wait soon", "not a number"},
        {"wait -1", "negative"},
        {"wait 1e12", "SECONDS is at most 86400, a day"},
        {"until PlayButton 1e300", "SECONDS is at most 86400"},
        {"until PlayButton -1", "negative"},
        {"clock 1e999", "not a number"},
        {"monkey 1e12", "N is a whole number from 0 to 2147483647"},
        {"tap 1", "no visible node 1"},  // a lone number is a name
        {"shot frame.png", "could not be saved"},
        {"press 1 2 3 4", "usage"},
        {"dance", "unknown command dance"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        FakeScriptHost fresh;
        fresh.nodes = host.nodes;
        // Makes the shot case fail; the other cases do not depend on it.
        fresh.shotsWork = false;
        std::ostringstream out;
        ScriptRunner single(fresh, out, 1);
        log::Capture capture;
        std::istringstream input("wait 0.1\n" + line + "\ntap PlayButton\n");
        EXPECT_EQ(single.Run(input), 1);
        EXPECT_TRUE(capture.Contains("line 2: " + line)) << capture.Text();
        EXPECT_TRUE(capture.Contains(reason)) << capture.Text();
        EXPECT_TRUE(capture.Contains("\"name\":\"Home/PlayButton\"")) << "the visible nodes are listed";
        EXPECT_TRUE(out.str().empty());
        // Also proves that a drag with an unknown end fails before it presses on its known start.
        EXPECT_TRUE(fresh.pointers.empty());
    }
}

TEST_F(ScriptRunnerTest, MonkeyTapsOnlyWhatIsTappableAndIsSeeded) {
    EXPECT_EQ(Run("monkey 20\n"), 0);
    // Twenty taps, each a press and a release.
    ASSERT_EQ(host.pointers.size(), 40u);
    for (const auto& pointer : host.pointers) {
        EXPECT_GE(pointer.position.x, 100);
        EXPECT_LE(pointer.position.x, 400);
        EXPECT_GE(pointer.position.y, 200);
        EXPECT_LE(pointer.position.y, 320);
    }
    FakeScriptHost again;
    again.nodes = host.nodes;
    std::ostringstream out;
    ScriptRunner same(again, out, 7);
    std::istringstream input("monkey 20\n");
    same.Run(input);
    // The sizes must agree before the loop below indexes both lists.
    ASSERT_EQ(again.pointers.size(), host.pointers.size());
    for (std::size_t i = 0; i < host.pointers.size(); ++i)
        EXPECT_EQ(again.pointers[i].position, host.pointers[i].position);
    EXPECT_EQ(again.frames, host.frames);
}

TEST_F(ScriptRunnerTest, MonkeyGivesUpAfterTwoMinutesOfNothingTappable) {
    host.nodes = {{"Loading/Text", "Loading", {0, 0, 10, 10}, false}};
    log::Capture capture;
    EXPECT_EQ(Run("monkey 3\n"), 1);
    EXPECT_TRUE(capture.Contains("nothing has been tappable for 120 s"));
    // 120 s at 60 frames a second is 7200 frames, with a tolerance of two.
    EXPECT_NEAR(host.frames, 120 * 60, 2);
}

}  // namespace
}  // namespace quorvane
