/*
 * Plays visits to the menu after stage runs and arena matches, and checks which placement, if any,
 * falls due. The fakes are changed between visits, and the pacing object reads them at each menu
 * start, then counts in the tracker it shares with the test.
 */
#include "core/ads/menu_interstitial_pacing.h"

#include "core/ads/ads_config.h"
#include "core/ads/interstitial_ad_tracker.h"
#include "core/fakes/fake_progress.h"
#include "engine/base/clock.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class MenuPacingTest : public ::testing::Test {
  protected:
    // Both gates start exactly at their minimum, day 1 of 1 and stage index 3 of 3, so lowering
    // either by one closes it.
    MenuPacingTest() {
        config.interstitialMinDaysSinceInstall = 1;
        config.interstitialMinStageIndex = 3;
        install.days = 1;
        stages.lastAvailable = 3;
    }
    // Back in the menu after a stage run.
    std::optional<std::string_view> AfterStage(bool won, bool noAds = false) {
        stages.lastWon = won;
        return pacing.OnMenuStarted(noAds);
    }
    std::optional<std::string_view> AfterArena(bool won) {
        tracker.RegisterArenaMatchStarted();
        if (won)
            tracker.RegisterArenaMatchVictory();
        return pacing.OnMenuStarted(false);
    }

    AdsConfig config;
    ManualClock clock{DateTime::FromDate(2026, 6, 1).value()};
    InterstitialAdTracker tracker{config, clock};
    testing::FakeInstall install;
    testing::FakeStages stages;
    MenuInterstitialPacing pacing{config, tracker, install, stages};
};

TEST_F(MenuPacingTest, TheThirdStageWinFallsDueFirstWithTheChoice) {
    EXPECT_FALSE(AfterStage(true));
    EXPECT_FALSE(AfterStage(false)) << "a loss counts nothing";
    EXPECT_FALSE(AfterStage(true));
    // Two wins are counted here, one short of the three needed, and the choice is already due.
    EXPECT_TRUE(pacing.IsChoiceDue());
    EXPECT_EQ(AfterStage(true), MenuInterstitialPacing::PlacementName);
    tracker.MarkInterstitialChoiceShown();
    EXPECT_FALSE(pacing.IsChoiceDue());
}

TEST_F(MenuPacingTest, AClosedGateCountsNoWins) {
    // Five wins are more than the three needed, so a single test covers both a wrong placement and
    // a hidden count.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(AfterStage(true, true)) << "the no-ads item is held";
    EXPECT_EQ(tracker.WinCount(), 0);
    // Each gate is closed while the other is open, which shows that either one is enough to stop
    // the counting.
    install.days = 0;
    EXPECT_FALSE(AfterStage(true));
    install.days = 1;
    stages.lastAvailable = 2;
    EXPECT_FALSE(AfterStage(true));
    EXPECT_EQ(tracker.WinCount(), 0);
}

TEST_F(MenuPacingTest, ComingBackFromTheArenaCountsOnlyTheMatch) {
    stages.lastWon = true;  // the stage run before the arena
    EXPECT_FALSE(AfterArena(true));
    EXPECT_FALSE(AfterArena(false)) << "a defeat counts nothing";
    EXPECT_EQ(tracker.WinCount(), 0) << "the earlier stage win is not looked at";
    EXPECT_EQ(AfterArena(true), MenuInterstitialPacing::ArenaPlacementName);
    // Handling the menu start uses up the arena return, so the next visit is judged as a stage run
    // again.
    EXPECT_FALSE(tracker.IsReturningFromArena());
    tracker.IncrementInterstitialDisplayCount();
    tracker.ResetMenuVisit();
    EXPECT_FALSE(tracker.IsInterstitialDisplayedThisMenuVisit());
}

}  // namespace
}  // namespace quorvane
