/*
 * Runs the real PatrolRewardsSystem and checks how patrol time is booked per stage, capped at
 * twelve hours, turned into rewards and restored from a save. Time reaches it in two ways: Advance
 * adds running seconds, while Restart moves the clock between two systems so that the closed time
 * has to be worked out from the saved start. Start plays the loading of a save, and the stage is
 * switched through the world's stage system. Most amounts follow from hours times the current
 * stage's hourly rates in the fixtures.
 */
#include "meta/live_ops/live_ops_world.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

constexpr double kHour = 3600;

class PatrolRewardsTest : public ::testing::Test, public LiveOpsWorld {
  protected:
    // Runs after the world is built and before a test calls Start, so the patrol finds a working
    // stage system.
    void SetUp() override { stages.System().Initialize(); }
    // A start on what a save holds.
    PatrolRewardsSystem& Start(const std::vector<PatrolDuration>& durations = {},
                               DateTime start = DateTime::Never(), bool claimed = false) {
        // With the defaults this is a new player: nothing booked, no start time and the
        // first-unlock rewards still due. The saved state goes in before Initialize.
        patrol = std::make_unique<PatrolRewardsSystem>(patrolConfig, stages.System(), rewards, cohortAdjuster,
                                                       clock);
        patrol->LoadData(durations, start, claimed);
        patrol->Initialize();
        return *patrol;
    }
    // What the save writes, then the next start, `closed` later.
    PatrolRewardsSystem& Restart(TimeSpan closed, bool unlocked = true) {
        // The state is copied out because Start replaces the system it comes from. References from
        // an earlier Start dangle after a Restart, so tests go on with `patrol` or the returned
        // one.
        const std::vector<PatrolDuration> durations = patrol->DurationPerStage();
        const DateTime start = patrol->PatrolStartTime();
        const bool claimed = patrol->FirstUnlockRewardsClaimed();
        // Moves the clock before the new system exists, so the whole gap counts as closed time. A
        // negative span plays a clock that was turned back.
        clock.Advance(closed);
        PatrolRewardsSystem& system = Start(durations, start, claimed);
        if (unlocked)
            system.UnlockFeature(false);
        return system;
    }
    void UnlockStage(int index) { stages.System().SetAvailableStageIndex(index); }
    // Reads through `patrol`, so it follows the system of the latest restart.
    double Hours() const { return patrol->TotalPatrolDuration().TotalHours(); }

    std::unique_ptr<PatrolRewardsSystem> patrol;
};

TEST_F(PatrolRewardsTest, TheFirstUnlockCreditsTimeAndTheClosedGameCountsUpToTheMaximum) {
    PatrolRewardsSystem& system = Start();
    EXPECT_EQ(Hours(), 0);
    // The first-time flag credits two hours at once, enough for a reward without any waiting.
    system.UnlockFeature(true);
    EXPECT_NEAR(Hours(), 2, 1e-6);
    EXPECT_TRUE(system.IsRewardAvailable());
    Restart(TimeSpan(3, 0, 0));
    EXPECT_NEAR(Hours(), 5, 1e-3);
    // Five hours and twenty more would make 25; the booking stops at 12.
    Restart(TimeSpan(20, 0, 0));
    EXPECT_NEAR(Hours(), 12, 1e-3);
}

TEST_F(PatrolRewardsTest, TimeRunsWhileUnlockedAndStopsAtTheMaximum) {
    PatrolRewardsSystem& system = Start();
    int changes = 0;
    Connection changed = system.OnTimeChanged.Connect([&] { ++changes; });
    // Not unlocked yet, so this hour is not counted.
    system.Advance(kHour);
    EXPECT_EQ(Hours(), 0);
    system.UnlockFeature(false);
    for (int minute = 0; minute < 60; ++minute)
        Pass(TimeSpan(0, 1, 0), &system);
    EXPECT_NEAR(Hours(), 1, 1e-3);
    // One notification for each of the sixty one-minute steps.
    EXPECT_EQ(changes, 60);
    system.Advance(20 * kHour);
    EXPECT_NEAR(Hours(), 12, 1e-6);
    changes = 0;
    // At the maximum a further step books nothing and therefore announces nothing; the negative
    // step below takes nothing away either.
    system.Advance(10);
    EXPECT_EQ(changes, 0);
    system.Advance(-kHour);
    EXPECT_NEAR(Hours(), 12, 1e-6);
}

