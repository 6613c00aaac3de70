#include "endless_fixture.h"

#include "../economy/economy_fixture.h"
#include "meta/endless/endless_mode_save.h"
#include "meta/endless/endless_mode_system.h"

namespace quorvane::test {
namespace {

class FakeEndlessCohort final : public EndlessCohortRewards {
  public:
    bool IsCohortA() const override { return cohortA; }
    Rewards GetMilestoneBonusRewards(int) const override { return {bonus}; }
    std::optional<Rewards> TryGetPlacementRewardOverride(int rank) const override {
        if (rank >= 1 && rank <= 5)
            return Rewards{bonus};
        return std::nullopt;
    }
    bool cohortA = false;
    std::shared_ptr<Reward> bonus;
};

// Three milestones, placement bands down to rank 10, and bots that stay low enough for a wave of 40 to
// reach the top ten on the last day.
const char* kConfig = R"({"guid": "endless.test", "durationDays": 7,
  "milestoneChests": [{"requiredWave": 10, "rewards": [{"inventoryItemData": "item.coins", "amount": 100}]},
                      {"requiredWave": 25, "rewards": [{"inventoryItemData": "item.coins", "amount": 250}]},
                      {"requiredWave": 50, "rewards": [{"inventoryItemData": "item.coins", "amount": 500}]}],
  "placementRewards": [{"fromRank": 1, "toRank": 3, "rewards": [{"inventoryItemData": "item.coins", "amount": 900}]},
                       {"fromRank": 4, "toRank": 10, "rewards": [{"inventoryItemData": "item.coins", "amount": 300}]}],
  "botSettings": {"botCount": 20, "dayBands": [
    {"knots": [{"rank": 1, "waveMin": 30, "waveMax": 40}, {"rank": 20, "waveMin": 1, "waveMax": 3}]},
    {"knots": [{"rank": 1, "waveMin": 45, "waveMax": 60}, {"rank": 20, "waveMin": 2, "waveMax": 6}]}]}})";

class EndlessModeSystemTest : public ::testing::Test, public EconomyWorld {
  protected:
    void SetUp() override {
        ExpectContentLoaded();
        ReadContext context("endless/test.json", &content.kinds);
        ASSERT_TRUE(ReadRecord(kConfig, config, context));
        content.database.Resolve(context);
        cohort.bonus = Make("item.coins", 7);
        SetLocal(2027, 3, 15, 23, 59);  // a Monday
    }
    void SetLocal(int year, int month, int day, int hour, int minute = 0) {
        clock.Set(LocalToUtc(year, month, day, hour, minute));
    }
    // Time passing with the game open: the countdowns and the daily roll step once a second.
    void Play(TimeSpan span) {
        for (double left = span.TotalSeconds(); left > 0; left -= 60) {
            clock.Advance(TimeSpan::FromSeconds(std::min(60.0, left)));
            cooldowns.Tick(std::min(60.0, left));
            endless->Advance(1.0f);
        }
    }
    std::unique_ptr<EndlessModeSystem> Start(const EndlessModeSave& save = {}) {
        auto system = std::make_unique<EndlessModeSystem>(config, rewards, cooldowns, cohort);
        system->LoadData(save);
        return system;
    }
    std::vector<StageChestState> States() const {
        std::vector<StageChestState> states;
        for (const auto& item : endless->MilestoneItems())
            states.push_back(item->ChestState());
        return states;
    }

    SpringForwardZone zone;
    TimeService time{clock, zone};
    EndlessModeConfig config;
    FakeEndlessCohort cohort;
    std::unique_ptr<EndlessModeSystem> endless;
};

