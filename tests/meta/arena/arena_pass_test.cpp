/*
 * Covers the arena pass: the order of its milestones, their unlocking by the highest rating
 * reached, the claim of a free reward and the return of saved states. The pass is built on the
 * fixture's ArenaSystem, so the tests move the rating there and read the effect on the milestones.
 * Initialize comes first in a test, except where saved data is loaded, which has to happen before
 * it.
 */
#include "arena_fixture.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// Reduces each milestone to its rating and whether it belongs to a tier, so one comparison checks
// both the order and the kind.
std::vector<std::pair<int, bool>> Track(const ArenaPassSystem& pass) {
    std::vector<std::pair<int, bool>> track;  // rating, a tier's
    for (const ArenaPassMilestone* milestone : pass.Milestones())
        track.emplace_back(milestone->RequiredRating(), milestone->Tier() != nullptr);
    return track;
}

// Indexes follow the order checked in the first test: 0 Low, 1 at 1100, 2 Mid, 3 the pass's own at
// 1200, 4 at 1400 and 5 High. An index past the end throws.
ArenaPassMilestone& At(const ArenaPassSystem& pass, std::size_t index) {
    return *pass.Milestones().at(index);
}

TEST_F(ArenaTest, ThePassOrdersItsMilestonesByRatingATiersFirst) {
    pass.Initialize();
    EXPECT_THAT(Track(pass),
                ElementsAre(std::pair{0, true}, std::pair{1100, false}, std::pair{1200, true},
                            std::pair{1200, false}, std::pair{1400, false}, std::pair{1600, true}));
    // A new player at 1000 can claim Low's rewards, and nothing further.
    EXPECT_EQ(At(pass, 0).FreeState, StageChestState::UNLOCKED);
    EXPECT_EQ(At(pass, 1).FreeState, StageChestState::LOCKED);
    EXPECT_TRUE(pass.HasAnyClaimableReward());
}

TEST_F(ArenaTest, TheHighestRatingUnlocksAndADropLocksNothing) {
    pass.Initialize();
    arena.SetRating(1450);
    // 900 lies below the milestones at 1100 and 1200, so their state afterwards shows that they
    // follow the highest rating and not the current one.
    arena.SetRating(900);
    EXPECT_EQ(pass.HighestRating(), 1450);
    EXPECT_EQ(At(pass, 1).FreeState, StageChestState::UNLOCKED);
    EXPECT_EQ(At(pass, 3).FreeState, StageChestState::UNLOCKED);
    // Paid rewards alone are never claimable.
    EXPECT_EQ(At(pass, 4).FreeState, StageChestState::LOCKED);
    arena.SetRating(1700);
    // 1700 is past High's 1600, yet the milestone stays locked because it has no free rewards to
    // claim.
    EXPECT_EQ(At(pass, 5).FreeState, StageChestState::LOCKED);
    EXPECT_FALSE(At(pass, 5).HasFreeRewards());
}

TEST_F(ArenaTest, AClaimPaysOnceThroughTheOverlay) {
    pass.Initialize();
    int changes = 0;
    Connection changed = pass.OnStateChanged.Connect([&] { ++changes; });
    const Rewards granted = pass.ClaimFreeReward(At(pass, 0));
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->Amount(), 100);
    EXPECT_THAT(presenter.shown, ElementsAre("overlay"));
    presenter.CloseOverlay();
    EXPECT_EQ(Held("item.coins"), 100);
    EXPECT_EQ(At(pass, 0).FreeState, StageChestState::CLAIMED);
    // A rating of 1000 reaches no milestone but Low's, so this claim leaves nothing to collect.
    EXPECT_FALSE(pass.HasAnyClaimableReward());
    EXPECT_EQ(changes, 1);

    // A refused claim returns no rewards and raises no change event, which is why the count stays
    // at 1.
    EXPECT_TRUE(pass.ClaimFreeReward(At(pass, 0)).empty());  // claimed
    EXPECT_TRUE(pass.ClaimFreeReward(At(pass, 1)).empty());  // not reached
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(analytics.tracked.empty());  // the pass reports no economy event
}

TEST_F(ArenaTest, SavedStatesApplyByPositionToWhatBothListsHave) {
    // Pass milestones in config order, then tier milestones in tier order; the short tier list leaves
    // High to the refresh.
    pass.LoadData(1250,
                  {StageChestState::CLAIMED, StageChestState::UNLOCKED, StageChestState::LOCKED,
                   StageChestState::CLAIMED},
                  {StageChestState::CLAIMED, StageChestState::UNLOCKED});
    // The fourth rating state has no milestone to go to and is dropped. High has no saved state,
    // and as 1600 is above 1250 it comes out locked.
    pass.Initialize();
    EXPECT_THAT(pass.GetRatingStates(),
                ElementsAre(StageChestState::CLAIMED, StageChestState::UNLOCKED, StageChestState::LOCKED));
    EXPECT_THAT(pass.GetTierStates(),
                ElementsAre(StageChestState::CLAIMED, StageChestState::UNLOCKED, StageChestState::LOCKED));
    EXPECT_EQ(pass.HighestRating(), 1250);

    // The reset replaces the loaded 1250 with 1000, the rating of a new standing: Low, claimed
    // before, can be claimed again, and Mid at 1200 locks.
    pass.ResetProgress();
    EXPECT_EQ(pass.HighestRating(), 1000);
    EXPECT_THAT(pass.GetTierStates(),
                ElementsAre(StageChestState::UNLOCKED, StageChestState::LOCKED, StageChestState::LOCKED));
}

}  // namespace
}  // namespace quorvane::test
