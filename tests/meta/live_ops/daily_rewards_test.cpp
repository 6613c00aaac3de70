/*
 * Runs the real DailyRewardsSystem against the shared world and checks the claims, the wait until
 * local midnight, the week's rollover and what a save restores. Start builds a system from a week
 * and a day, and a test then claims, moves time with Pass and reads the inventory, the cooldowns
 * and the recorded analytics. The cooldowns belong to the world and not to the system, so they
 * outlast it. Tests that change the clock between save and load therefore carry the cooldown ends
 * over by hand instead of calling Restart.
 */
#include "meta/live_ops/live_ops_world.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

class DailyRewardsTest : public ::testing::Test, public LiveOpsWorld {
  protected:
    // A start: the save's counters and cooldowns, then the system's start and the feature's restore.
    DailyRewardsSystem& Start(int week = 0, int day = 0, bool unlocked = true) {
        // Replaces a system from an earlier Start, and references to that one end here. The
        // inventory, cooldowns and hero lists carry over, since they live in the world.
        daily = std::make_unique<DailyRewardsSystem>(dailyConfig, cohortConfig, variants, cooldowns, rewards,
                                                     heroes, notifications, dailyAnalytics);
        // The counters have to be in place before Initialize, which acts on them: it queues
        // missing heroes of finished weeks and rolls a finished week over.
        daily->LoadData(week, day);
        daily->Initialize();
        // False marks a restore and not a first unlock, so no "started" event is recorded.
        if (unlocked)
            daily->UnlockFeature(false);
        return *daily;
    }
    // Local time of the zone, on 2026-05-04 and later days.
    void SetLocal(int day, int hour, int minute, int second = 0) {
        // Takes the zone's two hours off to get UTC: 23:59:30 local on the 4th is 21:59:30 UTC. It
        // sets the clock without ticking the cooldowns, so running countdowns keep their seconds.
        clock.Set(*DateTime::FromDate(2026, 5, day, hour, minute, second, 0, DateTimeKind::Utc) -
                  TimeSpan(2, 0, 0));
    }
    // What the save writes, then a new start on it.
    DailyRewardsSystem& Restart() {
        // The counters and the cooldown ends are copied out before the reset, and the old system
        // is gone before the cooldowns are filled again. The clock does not move in between.
        const int week = daily->CurrentWeek();
        const int day = daily->CurrentDay();
        const OrderedMap<std::string, DateTime> ends = cooldowns.CooldownToRecoveryTime();
        daily.reset();
        cooldowns.RecoveryTimeToCooldown(ends);
        return Start(week, day);
    }

    std::unique_ptr<DailyRewardsSystem> daily;
};

TEST_F(DailyRewardsTest, LooksUpClampedWeeksAndDaysAndCohortOverridesOnTheClampedWeek) {
    DailyRewardsSystem& system = Start();
    struct Case {
        int week, day;
        std::map<std::string, int> expected;
    };
    // In the test content the amount shows which day was picked: 100 plus the day in coins for the
    // first week, 10 plus the day in gems for the last. Week 1, day 9 gives 16 gems, so the day
    // was clamped to 6.
    const Case cases[] = {
        {0, 0, {{"item.coins", 100}}},  {5, 2, {{"item.gems", 12}}},  // past the authored weeks: the last one
        {-3, 1, {{"item.coins", 101}}},                               // a negative week: the first
        {1, 9, {{"item.gems", 16}}},                                  // past the last day: the last day
        {4, 3, {{"item.gems", 13}}},                                  // no cohort, no override
    };
    for (const Case& c : cases)
        EXPECT_EQ(Amounts(system.GetRewardsByWeekDay(c.week, c.day)), c.expected) << c.week << "/" << c.day;
    // The same system answers differently from here on, without a new start. Day 3 of the clamped
    // week has an override and day 2 has none, so day 2 keeps its 12 gems.
    SetCohortA();
    EXPECT_EQ(Amounts(system.GetRewardsByWeekDay(4, 3)),
              (std::map<std::string, int>{{"item.hero_frost", 1}}));
    EXPECT_EQ(Amounts(system.GetRewardsByWeekDay(4, 2)), (std::map<std::string, int>{{"item.gems", 12}}));
}

