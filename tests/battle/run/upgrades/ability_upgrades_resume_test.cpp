// A resumed run's ability upgrades: the snapshot brings back the main abilities' stat layers of the
// buildings' squads, and the saved picks bring back the rest once, on restored and later buildings alike.

#include "squad_board_snapshot.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

const TestStage kResumedStage({{{"enemy.goblin", 1, 7}}});

// A stage run whose board plays the squad cards and whose snapshot reads that board.
struct ResumableRun {
    ResumableRun() : board(run.driver.battle) {}

    RunWorld run{kResumedStage};
    SquadBoard board;
    SquadBoardSnapshot snapshot{run, board};
    RestoreGameplayProgressSystem& progress = snapshot.progress;
};

void ExpectUpgradedOnce(const SharedUnit& knights, const BaseDebuffData& slow) {
    EXPECT_FLOAT_EQ(SquadBoard::Final(knights.MainSharedAbility(), AbilityStatType::ATTACK_SPEED), 1.5f);
    EXPECT_FLOAT_EQ(SquadBoard::Final(knights.MainSharedAbility(), AbilityStatType::CAST_RANGE), 2);
    EXPECT_THAT(knights.MainSharedAbility()->Debuffs(), ::testing::ElementsAre(&slow));
    // The snapshot has no layers of a death ability: only the replay brings its change back.
    EXPECT_FLOAT_EQ(SquadBoard::Final(knights.DeathSharedAbility(), AbilityStatType::ATTACK_SPEED), 3);
}

TEST(AbilityUpgradesResume, AResumedRunHasEachChangeOnceOnItsSquadsSummonsAndLaterBuildings) {
    ResumableRun saved;
    saved.progress.Initialize();
    saved.board.Build("barracks", {1, 1});
    saved.board.world.Pick("order");
    saved.board.Build("barracks", {2, 2});
    saved.board.Build("camp", {1, 2});
    saved.progress.SaveCurrentProgress();
    ASSERT_EQ(saved.run.snapshot.AppliedUpgrades(), std::vector<std::string>{"order"});
    ASSERT_EQ(saved.run.snapshot.PlacedBuildings().size(), 3u);

    ResumableRun resumed;
    resumed.run.snapshot = saved.run.snapshot;
    resumed.progress.RestoreProgress();
    ASSERT_EQ(resumed.board.repository.Buildings().size(), 3u);
    for (GridPosition position : {GridPosition{1, 1}, GridPosition{2, 2}})
        ExpectUpgradedOnce(*resumed.board.grid.GetSlot(position).Building()->Runtime().SharedUnit(),
                           resumed.board.Slow());
    ExpectUpgradedOnce(resumed.board.SceneUnit("knight"), resumed.board.Slow());
    const SharedUnit& archers = *resumed.board.grid.GetSlot({1, 2}).Building()->Runtime().SharedUnit();
    EXPECT_FLOAT_EQ(SquadBoard::Final(archers.MainSharedAbility(), AbilityStatType::ATTACK_SPEED), 1);

    ExpectUpgradedOnce(*resumed.board.Build("barracks", {3, 3}).Runtime().SharedUnit(), resumed.board.Slow());
    // Restoring is no pick: the resumed run's counts start afresh.
    EXPECT_EQ(resumed.board.world.system->TotalSelectedUpgradesCount(), 0);
}

}  // namespace
}  // namespace quorvane::test
