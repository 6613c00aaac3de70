/*
 * Follows stage chests from a finished stage to the claimed reward. A win unlocks the tiers that
 * its castle health reaches, a claim pays out the unlocked ones and marks them claimed, and the
 * states can be saved and loaded into another chest system. The tests share one stage system
 * between the fixture's chests and any restarted ones, so a restart sees the same best results.
 * Start must run before the first finish.
 */
#include "meta/player/progression_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using State = StageChestState;

class StageChests : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        cohort.gems = content.Item("item.gems");
    }
    // The record loads, then the stages and the chests start, as at start-up.
    void Start(const StageChestStates& normal = {}, const StageChestStates& hard = {}) {
        chests.LoadData(normal, hard);
        stages.Initialize();
        chests.Initialize();
    }
    std::vector<State> States(int stage, StageModeType mode = StageModeType::NORMAL) {
        std::vector<State> states;
        for (const auto& item : chests.GetChestsByStageIndex(mode, stage))
            states.push_back(item->ChestState());
        return states;
    }

    FakeStageChestCohort cohort;
    // The cohort is handed over before SetUp fills in its gems and before a test switches it, so
    // the chests have to see later changes to this same object.
    StageChestSystem chests{stages, rewards, cohort};
};

TEST_F(StageChests, AWinUnlocksTheTiersItsCastleHealthReachesAndALaterBetterWinTheNext) {
    Start();
    int changes = 0;
    Connection counting = chests.OnChestStateChanged.Connect([&] { ++changes; });
    // The tests bracket the tiers of stage 0: health 0.5 already opens the third, the fourth needs
    // more than 0.6 and at most 0.8, and the fifth more than 0.9 and at most 1.0. Hence 0.6 opens
    // three, and one change is raised for all of them.
    Finish(1.0f, 0.6f);
    EXPECT_THAT(States(0),
                ElementsAre(State::UNLOCKED, State::UNLOCKED, State::UNLOCKED, State::LOCKED, State::LOCKED));
    EXPECT_TRUE(chests.HasAnyUnclaimedReward());
    EXPECT_EQ(changes, 1);

    // The win moved the selection on to stage 1, so stage 0 is selected again before it is
    // replayed.
    stages.SetSelectedStageIndex(0);
    Finish(1.0f, 0.8f);
    EXPECT_THAT(States(0), ElementsAre(State::UNLOCKED, State::UNLOCKED, State::UNLOCKED, State::UNLOCKED,
                                       State::LOCKED));
}

TEST_F(StageChests, DefeatsAndSurrendersUnlockNothingButTheStoredBestCountsAtTheNextLoad) {
    Start();
    int changes = 0;
    Connection counting = chests.OnChestStateChanged.Connect([&] { ++changes; });
    Finish(0.7f, 0.9f);  // a defeat with a new best castle health
    stages.StageAbandoned(0.3f);
    EXPECT_THAT(States(0),
                ElementsAre(State::LOCKED, State::LOCKED, State::LOCKED, State::LOCKED, State::LOCKED));
    EXPECT_FALSE(chests.HasAnyUnclaimedReward());
    EXPECT_EQ(changes, 0);

    // No saved states for the stage: the next start evaluates it from the best.
    StageChestSystem restarted(stages, rewards, cohort);
    // Loading alone evaluates the tiers, with no Initialize. The defeat stored a best health of
    // 0.9, which reaches four tiers and misses the fifth.
    restarted.LoadData({}, {});
    EXPECT_TRUE(restarted.HasAnyUnclaimedReward());
    EXPECT_EQ(restarted.GetAllChestStates(StageModeType::NORMAL).at(0),
              (std::vector<State>{State::UNLOCKED, State::UNLOCKED, State::UNLOCKED, State::UNLOCKED,
                                  State::LOCKED}));
}

TEST_F(StageChests, ClaimingAllGrantsTheUnlockedTiersOnceAndTheSecondClaimNothing) {
    Start();
    Finish(1.0f, 0.5f);
    Rewards granted = chests.ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::NONE);
    // Equal rewards merge on the grant path: 1 + 2 + 3 coins.
    EXPECT_THAT(Amounts(granted), ElementsAre(6));
    EXPECT_EQ(Held("item.coins"), 6);
    EXPECT_THAT(States(0),
                ElementsAre(State::CLAIMED, State::CLAIMED, State::CLAIMED, State::LOCKED, State::LOCKED));
    EXPECT_FALSE(chests.HasAnyUnclaimedReward());
    // Three tiers claimed together are tracked as one transaction.
    ASSERT_EQ(analytics.tracked.size(), 1u);
    EXPECT_EQ(analytics.tracked[0].event.TransactionName, "claim_stage_chest");
    EXPECT_EQ(analytics.tracked[0].event.Placement, "stage_chest");

    int changes = 0;
    Connection counting = chests.OnChestStateChanged.Connect([&] { ++changes; });
    EXPECT_TRUE(chests.ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::NONE).empty());
    // A claim with nothing to pay still raises the change once, so a listener must cope with
    // states that are the same as before.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Held("item.coins"), 6);
    // A claimed tier stays claimed after a perfect win.
    stages.SetSelectedStageIndex(0);
    Finish(1.0f, 1.0f);
    EXPECT_THAT(States(0), ElementsAre(State::CLAIMED, State::CLAIMED, State::CLAIMED, State::UNLOCKED,
                                       State::UNLOCKED));
}