TEST_F(EndlessModeSystemTest, AFirstUnlockStartsACycleThatEndsAtTheMidnightAWeekOn) {
    endless = Start();
    endless->Initialize();
    EXPECT_FALSE(endless->IsEventActive());
    endless->UnlockFeature(true);
    EXPECT_TRUE(endless->IsEventActive());
    EXPECT_EQ(endless->CycleIndex(), 0);
    EXPECT_EQ(endless->CurrentDayIndex(), 0);
    EXPECT_EQ(endless->LeaderboardDayState().DayIndex, 0);
    // Started at 23:59 on a Monday: day 1 begins a minute later, the end is 00:00 on the next Monday.
    EXPECT_EQ(endless->GetTimeUntilEventEnd(), TimeSpan(6, 0, 1, 0));
    Play(TimeSpan(0, 1, 0));
    EXPECT_EQ(endless->CurrentDayIndex(), 1);
    EXPECT_EQ(endless->LeaderboardDayState().DayIndex, 1);

    Play(TimeSpan(6, 0, 0, 0) - TimeSpan(0, 0, 1));
    EXPECT_EQ(endless->CycleIndex(), 0);
    Play(TimeSpan(0, 0, 1));
    EXPECT_EQ(endless->CycleIndex(), 1);
    EXPECT_EQ(endless->CycleStartDate(), *DateTime::FromDate(2027, 3, 22, 0, 0, 0, 0, DateTimeKind::Local));
    // The next countdown runs from inside the end of the last one, a week that loses an hour to summer time.
    EXPECT_TRUE(endless->IsEventActive());
    EXPECT_EQ(endless->GetTimeUntilEventEnd(), TimeSpan(6, 23, 0, 0));
    EXPECT_EQ(endless->LeaderboardDayState().DayIndex, 0);
    // A cycle without a run earns no placement.
    EXPECT_FALSE(endless->HasPendingPlacementReward());
}

TEST_F(EndlessModeSystemTest, RunsRaiseTheBestWaveAndOpenMilestones) {
    endless = Start();
    endless->Initialize();
    endless->UnlockFeature(true);
    int bestChanged = 0;
    Connection watch = endless->OnBestWaveChanged.Connect([&] { ++bestChanged; });
    endless->ApplyRunResult(30);
    EXPECT_EQ(States(),
              (std::vector{StageChestState::UNLOCKED, StageChestState::UNLOCKED, StageChestState::LOCKED}));
    endless->ClaimMilestone(*endless->MilestoneItems()[0]);
    EXPECT_EQ(States(),
              (std::vector{StageChestState::CLAIMED, StageChestState::UNLOCKED, StageChestState::LOCKED}));
    EXPECT_TRUE(endless->HasAnyUnclaimedMilestone());
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"overlay"}));
    // A locked milestone and a claimed one cannot be claimed.
    endless->ClaimMilestone(*endless->MilestoneItems()[2]);
    endless->ClaimMilestone(*endless->MilestoneItems()[0]);
    EXPECT_EQ(presenter.shown.size(), 1u);

    // Below the cycle best but above the all-time best: only the all-time best moves, and quietly.
    endless->SetBestWaveInCycle(5);
    endless->ApplyRunResult(20);
    EXPECT_EQ(endless->BestWaveInCycle(), 20);
    endless->ApplyRunResult(12);
    EXPECT_EQ(endless->BestWaveInCycle(), 20);
    EXPECT_EQ(endless->BestWaveAllTime(), 30);
    EXPECT_EQ(bestChanged, 3);
}

TEST_F(EndlessModeSystemTest, TheCycleEndLeavesAPlacementToClaimAndTheNextCycleStarts) {
    cohort.cohortA = true;
    endless = Start();
    endless->Initialize();
    endless->UnlockFeature(true);
    endless->RegisterRunStarted();
    endless->RegisterRunStarted();
    endless->ApplyRunResult(200);
    endless->ForceCycleEnd();
    EXPECT_EQ(endless->CycleIndex(), 1);
    EXPECT_EQ(endless->BestWaveInCycle(), 0);
    EXPECT_EQ(endless->BestWaveAllTime(), 200);
    ASSERT_TRUE(endless->HasPendingPlacementReward());
    EXPECT_EQ(endless->PendingPlacementRank(), 1);
    EXPECT_EQ(endless->PendingPlacementWave(), 200);
    EXPECT_EQ(endless->PendingPlacementCycleIndex(), 0);
    EXPECT_EQ(endless->PendingPlacementRunAttempt(), 2);
    EXPECT_EQ(endless->GetPendingPlacementLeaderboard().front().IsPlayer, true);

    // An empty cycle keeps the earlier placement waiting.
    endless->ForceCycleEnd();
    EXPECT_EQ(endless->PendingPlacementRank(), 1);

    // Cohort A's override for ranks 1 to 5 replaces the band.
    endless->ClaimPendingPlacementReward();
    ASSERT_EQ(presenter.overlayRewards.size(), 1u);
    EXPECT_EQ(presenter.overlayRewards[0]->Amount(), 7);
    EXPECT_FALSE(endless->HasPendingPlacementReward());
    // The kept day state still rebuilds the final board.
    EXPECT_EQ(endless->GetPendingPlacementLeaderboard().size(), 21u);
    endless->ClaimPendingPlacementReward();
    EXPECT_EQ(presenter.shown.size(), 1u);
}

