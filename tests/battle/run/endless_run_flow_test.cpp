// The endless side of a run over the run's own states: every won wave counts for the cycle at once, the
// coins card becomes a fixed pick late in the run, and both the castle's fall and a surrender end the run
// once, through the endless end, with its rewards granted and its snapshot gone.

#include "battle/endless/endless_run_restore_resolver.h"
#include "battle/endless/endless_run_trackers.h"
#include "battle/run/states/endless_run_end_state.h"
#include "battle/run/states/endless_surrender_state.h"
#include "engine/content/record.h"
#include "meta/endless/endless_mode_save.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_run_context.h"
#include "meta/endless/endless_run_reward_provider.h"
#include "run_fixture.h"

namespace quorvane::test {
namespace {

// One stage serves all the tests and, being static, outlives each world that is built on it.
const TestStage& Goblins() {
    static const TestStage stage(
        {{{"enemy.goblin", 2, 2}}, {{"enemy.goblin", 3, 2}}, {{"enemy.goblin", 3, 2}}});
    return stage;
}

// Answers that there is no cohort, no milestone bonus and no placement override, so the rewards in
// these tests come from the config alone.
class NoCohort final : public EndlessCohortRewards {
  public:
    bool IsCohortA() const override { return false; }
    Rewards GetMilestoneBonusRewards(int) const override { return {}; }
    std::optional<Rewards> TryGetPlacementRewardOverride(int) const override { return std::nullopt; }
};

// Reads a config whose base reward is 100 coins for 10 waves, which comes to 10 coins for each
// wave won. The coins card becomes guaranteed once wave 3 has been won.
EndlessModeConfig ReadConfig(EconomyWorld& economy) {
    EndlessModeConfig config;
    ReadContext context("endless/test.json", &economy.content.kinds);
    EXPECT_TRUE(ReadRecord(R"({"guid": "endless.test", "guaranteedCoinsUpgradeAfterWave": 3,
        "runRewardSettings": {"baseRewardWave": 10,
          "baseRewards": [{"inventoryItemData": "item.coins", "amount": 100}]}})",
                           config, context));
    // Reading only records the guid of the coins item; it has to be resolved against the database
    // before the reward can be granted.
    economy.content.database.Resolve(context);
    return config;
}

// Turns the ordinary run world into an endless one by adding the endless states, listener and
// trackers. The members are built after the base and before the constructor's body, so the states
// can be handed references to them there.
struct EndlessWorld : RunWorld {
    EndlessWorld() : RunWorld(Goblins()) {
        // The stage's fall is not this run's.
        listener.Dispose();
        // Loads an empty save, so each test starts without a best wave.
        endlessMode.LoadData({});
        machine.Add<EndlessRunEndState>(
            std::make_unique<EndlessRunEndState>(saves, driver.stages, *driver.waves, navigation, rewards,
                                                 endRewards, runRewards, context, endlessMode, snapshot));
        // Registered under the ordinary surrender's type, so that entering SurrenderState reaches
        // the endless one.
        machine.Add<SurrenderState>(std::make_unique<EndlessSurrenderState>(context));
        // The listener and the trackers start after the states have been added, since the castle's
        // fall switches the machine to one of them.
        endlessListener.Initialize();
        runTracker.Initialize();
        upgradeTracker.Initialize();
        connections +=
            context.OnRunEnded().Connect([this](EndlessRunEndReason reason) { ends.push_back(reason); });
    }
    // Plays one wave from start to completion. The index is set by hand, so a test can win waves
    // in any order or jump late into a run.
    void WinWave(int waveIndex) {
        driver.waves->OverrideWaveIndex(waveIndex);
        driver.waves->StartWave();
        KillEnemies();
        driver.waves->CompleteCurrentWave();
    }
    int Coins() const { return economy.Held("item.coins"); }

    // Declared first because the mode, the reward provider and the upgrade tracker below are all
    // built from it.
    EndlessModeConfig config = ReadConfig(economy);
    const UpgradesConfig& upgradesConfig = *GameContent().Find<UpgradesConfig>("upgrades_config.main");
    NoCohort cohort;
    EndlessModeSystem endlessMode{config, economy.rewards, economy.cooldowns, cohort};
    EndlessRunContext context;
    EndlessRunRewardProvider runRewards{config};
    EndlessRunTracker runTracker{*driver.waves, context, endlessMode, saves};
    EndlessGuaranteedUpgradeTracker upgradeTracker{*driver.waves, context, config, upgradesConfig, upgrades};
    EndlessGameOverListener endlessListener{castle, debug, machine};
    std::vector<EndlessRunEndReason> ends;
};