TEST_F(StageChests, StatesSurviveASaveAndSavedStatesFitTheTiersTheStageHasNow) {
    Start();
    Finish(1.0f, 0.3f);
    chests.ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::NONE);
    Finish(1.0f, 1.0f);  // stage 1, which has no tiers
    const StageChestStates saved = chests.GetAllChestStates(StageModeType::NORMAL);
    // The win has made stage 2 available, yet the running system holds states for stages 0 and 1
    // alone; stage 2 joins at the next load, checked below.
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved.at(1).empty());

    StageChestSystem restarted(stages, rewards, cohort);
    StageChestStates hard;
    hard[0] = {State::UNLOCKED, State::CLAIMED, State::CLAIMED};  // more than h0's single tier
    StageChestStates shorter;
    // The saved states are kept in place and the missing three tiers are filled in, here as
    // locked; for the hard stage the surplus states are dropped.
    shorter[0] = {State::CLAIMED, State::UNLOCKED};  // fewer than s0's five tiers
    restarted.LoadData(shorter, hard);
    EXPECT_EQ(
        restarted.GetAllChestStates(StageModeType::NORMAL).at(0),
        (std::vector<State>{State::CLAIMED, State::UNLOCKED, State::LOCKED, State::LOCKED, State::LOCKED}));
    EXPECT_EQ(restarted.GetAllChestStates(StageModeType::HARD).at(0), (std::vector<State>{State::UNLOCKED}));
    EXPECT_TRUE(restarted.HasUnclaimedReward(StageModeType::HARD));

    // Stage 2, the looped stage now reached, gets its tiers too.
    StageChestSystem again(stages, rewards, cohort);
    again.LoadData(saved, {});
    StageChestStates expected = saved;
    expected[2] = {State::LOCKED};
    EXPECT_EQ(again.GetAllChestStates(StageModeType::NORMAL), expected);
}

TEST_F(StageChests, TheFlagFollowsBothModesAndTurnsOffOnceEveryUnlockedTierIsClaimed) {
    Start();
    stages.SetMode(StageModeType::HARD);
    Finish(1.0f, 0.5f);
    EXPECT_TRUE(chests.HasAnyUnclaimedReward());
    EXPECT_FALSE(chests.HasUnclaimedReward(StageModeType::NORMAL));
    stages.SetMode(StageModeType::NORMAL);
    // A win with no castle health left still unlocks something, which is why the flag stays on
    // after the hard chest is claimed.
    Finish(1.0f, 0.0f);
    chests.ClaimAllRewards(StageModeType::HARD, 0, RewardDisplayMode::NONE);
    EXPECT_TRUE(chests.HasAnyUnclaimedReward());
    chests.ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::NONE);
    EXPECT_FALSE(chests.HasAnyUnclaimedReward());
    EXPECT_EQ(Held("item.coins"), 101);
}

TEST_F(StageChests, LoopedStagesHaveTiersOfTheirOwnPerStageIndex) {
    Start();
    // Both indices give one tier, but the items are separate objects, so claiming the chest of one
    // looped stage cannot mark another's.
    const StageChestItems& third = chests.GetChestsByStageIndex(StageModeType::NORMAL, 2);
    const StageChestItems& fourth = chests.GetChestsByStageIndex(StageModeType::NORMAL, 3);
    ASSERT_EQ(third.size(), 1u);
    ASSERT_EQ(fourth.size(), 1u);
    EXPECT_NE(third[0].get(), fourth[0].get());
    EXPECT_EQ(fourth[0]->StageIndex(), 3);
    EXPECT_EQ(fourth[0]->ShortMessage(), "Cleared at\n50%");
}

TEST_F(StageChests, CohortAGetsTheCohortsRewardsAndLook) {
    Start();
    Finish(1.0f, 1.0f);
    const StageChestItem& perfect = *chests.GetChestsByStageIndex(StageModeType::NORMAL, 0)[4];
    EXPECT_EQ(chests.GetChestType(perfect), StageChestType::Legendary);
    // Switched after the tiers were unlocked: the look and the rewards are worked out when asked
    // for, not fixed at the win.
    cohort.cohortA = true;
    EXPECT_EQ(chests.GetChestType(perfect), StageChestType::Dark);
    EXPECT_THAT(Amounts(chests.GetChestRewards(perfect)), ElementsAre(4));
    chests.ClaimAllRewards(StageModeType::NORMAL, 0, RewardDisplayMode::NONE);
    // One term per tier, ending with the 4 checked above: 10 gems in place of the coins.
    EXPECT_EQ(Held("item.gems"), 0 + 1 + 2 + 3 + 4);
    EXPECT_EQ(Held("item.coins"), 0);
}

TEST_F(StageChests, OnlyStagesUpToTheFurthestAreLoadedAndShown) {
    stages.LoadData(1, {}, StageValueMap{{0, 1.0f}, {1, 1.0f}}, {}, 0, {}, {}, {});
    Start();
    EXPECT_EQ(chests.GetAllChestStates(StageModeType::NORMAL).size(), 2u);
    // The count is the last available index plus one: 1 gives two normal stages, and 0 gives one
    // hard stage.
    EXPECT_EQ(chests.GetUnlockedStageCount(StageModeType::NORMAL), 2);
    EXPECT_EQ(chests.GetUnlockedStageCount(StageModeType::HARD), 1);
}

}  // namespace
}  // namespace quorvane::test