TEST_F(EndlessModeSystemTest, AnAbsenceOfWeeksResolvesOnePlacementAndStartsACycleOnTheDayOfReturn) {
    endless = Start();
    endless->Initialize();
    endless->UnlockFeature(true);
    endless->RegisterRunStarted();
    endless->ApplyRunResult(200);
    Play(TimeSpan(2, 0, 0, 0));
    EXPECT_EQ(endless->GetLeaderboardEntries().size(), 21u);
    const EndlessLeaderboardDayState rolled = endless->LeaderboardDayState();
    EXPECT_EQ(rolled.DayIndex, 2);

    // Closed with the record and the countdowns saved; opened three weeks later.
    EndlessModeSave save;
    endless->SaveData(save);
    const auto recovery = cooldowns.CooldownToRecoveryTime();
    endless.reset();
    CooldownSystem reopened{clock};
    SetLocal(2027, 4, 8, 10);
    reopened.RecoveryTimeToCooldown(recovery);
    endless = std::make_unique<EndlessModeSystem>(config, rewards, reopened, cohort);
    endless->LoadData(save);
    EXPECT_EQ(endless->LeaderboardDayState(), rolled);  // restored as it was rolled
    endless->UnlockFeature(false);
    endless->Initialize();
    EXPECT_EQ(endless->CycleIndex(), 1);
    EXPECT_EQ(endless->PendingPlacementCycleIndex(), 0);
    EXPECT_EQ(endless->PendingPlacementRunAttempt(), 1);
    EXPECT_EQ(endless->CycleStartDate().Date(),
              *DateTime::FromDate(2027, 4, 8, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_TRUE(endless->IsEventActive());
    endless.reset();  // it listens to the reopened cooldowns, which end with this test
}

TEST_F(EndlessModeSystemTest, ACycleAcrossTheChangeToSummerTimeStillEndsAtLocalMidnight) {
    SetLocal(2027, 3, 24, 18);  // a Wednesday; the clocks go forward on Sunday the 28th
    endless = Start();
    endless->Initialize();
    endless->UnlockFeature(true);
    // Six days and six hours of wall clock, one hour of which the change skips.
    EXPECT_EQ(endless->GetTimeUntilEventEnd(), TimeSpan(6, 5, 0, 0));
    Play(TimeSpan(6, 5, 0, 0) - TimeSpan(0, 1, 0));
    EXPECT_EQ(endless->CycleIndex(), 0);
    EXPECT_EQ(endless->CurrentDayIndex(), 6);
    Play(TimeSpan(0, 1, 0));
    EXPECT_EQ(endless->CycleIndex(), 1);
    EXPECT_EQ(TimeService::Now(), *DateTime::FromDate(2027, 3, 31, 0, 0, 0, 0, DateTimeKind::Local));
}

TEST_F(EndlessModeSystemTest, ASaveRoundTripsEveryField) {
    endless = Start();
    endless->Initialize();
    endless->UnlockFeature(true);
    endless->ApplyRunResult(30);
    endless->ClaimMilestone(*endless->MilestoneItems()[1]);
    endless->ForceNextLeaderboardDay();
    EndlessModeSave save;
    endless->SaveData(save);
    EXPECT_EQ(save.ClaimedMilestoneIndices, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(save.LeaderboardDayIndex, 1);
    EXPECT_EQ(save.LeaderboardBotWaves.size(), 20u);
    EXPECT_TRUE(save.PendingPlacementBotWaves.empty());
    EXPECT_EQ(save.PendingPlacementRank, -1);

    const auto loaded = Start(save);
    EndlessModeSave again;
    loaded->SaveData(again);
    EXPECT_EQ(again, save);
    EXPECT_EQ(loaded->MilestoneItems()[1]->ChestState(), StageChestState::CLAIMED);
}

TEST_F(EndlessModeSystemTest, WithoutMilestonesOrDayBandsNothingRuns) {
    EndlessModeConfig bare = ReadEndlessConfig(R"({"guid": "endless.bare"})");
    EndlessModeSystem idle(bare, rewards, cooldowns, cohort);
    idle.Initialize();
    idle.UnlockFeature(true);
    idle.ForceCycleEnd();
    EXPECT_TRUE(idle.IsUnlocked());
    EXPECT_FALSE(idle.IsEventActive());
    EXPECT_EQ(idle.CycleStartDate(), DateTime::Never());
    EXPECT_FALSE(cooldowns.HasCooldown(EndlessModeSystem::COOLDOWN_GUID));
}

}  // namespace
}  // namespace quorvane::test