TEST(EndlessRunFlowTest, EveryWonWaveCountsForTheCycleAndIsSavedAtOnce) {
    EndlessWorld world;
    world.WinWave(0);
    EXPECT_EQ(world.saves.saves, 0) << "no endless run, nothing counted";

    // The last argument is the best wave before the run, against which the end decides whether
    // there is a record.
    world.context.BeginRun(1, 1, 0);
    world.WinWave(0);
    // The reached wave counts from 1, so winning index 0 gives 1.
    EXPECT_EQ(world.context.WaveReached(), 1);
    EXPECT_EQ(world.endlessMode.BestWaveInCycle(), 1);
    EXPECT_EQ(world.saves.saves, 1);
    world.WinWave(1);
    EXPECT_EQ(world.context.WaveReached(), 2);
    EXPECT_EQ(world.endlessMode.BestWaveInCycle(), 2);
    EXPECT_EQ(world.saves.saves, 2);
}

TEST(EndlessRunFlowTest, TheCoinsCardIsAFixedPickFromTheConfiguredWaveOnOncePerRun) {
    EndlessWorld world;
    world.WinWave(5);
    EXPECT_EQ(world.upgrades.GuaranteedUpgrade(), nullptr) << "only in an endless run";

    world.context.BeginRun(1, 1, 0);
    // Index 1 is the second wave, one short of the configured 3; index 2 is the third and sets the
    // pick.
    world.WinWave(1);
    EXPECT_EQ(world.upgrades.GuaranteedUpgrade(), nullptr);
    world.WinWave(2);
    // Without this check, two null pointers would make the comparison below pass.
    ASSERT_NE(world.upgradesConfig.AddCoinsUpgrade(), nullptr);
    EXPECT_EQ(world.upgrades.GuaranteedUpgrade(), world.upgradesConfig.AddCoinsUpgrade());
    world.upgrades.RefreshThreeUpgrades();
    EXPECT_EQ(&world.upgrades.ActiveUpgradesSelection().front().Upgrade(),
              world.upgradesConfig.AddCoinsUpgrade());

    // The tracker has stopped listening.
    world.upgrades.SetGuaranteedUpgrade(nullptr);
    // The pick was cleared by hand, so it would come back here if the tracker still acted on won
    // waves.
    world.WinWave(3);
    EXPECT_EQ(world.upgrades.GuaranteedUpgrade(), nullptr);
}

TEST(EndlessRunFlowTest, TheCastlesFallEndsTheRunOnceWithItsWavesRewardsAndRecord) {
    EndlessWorld world;
    // The best wave so far is 3, so the four waves won below make a record.
    world.context.BeginRun(1, 1, 3);
    world.endlessMode.RegisterRunStarted();
    for (int wave = 0; wave < 4; ++wave)
        world.WinWave(wave);
    // The fifth wave is being fought when the castle falls.
    world.driver.waves->OverrideWaveIndex(4);
    world.driver.waves->StartWave();
    // Gives the run a snapshot to lose; without it, the check that nothing can be restored would
    // prove nothing.
    world.progress.SaveCurrentProgress();
    // These 7 coins are only collected during the run and are not held until its end grants them.
    world.rewards.AddReward(std::make_shared<Reward>(world.economy.content.Item("item.coins"), 7));
    // Coins and saves are noted just before the fall, so the differences below belong to the end
    // of the run alone.
    const int coins = world.Coins();
    const int saves = world.saves.saves;

    world.castle.died();
    ASSERT_TRUE(world.machine.IsState<EndlessRunEndState>());
    // 4 of 10 base waves: 40 coins, the talents' 1 and the 7 the run had collected.
    EXPECT_EQ(world.Coins(), coins + 40 + 1 + 7);
    EXPECT_EQ(world.endlessMode.BestWaveInCycle(), 4);
    EXPECT_EQ(world.navigation.opened.back(), "endless 4 record");
    EXPECT_EQ(world.ends, std::vector{EndlessRunEndReason::DEFEAT});
    EXPECT_FALSE(world.context.IsEndlessRun());
    EXPECT_EQ(world.driver.stages.StageDataOverride(), nullptr);
    EXPECT_FALSE(world.snapshot.CanRestoreProgress());
    EXPECT_EQ(world.snapshot.CurrentStageIndex(), RestoreGameplayRuntimeData::kNoStage);
    // Rewards, record and cleared snapshot are covered by a single save.
    EXPECT_EQ(world.saves.saves, saves + 1);
    EXPECT_TRUE(TimeService::IsPaused());

    // Nothing ends it again.
    world.castle.died();
    // Entering the surrender directly tries the other way to end a run; neither way adds an ending
    // or a coin.
    world.machine.Enter<SurrenderState>();
    EXPECT_EQ(world.ends.size(), 1u);
    EXPECT_EQ(world.Coins(), coins + 48);
}