TEST_F(DailyRewardsTest, AClaimGrantsTheDayAndWaitsForTheNextLocalMidnight) {
    DailyRewardsSystem& system = Start();
    EXPECT_TRUE(system.IsReadyReward());
    // Half a minute before local midnight, so the wait must come from the time of day and not from
    // a fixed 24 hours.
    SetLocal(4, 23, 59, 30);
    system.ClaimReward(RewardDisplayMode::NONE);
    EXPECT_EQ(Held("item.coins"), 100);
    EXPECT_EQ(system.CurrentDay(), 1);
    EXPECT_FALSE(system.IsReadyReward());
    // The last tick of the day: about 30 seconds.
    EXPECT_NEAR(cooldowns.GetSeconds(DailyRewardsSystem::COOLDOWN_GUID), 30, 0.01);
    EXPECT_EQ(notificationsDevice.ScheduledNotifications().size(), 1u);
    ASSERT_EQ(economy.tracked.size(), 1u);
    EXPECT_EQ(economy.tracked[0].event.TransactionName, "claim_daily_reward");
    EXPECT_EQ(economy.tracked[0].event.Placement, "daily_reward");
    // One second more than the 30 that are left, which puts the time just past midnight.
    Pass(TimeSpan(0, 0, 31));
    EXPECT_TRUE(system.IsReadyReward());
    // A double claim of the second day.
    system.ClaimDoubleReward(RewardDisplayMode::NONE);
    // The second day is worth 101 coins, doubled to 202, on top of the 100 from the first claim.
    EXPECT_EQ(Held("item.coins"), 100 + 202);
}

TEST_F(DailyRewardsTest, TheSeventhClaimCompletesTheWeekWhichRollsOverAtMidnight) {
    // Day 6 counts from zero, so this is the seventh day.
    DailyRewardsSystem& system = Start(0, 6);
    int weekChanges = 0;
    Connection changed = system.OnWeekChanged.Connect([&] { ++weekChanges; });
    SetLocal(4, 20, 0);
    system.ClaimReward(RewardDisplayMode::OVERLAY);
    EXPECT_EQ(dailyAnalytics.events, (std::vector<std::string>{"step 7", "completed 7"}));
    // The day rests at 7, one past the last, until midnight; only then do the week and the day
    // change together.
    EXPECT_EQ(system.CurrentDay(), 7);
    EXPECT_EQ(weekChanges, 0);
    Pass(TimeSpan(4, 0, 1));
    EXPECT_EQ(weekChanges, 1);
    EXPECT_EQ(system.CurrentWeek(), 1);
    EXPECT_EQ(system.CurrentDay(), 0);
    EXPECT_TRUE(system.IsReadyReward());
    system.ClaimReward(RewardDisplayMode::NONE);
    // The reported day runs on across weeks: week 1, day 0 is 1 * 7 + 0 + 1 = 8.
    EXPECT_EQ(dailyAnalytics.events.back(), "step 8");
    EXPECT_EQ(dailyAnalytics.events.size(), 3u);
}

TEST_F(DailyRewardsTest, AHeroDayIsAppliedWithoutDisplayAndTheHeroWaitsForItsScreen) {
    DailyRewardsSystem& system = Start(0, 6);
    EXPECT_TRUE(system.HasHeroRewardForCurrentDay());
    system.ClaimReward(RewardDisplayMode::OVERLAY);
    // The overlay was asked for, yet nothing was shown: a hero among the rewards suppresses the
    // display, while the 50 gems still reach the inventory.
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_EQ(Held("item.gems"), 50);
    EXPECT_EQ(heroes.pending, (std::vector<std::string>{"item.hero_viking"}));
}

TEST_F(DailyRewardsTest, AHeroOfACompletedWeekThatThePlayerLacksIsQueuedAgainAtStart) {
    // In week 3 the weeks before it count as completed, and the hero comes from one of them.
    Start(3, 2);
    EXPECT_EQ(heroes.pending, (std::vector<std::string>{"item.hero_viking"}));
    heroes.pending.clear();
    heroes.owned = {"item.hero_viking"};
    Start(3, 2);
    EXPECT_TRUE(heroes.pending.empty());
    // The current week's own days are not looked at.
    heroes.owned.clear();
    // Week 0 is still running on day 6, so its hero is not yet owed, although the player lacks it.
    Start(0, 6);
    EXPECT_TRUE(heroes.pending.empty());
}