TEST_F(PatrolRewardsTest, TheFirstUnlockAboveTheMaximumNeverBooksNegativeTime) {
    // Eleven hours booked before the unlock, then its two hours on top: past the twelve-hour maximum.
    const DateTime now = clock.UtcNow();
    PatrolRewardsSystem& system = Start({{0, static_cast<float>(11 * kHour)}}, now - TimeSpan(11, 0, 0));
    system.UnlockFeature(true);
    // The credit is not cut to the maximum: 11 + 2 stays 13, and time that passes later adds
    // nothing.
    EXPECT_NEAR(Hours(), 13, 1e-3);
    system.Advance(60);
    EXPECT_NEAR(Hours(), 13, 1e-3);
    // The room left is 12 - 13 = -1 hour. Booked as it is, it would shorten the patrol, so the
    // total must remain 13 and no stage may hold negative seconds.
    PatrolRewardsSystem& again = Restart(TimeSpan(0, 30, 0));
    EXPECT_NEAR(Hours(), 13, 1e-3);
    for (const PatrolDuration& duration : again.DurationPerStage())
        EXPECT_GE(duration.Seconds, 0) << duration.StageIndex;
}

TEST_F(PatrolRewardsTest, AClockTurnedBackStartsANewPatrolAndYearsForwardFillItOnce) {
    PatrolRewardsSystem& system = Start();
    system.UnlockFeature(true);
    // The saved start now lies five days in the future. The two credited hours are dropped and the
    // patrol begins at the current time.
    Restart(-TimeSpan(5, 0, 0, 0));
    EXPECT_EQ(Hours(), 0);
    EXPECT_EQ(patrol->PatrolStartTime(), clock.UtcNow());
    EXPECT_FALSE(patrol->IsRewardAvailable());
    Restart(TimeSpan::FromDays(4 * 365));
    EXPECT_NEAR(Hours(), 12, 1e-3);
    EXPECT_TRUE(patrol->IsRewardAvailable());
}

TEST_F(PatrolRewardsTest, EachStageKeepsItsRatesAndTheClaimMergesThem) {
    UnlockStage(1);
    PatrolRewardsSystem& system = Start();
    system.UnlockFeature(false);
    system.Advance(1.5 * kHour);
    // The hours so far stay booked under stage 1, and the next ones go to stage 2 at its own
    // rates.
    UnlockStage(2);
    system.Advance(kHour);
    ASSERT_EQ(system.DurationPerStage().size(), 2u);
    // 1.5 h at 10 coins and 4 bundles, then 1 h at 20 coins and half a gem; the first-unlock gems join.
    EXPECT_EQ(Amounts(system.GetRewards()),
              (std::map<std::string, int>{{"item.coins", 35}, {"item.card_bundle", 6}, {"item.gems", 100}}));
    system.ClaimRewards(RewardDisplayMode::NONE);
    EXPECT_EQ(Held("item.coins"), 35);
    EXPECT_EQ(Held("item.gems"), 100);
    EXPECT_TRUE(system.FirstUnlockRewardsClaimed());
    EXPECT_EQ(Hours(), 0);
    EXPECT_FALSE(system.IsRewardAvailable());
    EXPECT_EQ(economy.tracked.back().event.TransactionName, "claim_patrol_reward");
    // The next patrol pays no first-unlock gems.
    system.Advance(2 * kHour);
    EXPECT_EQ(Amounts(system.GetRewards()),
              (std::map<std::string, int>{{"item.coins", 40}, {"item.gems", 1}}));
}