TEST(EndlessRunFlowTest, GivingUpGoesThroughTheEndlessEndAsASurrender) {
    EndlessWorld world;
    // The best wave is 5 and the run wins exactly five, the edge case where no record is due.
    world.context.BeginRun(1, 2, 5);
    for (int wave = 0; wave < 5; ++wave)
        world.WinWave(wave);
    const int coins = world.Coins();

    world.machine.Enter<SurrenderState>();
    EXPECT_TRUE(world.machine.IsState<EndlessRunEndState>());
    EXPECT_EQ(world.ends, std::vector{EndlessRunEndReason::SURRENDER});
    // Equalling the cycle's best is no record; the rewards are granted all the same.
    EXPECT_EQ(world.navigation.opened.back(), "endless 5");
    // Five of 10 base waves give 50 coins, and the talents add 1.
    EXPECT_EQ(world.Coins(), coins + 50 + 1);
    EXPECT_EQ(world.exit.menus, 0) << "the popup leads to the menu";

    world.castle.died();
    EXPECT_EQ(world.ends.size(), 1u);
}

TEST(EndlessRunFlowTest, ASavedEndlessRunIsTakenBackOnlyInItsOwnCycle) {
    EndlessWorld world;
    // The game's own config is used here because the resolver takes the endless stage from it, and
    // the test's config names none.
    const EndlessModeConfig& shipped = *GameContent().Find<EndlessModeConfig>("endless.mode");
    EndlessRunRestoreResolver resolver(world.snapshot, world.endlessMode, world.context, world.driver.stages,
                                       shipped);
    // Saves a run at wave 6 with a best wave of 9, the two numbers expected back after restoring.
    // Availability is worked out again after each save, because the resolver depends on it.
    auto saveRun = [&](bool isEndless, int cycle) {
        world.snapshot.SetupData(StageModeType::NORMAL, 0, 6, 0, 0, {}, {}, 12.0f, 50.0f, {}, {}, {}, {}, {},
                                 {}, {}, false, false, EndlessRunSaveData{isEndless, cycle, 9}, {});
        world.snapshot.ValidateRestoreAvailability();
    };

    saveRun(false, 0);
    // Clearing the override first means that any stage found afterwards was set by the resolver.
    world.driver.stages.OverrideStageData(nullptr);
    resolver.ResolveSavedRun();
    EXPECT_FALSE(world.context.IsEndlessRun());
    EXPECT_EQ(world.driver.stages.StageDataOverride(), nullptr);

    // One registered start is what makes the restored run attempt 1.
    world.endlessMode.RegisterRunStarted();
    saveRun(true, world.endlessMode.CycleIndex());
    resolver.ResolveSavedRun();
    EXPECT_TRUE(world.context.IsEndlessRun());
    // The index counts from 0 and the number from 1.
    EXPECT_EQ(world.context.CycleNumber(), world.endlessMode.CycleIndex() + 1);
    EXPECT_EQ(world.context.RunAttempt(), 1);
    EXPECT_EQ(world.context.BestWaveBeforeRun(), 9);
    EXPECT_EQ(world.context.WaveReached(), 6);
    EXPECT_EQ(world.driver.stages.StageDataOverride(), shipped.EndlessStageData().Get());
    EXPECT_TRUE(world.snapshot.CanRestoreProgress());

    // A run of a cycle that has ended meanwhile is dropped whole.
    world.context.EndRun();
    world.driver.stages.OverrideStageData(nullptr);
    // Any cycle other than the current one counts as ended, so the next index serves as well as an
    // older one.
    saveRun(true, world.endlessMode.CycleIndex() + 1);
    resolver.ResolveSavedRun();
    EXPECT_FALSE(world.context.IsEndlessRun());
    EXPECT_FALSE(world.snapshot.CanRestoreProgress());
    EXPECT_FALSE(world.snapshot.EndlessRun().IsEndlessRun);
    EXPECT_EQ(world.driver.stages.StageDataOverride(), nullptr);
}

}  // namespace
}  // namespace quorvane::test
