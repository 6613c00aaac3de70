// The run's snapshot: refreshed at each placement and before saves while no wave is fought, held from
// leaving placement until the wave is over (processing's gains would be given again on resume), cleared
// with a finished stage, and read back in order into a resumed run.

#include "battle/run/run_fixture.h"

#include "defs/items/inventory_item_data.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

const TestStage kTwoGoblinWaves({{{"enemy.goblin", 1, 7}}, {{"enemy.goblin", 1, 7}}});

TEST(RunSnapshot, ASaveDuringProcessingOrTheFightKeepsThePlacementsSnapshotUntilTheWaveIsOver) {
    RunWorld run(kTwoGoblinWaves);
    run.machine.Enter<BuildingPlacementState>();
    EXPECT_EQ(run.snapshot.CurrentStageIndex(), 0);
    run.castle.health = 80;
    run.saves.SaveAll();  // still in placement: refreshed
    EXPECT_FLOAT_EQ(run.snapshot.CastleCurrentHP(), 80);

    run.machine.Enter<BuildingProcessingState>();
    run.castle.health = 70;  // stands for what the passes hand out
    run.saves.SaveAll();
    EXPECT_FLOAT_EQ(run.snapshot.CastleCurrentHP(), 80);

    run.machine.Enter<FightPreparationState>();
    run.Step(1.6f);
    ASSERT_TRUE(run.machine.IsState<FightState>());
    run.saves.SaveAll();
    EXPECT_FLOAT_EQ(run.snapshot.CastleCurrentHP(), 80);
    EXPECT_EQ(run.snapshot.WaveIndex(), 0);

    run.KillEnemies();
    run.Step(0.7f);
    ASSERT_TRUE(run.machine.IsState<ExperienceCollectionState>());
    run.saves.SaveAll();  // between the wave's end and the next placement: fresh, with the next wave
    EXPECT_FLOAT_EQ(run.snapshot.CastleCurrentHP(), 70);
    EXPECT_EQ(run.snapshot.WaveIndex(), 1);
}

TEST(RunSnapshot, AFinishedStageClearsTheSnapshotAndLaterSavesWriteItEmpty) {
    RunWorld run(kTwoGoblinWaves);
    run.machine.Enter<BuildingPlacementState>();
    run.driver.stages.StageFinished(1.0f, 1.0f);
    EXPECT_EQ(run.snapshot.CurrentStageIndex(), RestoreGameplayRuntimeData::kNoStage);
    EXPECT_FALSE(run.snapshot.HasSnapshotProvider());
    run.saves.SaveAll();
    EXPECT_EQ(run.snapshot.CurrentStageIndex(), RestoreGameplayRuntimeData::kNoStage);
}

TEST(RunSnapshot, AResumedRunGetsBackItsWaveLevelCastleSpeedAndRewardsAndWaitsInThePopup) {
    RunWorld saved(kTwoGoblinWaves);
    saved.driver.waves->OverrideWaveIndex(1);
    saved.castle.health = 42;
    saved.speedUpPurchase.SetUnlocked(true);
    saved.speedUp.SetEnabled(true);
    saved.rewards.AddReward(std::make_shared<Reward>(saved.economy.content.Item("item.coins"), 7));
    saved.progress.RecordAppliedUpgrade("upgrade.first");
    saved.progress.SaveCurrentProgress();
    saved.snapshot.PendingRewards().push_back({"item.unknown", 3, RarityType::COMMON});

    RunWorld resumed(kTwoGoblinWaves);
    RestoreGameplayRuntimeData& snapshot = resumed.snapshot;
    snapshot = saved.snapshot;
    resumed.progress.Initialize();  // the copy took the other run's provider along
    resumed.machine.Enter<RestoreState>();
    EXPECT_TRUE(TimeService::IsPaused());
    EXPECT_EQ(resumed.driver.waves->WaveIndex(), 1);
    EXPECT_FLOAT_EQ(resumed.castle.health, 42);
    EXPECT_TRUE(resumed.speedUp.IsSpeedUpEnabled());
    EXPECT_EQ(resumed.rewards.GetPendingAmount("item.coins"), 7);
    EXPECT_EQ(resumed.rewards.GetPendingRewards().size(), 1u);
    EXPECT_EQ(resumed.progress.AppliedUpgrades(), std::vector<std::string>{"upgrade.first"});
    EXPECT_EQ(resumed.navigation.opened.back(), "restore");
    EXPECT_EQ(resumed.camera.views.back(), CameraStateType::BUILDING);

    resumed.navigation.restoreContinue();
    EXPECT_TRUE(resumed.machine.IsState<BuildingPlacementState>());
    EXPECT_FALSE(TimeService::IsPaused());
}

TEST(RunSnapshot, ASavedCastleWithNoHealthLeavesTheCastleAsItIsAndQuitGivesTheRunUp) {
    RunWorld run(kTwoGoblinWaves);
    run.snapshot.SetCurrentStageIndex(0);
    run.snapshot.SetCastleCurrentHP(0);
    run.castle.health = 100;
    run.machine.Enter<RestoreState>();
    EXPECT_FLOAT_EQ(run.castle.health, 100);
    run.navigation.restoreQuit();
    EXPECT_TRUE(run.machine.IsState<SurrenderState>());
    EXPECT_EQ(run.exit.menus, 1);
    EXPECT_EQ(run.snapshot.CurrentStageIndex(), RestoreGameplayRuntimeData::kNoStage);
}

}  // namespace
}  // namespace quorvane::test