TEST_F(DailyRewardsTest, TheUnlockReportsTheStartOnlyTheFirstTime) {
    DailyRewardsSystem& system = Start(0, 0, false);
    EXPECT_FALSE(system.IsReadyReward());
    // Unlocks without the first-time flag, which reports nothing; the call with true below is the
    // one that is tracked.
    system.UnlockFeature(false);
    EXPECT_TRUE(dailyAnalytics.events.empty());
    system.UnlockFeature(true);
    EXPECT_EQ(dailyAnalytics.events, (std::vector<std::string>{"started 1"}));
    EXPECT_TRUE(system.IsReadyReward());
}

TEST_F(DailyRewardsTest, WithoutWeeksAClaimGrantsNothingButStillMovesOn) {
    const DailyRewardsConfig empty;
    // Built directly rather than through Start, which always passes the world's config. LoadData
    // is skipped, so the counters keep their initial values.
    DailyRewardsSystem system(empty, cohortConfig, variants, cooldowns, rewards, heroes, notifications,
                              dailyAnalytics);
    system.Initialize();
    system.UnlockFeature(false);
    EXPECT_TRUE(system.ClaimReward(RewardDisplayMode::NONE).empty());
    EXPECT_EQ(system.CurrentDay(), 1);
    EXPECT_FALSE(system.IsReadyReward());
}

TEST_F(DailyRewardsTest, TheCountersAndTheWaitSurviveARestart) {
    Start();
    SetLocal(4, 22, 0);
    daily->ClaimReward(RewardDisplayMode::NONE);
    // The claim at 22:00 left two hours until midnight, and one of them passes here; the restart
    // must keep the remaining 3600 seconds.
    Pass(TimeSpan(1, 0, 0));
    DailyRewardsSystem& again = Restart();
    EXPECT_EQ(again.CurrentDay(), 1);
    EXPECT_FALSE(again.IsReadyReward());
    EXPECT_NEAR(cooldowns.GetSeconds(DailyRewardsSystem::COOLDOWN_GUID), 3600, 1);
}

TEST_F(DailyRewardsTest, AClockTurnedBackNeverMakesTheWaitOutlastTheDay) {
    Start();
    SetLocal(10, 12, 0);
    daily->ClaimReward(RewardDisplayMode::NONE);
    // Closed, and the device clock set back five days: the saved end lies six days ahead.
    const OrderedMap<std::string, DateTime> ends = cooldowns.CooldownToRecoveryTime();
    daily.reset();
    SetLocal(5, 18, 0);
    // The ends are restored under the earlier clock, so the wait is days too long until Start cuts
    // it to the next midnight: from 18:00 that is six hours.
    cooldowns.RecoveryTimeToCooldown(ends);
    DailyRewardsSystem& system = Start(0, 1);
    EXPECT_FALSE(system.IsReadyReward());
    EXPECT_NEAR(cooldowns.GetSeconds(DailyRewardsSystem::COOLDOWN_GUID), 6 * 3600, 1);
    // The running game's clock set back again: one negative frame holds nothing up.
    cooldowns.Tick(-5 * 86400.0);
    Pass(TimeSpan(6, 0, 1));
    EXPECT_TRUE(system.IsReadyReward());
    EXPECT_EQ(system.CurrentDay(), 1);
}

TEST_F(DailyRewardsTest, YearsForwardGiveOneDayAndOneRolloverAtATime) {
    Start(0, 6);
    daily->ClaimReward(RewardDisplayMode::NONE);
    const OrderedMap<std::string, DateTime> ends = cooldowns.CooldownToRecoveryTime();
    daily.reset();
    clock.Advance(TimeSpan::FromDays(3 * 365));
    cooldowns.RecoveryTimeToCooldown(ends);
    // Three years passed, but the finished week rolls over once, to week 1, and the skipped days
    // count for nothing.
    DailyRewardsSystem& system = Start(0, 7);
    EXPECT_EQ(system.CurrentWeek(), 1);
    EXPECT_EQ(system.CurrentDay(), 0);
    EXPECT_TRUE(system.IsReadyReward());
    system.ClaimReward(RewardDisplayMode::NONE);
    EXPECT_EQ(system.CurrentDay(), 1);
    EXPECT_FALSE(system.IsReadyReward());
}

}  // namespace
}  // namespace quorvane::test