TEST_F(PatrolRewardsTest, ClaimsOpenAtTheNoRewardTimeExactly) {
    PatrolRewardsSystem& system = Start();
    std::vector<bool> statuses;
    Connection changed =
        system.OnRewardStatusChanged.Connect([&](bool available) { statuses.push_back(available); });
    // Unlocked without the first-time credit, whose two hours would already be past the limit
    // tested here.
    system.UnlockFeature(false);
    // 3599 seconds are one too few, and the next second opens the claim, so the limit itself
    // counts as reached.
    system.Advance(kHour - 1);
    EXPECT_TRUE(system.GetRewards().empty());
    system.Advance(1);
    EXPECT_TRUE(system.IsRewardAvailable());
    EXPECT_EQ(statuses, (std::vector<bool>{true}));
    // A claim while nothing is due grants nothing, keeps the first-unlock rewards due and starts anew.
    system.ClaimRewards(RewardDisplayMode::NONE);
    // Directly after a claim nothing is due: the gems stay at 100 and no second "false" is
    // announced.
    system.ClaimRewards(RewardDisplayMode::NONE);
    EXPECT_EQ(Held("item.gems"), 100);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
}

TEST_F(PatrolRewardsTest, LimitsThenCohortABonusOnCardBundles) {
    UnlockStage(1);
    // The first-unlock rewards are marked as claimed, so their gems stay out of the amounts below.
    PatrolRewardsSystem& system = Start({}, DateTime::Never(), true);
    system.UnlockFeature(false);
    // 5 h: 50 coins and 20 bundles, which the limit takes down to 10.
    system.Advance(5 * kHour);
    EXPECT_EQ(Amounts(system.GetRewards()),
              (std::map<std::string, int>{{"item.coins", 50}, {"item.card_bundle", 10}}));
    // Rewards are worked out at each request, so the same patrol shows the bonus at once. It is
    // applied after the limit: 10 * 1.25 = 12.5 becomes 12, whereas 20 * 1.25 limited afterwards
    // would give 10.
    SetCohortA();
    // 12.5 rounds to even, past the limit; coins keep their amount.
    EXPECT_EQ(Amounts(system.GetRewards()),
              (std::map<std::string, int>{{"item.coins", 50}, {"item.card_bundle", 12}}));
    EXPECT_EQ(Amounts(system.GetRewardsPerHour()),
              (std::map<std::string, int>{{"item.coins", 10}, {"item.card_bundle", 5}}));
}

TEST_F(PatrolRewardsTest, TheCohortBonusRoundsHalvesToEven) {
    SetCohortA();
    const InventoryItemData* bundle = Item("item.card_bundle");
    for (const auto& [amount, expected] :
         std::vector<std::pair<int, int>>{{2, 2}, {10, 12}, {14, 18}, {3, 4}, {0, 0}}) {
        // The bonus is a quarter: 2 gives 2.5 and rounds to 2, 14 gives 17.5 and rounds to 18, 3
        // gives 3.75 and rounds to 4. The coins in the same list must come out unchanged.
        Rewards given{std::make_shared<Reward>(bundle, amount),
                      std::make_shared<Reward>(Item("item.coins"), amount)};
        cohortAdjuster.Apply(given);
        EXPECT_EQ(given[0]->Amount(), expected) << amount;
        EXPECT_EQ(given[1]->Amount(), amount);
    }
}

TEST_F(PatrolRewardsTest, TheBookedTimeStartAndFlagSurviveARestart) {
    UnlockStage(2);
    PatrolRewardsSystem& system = Start();
    system.UnlockFeature(true);
    system.Advance(kHour);
    // Clears the credited two hours and the one that ran, so the three hours restored below come
    // from the new patrol alone.
    system.ClaimRewards(RewardDisplayMode::NONE);
    system.Advance(3 * kHour);
    PatrolRewardsSystem& again = Restart(TimeSpan(0, 0, 0));
    EXPECT_NEAR(Hours(), 3, 1e-3);
    EXPECT_TRUE(again.FirstUnlockRewardsClaimed());
    // Three hours at stage 2 give 60 coins and 1.5 gems, of which the fraction is dropped.
    EXPECT_EQ(Amounts(again.GetRewards()),
              (std::map<std::string, int>{{"item.coins", 60}, {"item.gems", 1}}));
}

}  // namespace
}  // namespace quorvane::test
