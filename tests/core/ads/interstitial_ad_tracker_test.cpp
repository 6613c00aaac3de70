/*
 * Drives the interstitial tracker with a hand-moved clock, so the win counts and the cooldown can
 * be checked to the second. A win is counted first, and the display is recorded after it when the
 * tracker says one is due. Stage wins and arena wins have separate counters but share the cooldown
 * settings of one config.
 */
#include "core/ads/interstitial_ad_tracker.h"

#include "core/ads/ads_config.h"
#include "engine/base/clock.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class InterstitialPacingTest : public ::testing::Test {
  protected:
    AdsConfig config;  // the defaults: 3 wins, 2 arena wins, 180 s
    ManualClock clock{DateTime::FromDate(2026, 6, 1, 12).value()};
    InterstitialAdTracker tracker{config, clock};

    // A win and, when it falls due, the interstitial shown.
    bool Win() {
        const bool due = tracker.IncrementAndCheckShouldShow();
        if (due)
            tracker.IncrementInterstitialDisplayCount();
        return due;
    }
};

TEST_F(InterstitialPacingTest, EveryThirdWinShowsOneOnceTheCooldownHasPassed) {
    EXPECT_TRUE(tracker.IsCooldownPassed()) << "before the first interstitial";
    EXPECT_FALSE(Win());
    EXPECT_FALSE(Win());
    EXPECT_TRUE(Win());
    EXPECT_EQ(tracker.WinCount(), 0);
    EXPECT_EQ(tracker.InterstitialDisplayCount(), 1);
    EXPECT_TRUE(tracker.IsInterstitialDisplayedThisMenuVisit());
    EXPECT_EQ(tracker.LastInterstitialShownTime(), clock.UtcNow());

    // One minute on, three more wins reach the count but not the 180 s. Two further minutes make
    // exactly 180 s, which already passes, and the next win falls due with the count beyond three.
    clock.Advance(TimeSpan(0, 1, 0));
    EXPECT_FALSE(Win());
    EXPECT_FALSE(Win());
    EXPECT_FALSE(Win()) << "the third win within 180 s of the last";
    EXPECT_EQ(tracker.WinCount(), 3) << "and stays counted";
    clock.Advance(TimeSpan(0, 2, 0));
    EXPECT_TRUE(tracker.IsCooldownPassed());
    EXPECT_TRUE(Win());
    EXPECT_EQ(tracker.InterstitialDisplayCount(), 2);
    tracker.ResetMenuVisit();
    EXPECT_FALSE(tracker.IsInterstitialDisplayedThisMenuVisit());
}

TEST_F(InterstitialPacingTest, ArenaWinsCountOnTheirOwn) {
    // The first two numbers load 2 stage wins and 1 arena win. With no earlier display, the
    // cooldown cannot hold back the second arena win.
    tracker.LoadData(2, 1, true, 4, DateTime::Never());
    EXPECT_TRUE(tracker.IncrementArenaAndCheckShouldShow()) << "the count was at 1 of 2";
    EXPECT_EQ(tracker.ArenaWinCount(), 0);
    EXPECT_EQ(tracker.WinCount(), 2);
    EXPECT_TRUE(tracker.IsInterstitialChoiceShown());

    // Starting a match marks the return before the outcome is known, and clearing drops both
    // flags.
    tracker.RegisterArenaMatchStarted();
    EXPECT_TRUE(tracker.IsReturningFromArena());
    EXPECT_FALSE(tracker.WasLastArenaMatchVictory());
    tracker.RegisterArenaMatchVictory();
    EXPECT_TRUE(tracker.WasLastArenaMatchVictory());
    tracker.ClearArenaReturn();
    EXPECT_FALSE(tracker.IsReturningFromArena() || tracker.WasLastArenaMatchVictory());
}

}  // namespace
}  // namespace quorvane
