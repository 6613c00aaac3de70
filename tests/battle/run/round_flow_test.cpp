// A stage run's rounds and ends through the real states: a wave's preparation, fight and loot lead back
// to placement, the last wave to victory, the castle's fall to defeat and Quit to the menu; a wave whose
// enemies are already gone completes once, and a run ends once.

#include "battle/run/run_fixture.h"

#include "battle/run/stage_gameplay_state_machine.h"
#include "battle/run/states/first_upgrades_selection_state.h"
#include "battle/run/upgrades/upgrades_world.h"

#include "battle/units/base_unit.h"
#include "defs/upgrades/building_upgrades.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Two goblins in the first wave and one in the second. After the first wave the run goes on to
// loot, and a win needs the second.
const TestStage kTwoWaves({{{"enemy.goblin", 2, 7}}, {{"enemy.goblin", 1, 7}}});
// With a single wave, clearing it is already the win.
const TestStage kRoundFlowStage({{{"enemy.goblin", 1, 7}}});

TEST(RoundFlow, AWaveClearedBeforeTheFightBeginsIsCompletedOnceAndTheRoundComesBackToPlacement) {
    RunWorld run(kTwoWaves);
    int completed = 0;
    Connection counting = run.driver.waves->OnWaveCompleted.Connect([&] { ++completed; });
    run.machine.Enter<FightPreparationState>();
    EXPECT_EQ(run.navigation.opened, std::vector<std::string>{"round 1"});
    EXPECT_EQ(run.driver.Enemies(), 2);
    // The enemies die during the preparation, before FightState could watch them fall. The wave
    // must still complete, and only once.
    run.KillEnemies();
    run.Step(0.5f);

    // Together with the half second above this makes 1.6 seconds, enough for the preparation to
    // hand over to the fight.
    run.Step(1.1f);
    ASSERT_TRUE(run.machine.IsState<FightState>());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(run.driver.waves->WaveIndex(), 1);
    EXPECT_EQ(run.sdk.Last()["step"], "fight");
    run.Step(1.0f);
    // Another second in the fight does not complete the wave again.
    EXPECT_EQ(completed, 1);

    ASSERT_TRUE(run.machine.IsState<ExperienceCollectionState>());
    EXPECT_EQ(run.experience.started, 1);
    EXPECT_EQ(run.coins.started, 1);  // the same fake stands for both collections
    run.experience.collected();
    // Experience alone is not enough. The state waits until the coins have reported as well.
    EXPECT_TRUE(run.machine.IsState<ExperienceCollectionState>());
    run.coins.collected();
    // Loot, chest, shop and the empty level-up offers pass straight on to placement.
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
    // States that pass straight on are reported under their successor.
    EXPECT_FALSE(run.Entered<PendingUpgradeState>());
    EXPECT_FALSE(run.Entered<VictoryState>());
    EXPECT_EQ(run.camera.views.back(), CameraStateType::BUILDING);
    EXPECT_TRUE(run.navigation.handInteractable);
    // The snapshot already names the second wave, the one the player is about to prepare for.
    EXPECT_EQ(run.snapshot.WaveIndex(), 1);
}

TEST(RoundFlow, BeatingTheLastWaveEntersVictoryWithoutLootAndTheRunEndsOnce) {
    RunWorld run(kRoundFlowStage);
    int finished = 0;
    Connection counting = run.driver.stages.OnStageFinished.Connect([&](float) { ++finished; });
    run.machine.Enter<FightPreparationState>();
    run.Step(1.6f);
    ASSERT_TRUE(run.machine.IsState<FightState>());
    run.KillEnemies();
    // Victory comes with a short delay: not yet 0.3 seconds after the last enemy, but reached by
    // 0.6.
    run.Step(0.3f);
    EXPECT_TRUE(run.machine.IsState<FightState>());
    run.Step(0.3f);
    ASSERT_TRUE(run.machine.IsState<VictoryState>());
    EXPECT_FALSE(run.Entered<ExperienceCollectionState>());

    run.castle.died();  // a fall after the win changes nothing
    EXPECT_TRUE(run.machine.IsState<VictoryState>());
    // The victory window opens a moment after the state is entered, so time has to pass before it
    // is checked.
    run.Step(1.1f);
    EXPECT_EQ(run.navigation.opened.back(), "victory 0");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(TimeService::IsPaused());
    EXPECT_EQ(run.rewards.GetPendingAmount("item.coins"), 51);
    // The finished stage is cleared from the snapshot.
    EXPECT_EQ(run.snapshot.CurrentStageIndex(), RestoreGameplayRuntimeData::kNoStage);
}

TEST(RoundFlow, TheCastlesFallEndsTheStageInDefeatAndLeftStatesScheduleNothing) {
    RunWorld run(kTwoWaves);
    run.machine.Enter<FightPreparationState>();
    // Health is set apart from the signal, because raising died alone does not change it on the
    // fake castle.
    run.castle.health = 0;
    run.castle.died();
    ASSERT_TRUE(run.machine.IsState<DefeatState>());
    // Two seconds are longer than the preparation takes, so a surviving delay would have tried to
    // start the fight by now.
    run.Step(2.0f);  // the preparation's delay died with its visit
    EXPECT_TRUE(run.machine.IsState<DefeatState>());
    EXPECT_EQ(run.navigation.opened.back(), "defeat 0");
    EXPECT_EQ(run.saves.saves, 1);
    ASSERT_EQ(run.rewards.FinalRewards().size(), 1u);
    EXPECT_EQ(run.rewards.FinalRewards()[0]->Amount(), 6);

    run.debug.IsSimulationRunning = true;
    RunWorld simulated(kTwoWaves);
    simulated.debug.IsSimulationRunning = true;
    simulated.machine.Enter<FightPreparationState>();
    simulated.castle.died();
    // While a simulation is running the castle's fall does not end the run.
    EXPECT_TRUE(simulated.machine.IsState<FightPreparationState>());
}

TEST(RoundFlow, QuittingAStageReportsItAbandonedAndFinishedSavesAndGoesToTheMenu) {
    RunWorld run(kTwoWaves);
    int abandoned = 0, finished = 0;
    Connections counting;
    counting += run.driver.stages.OnStageAbandoned.Connect([&](float) { ++abandoned; });
    counting += run.driver.stages.OnStageFinished.Connect([&](float) { ++finished; });
    run.machine.Enter<FightPreparationState>();
    run.machine.Enter<SurrenderState>();
    EXPECT_EQ(abandoned, 1);
    // Quitting raises both signals, so a listener to OnStageFinished also hears of abandoned
    // stages.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(run.saves.saves, 1);
    EXPECT_EQ(run.exit.menus, 1);
    // A run that was quit pays out nothing.
    EXPECT_TRUE(run.rewards.FinalRewards().empty());
    // The run has already ended, so the castle's fall cannot turn the quit into a defeat.
    run.castle.died();
    EXPECT_TRUE(run.machine.IsState<SurrenderState>());
}

TEST(RoundFlow, PlayingTheLastCardStartsProcessingAndSellingItWaitsForTheFightButton) {
    RunWorld run(kTwoWaves);
    const AddBuildingUpgrade* card = nullptr;
    // Takes the first building card in the content; the test does not depend on which one it is.
    for (const auto* upgrade : GameContent().All<AddBuildingUpgrade>())
        card = card ? card : upgrade;
    ASSERT_NE(card, nullptr);

    run.machine.Enter<BuildingPlacementState>();
    BuildingCard sold = run.hand.AddPendingBuilding(*card);
    // This must come before the removal. An emptied hand normally starts processing, and the
    // signal marks this one as a sale.
    run.navigation.lastCardSelling();
    run.hand.RemovePendingBuilding(sold);
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
    run.navigation.fightButton();
    ASSERT_TRUE(run.machine.IsState<BuildingProcessingState>());
    EXPECT_FALSE(run.navigation.handShown);

    run.machine.Enter<BuildingPlacementState>();  // the block lasted only for that visit
    BuildingCard played = run.hand.AddPendingBuilding(*card);
    // Without a sale announced, emptying the hand counts as playing the last card, and processing
    // starts by itself.
    run.hand.RemovePendingBuilding(played);
    EXPECT_TRUE(run.machine.IsState<BuildingProcessingState>());
}

TEST(RoundFlow, ProcessingWaitsForTheStatTextsThenRunsTheFivePassesInOrderAndMovesTheCamera) {
    RunWorld run(kTwoWaves);
    FakeDisplay display;
    // The display completes only when the test says so, which lets the test hold the state in its
    // wait.
    run.processing.displays = {&display};
    run.machine.Enter<BuildingProcessingState>();
    run.Step(1.0f);
    // A whole second passes and nothing runs, so the state waits for the display and not for a
    // timer.
    EXPECT_TRUE(run.processing.passes.empty());
    display.complete();
    // After the display completes there is still a short pause: no passes at 0.3 seconds, all five
    // by 0.6.
    run.Step(0.3f);
    EXPECT_TRUE(run.processing.passes.empty());
    run.Step(0.3f);
    EXPECT_EQ(run.processing.passes,
              (std::vector<std::string>{"upgrades", "bonuses", "devours", "resources", "mirrors"}));
    EXPECT_TRUE(run.machine.IsState<BuildingProcessingState>());  // the texts of the passes play first
    // The same display is waited for a second time, now for the texts the passes produced. Only
    // then does the fight's preparation begin.
    display.complete();
    EXPECT_EQ(run.camera.views.back(), CameraStateType::FIGHT);
    EXPECT_TRUE(run.machine.IsState<FightPreparationState>());

    RunWorld skipping(kTwoWaves);
    skipping.debug.SkipAnimations = true;
    // The display is not completed again for this run. With animations skipped the state moves on
    // without waiting for it.
    skipping.processing.displays = {&display};
    skipping.machine.Enter<BuildingProcessingState>();
    skipping.Step(0.6f);
    EXPECT_TRUE(skipping.machine.IsState<FightPreparationState>());
}

TEST(RoundFlow, PendingLevelUpsOpenAfterAMomentAndPlacementFollowsTheLast) {
    RunWorld run(kTwoWaves);
    run.offers.pending = true;
    run.machine.Enter<PendingUpgradeState>();
    // The callback is still empty because the offers have not been opened yet; the fake receives
    // it once the short delay has passed.
    EXPECT_FALSE(run.offers.done);
    run.Step(0.4f);
    ASSERT_TRUE(run.offers.done);
    // The hand is shown as soon as the offers have appeared, while the state itself stays until
    // they are done.
    run.offers.spawned();
    EXPECT_TRUE(run.navigation.handShown);
    EXPECT_TRUE(run.machine.IsState<PendingUpgradeState>());
    run.offers.done();
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(Revive, TheSameWaveIsFoughtAgainWithTheCastleAtHalfHealthAndTwoMoreOffers) {
    RunWorld run(kTwoWaves);
    int completed = 0;
    Connection counting = run.driver.waves->OnWaveCompleted.Connect([&] { ++completed; });
    EXPECT_TRUE(run.revive.CanOfferRevive());
    run.machine.Enter<FightPreparationState>();
    run.Step(1.6f);
    ASSERT_TRUE(run.machine.IsState<FightState>());
    run.castle.health = 0;
    // An unopened chest lies on the field when the castle falls, so the revive has something to
    // clear away.
    run.chests.SpawnChest({1, 0, 2});
    run.machine.Enter<ReviveState>();
    EXPECT_TRUE(TimeService::IsPaused());
    EXPECT_FALSE(run.revive.CanOfferRevive());  // shown once, used up
    EXPECT_EQ(run.sdk.Last()["step"], "soft_fail");

    run.navigation.reviveAccepted();
    run.Step(0.1f);
    // Reviving removes the enemies without counting them as a win. Otherwise the run would move on
    // to the next wave instead of repeating this one.
    EXPECT_EQ(completed, 0);  // the enemies it killed did not complete the wave
    EXPECT_EQ(run.driver.Enemies(), 0);
    EXPECT_EQ(run.driver.waves->WaveIndex(), 0);
    // Index 0 and PENDING together mean that the first wave is ready to be spawned again.
    EXPECT_EQ(run.driver.waves->WaveState(), WaveState::PENDING);
    EXPECT_TRUE(run.revive.IsRevivedWave());
    EXPECT_FLOAT_EQ(run.castle.health, 50);
    // Pickups of the lost attempt are discarded, not collected, so the repeated wave cannot pay
    // out twice.
    EXPECT_EQ(run.experience.discarded, 1);
    EXPECT_EQ(run.coins.discarded, 1);
    EXPECT_FALSE(run.chests.HasChest());
    EXPECT_EQ(run.offers.added, 2);
    EXPECT_FALSE(TimeService::IsPaused());
    EXPECT_EQ(run.sdk.Last()["step"], "revive");
    // The two added offers are handled first, through the same state as ordinary level-ups.
    EXPECT_TRUE(run.machine.IsState<PendingUpgradeState>());
}

TEST(Revive, DecliningEndsTheStageInDefeat) {
    RunWorld run(kTwoWaves);
    run.machine.Enter<ReviveState>();
    run.navigation.reviveDeclined();
    EXPECT_TRUE(run.machine.IsState<DefeatState>());
    run.ads.ready = false;
    RunWorld noVideo(kTwoWaves);
    noVideo.ads.ready = false;
    // In a fresh run with no revive used, a missing video is enough to withhold the offer.
    EXPECT_FALSE(noVideo.revive.CanOfferRevive());
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(RoundFlow, ANewRunStartsTheStageAppliesTheWholeOpeningOfferAndGoesToPlacement) {
    RunWorld run(kTwoWaves);
    UpgradesWorld upgrades({CoinsFiles()});
    upgrades.system->Initialize();
    // The state is added to the machine by hand, since it needs the upgrade system of this
    // separate world.
    run.machine.Add<FirstUpgradesSelectionState>(std::make_unique<FirstUpgradesSelectionState>(
        run.camera, run.navigation, run.driver.stages, *upgrades.system));
    int started = 0;
    Connection counting = run.driver.stages.OnStageStarted.Connect([&] { ++started; });
    run.machine.Enter<FirstUpgradesSelectionState>();
    EXPECT_EQ(started, 1);
    // All three upgrades of the opening offer are applied without the player choosing among them.
    EXPECT_EQ(upgrades.system->TotalSelectedUpgradesCount(), 3);
    EXPECT_EQ(run.camera.views.front(), CameraStateType::BUILDING);
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(StageRunMachine, TheScenesContainerMakesEveryStateOfAStageRunWithItsCollaborators) {
    RunWorld run(kTwoWaves);
    UpgradesWorld upgrades({CoinsFiles()});
    upgrades.system->Initialize();
    // Declared after the two worlds and before the machine. The machine is therefore destroyed
    // first, then the container, and the objects it refers to last.
    di::Container scene;
    // Fakes are registered under the interface the states ask for; without the explicit type they
    // would be filed under their own class.
    scene.Instance<ICameraStateController>(run.camera);
    scene.Instance<IGameplaySceneNavigation>(run.navigation);
    scene.Instance(run.driver.stages);
    scene.Instance(*upgrades.system);
    scene.Instance(run.buildings);
    scene.Instance<IBoardProcessing>(run.processing);
    // The same fake stands behind two interfaces, so the passes and the displays they wait for
    // share one object.
    scene.Instance<IStatChangeDisplays>(run.processing);
    scene.Instance(run.debug);
    scene.Instance(*run.driver.waves);
    scene.Instance(*run.driver.fight);
    // Content is handed out as const, while the container takes a reference that is not, hence the
    // cast.
    scene.Instance(const_cast<WavesConfig&>(*GameContent().Find<WavesConfig>("waves_config.main")));
    scene.Instance(run.driver.battle.Battle());
    scene.Instance(run.missionSteps);
    scene.Instance(run.driver.counts);
    scene.Instance<IExperienceCollection>(run.experience);
    scene.Instance<ICoinCollection>(run.coins);
    scene.Instance<ILevelUpOffers>(run.offers);
    scene.Instance(run.preparation);
    scene.Instance(run.progress);
    scene.Instance(run.hand);
    scene.Instance(run.revive);
    scene.Instance(run.rewards);
    scene.Instance<IRunEndRewards>(run.endRewards);
    scene.Instance<IRunCastle>(run.castle);
    scene.Instance<ISaveLoadDataService>(run.saves);
    scene.Instance<IRunExit>(run.exit);
    scene.Instance(run.chests);
    scene.Instance(run.bossChest);
    scene.Instance(run.inventory);
    scene.Instance(GameplayConfigOfGame());

    StageGameplayStateMachine machine(scene, run.driver.battle.Battle().Clock());
    // From here on this machine, not the one inside RunWorld, is driven. Each state it enters has
    // to find its collaborators in the container.
    machine.Enter<FirstUpgradesSelectionState>();
    EXPECT_TRUE(machine.IsState<BuildingPlacementState>());
    run.navigation.fightButton();
    EXPECT_TRUE(machine.IsState<BuildingProcessingState>());
    machine.Enter<SurrenderState>();
    // Asking for SurrenderState gives the stage's own variant, which is registered under the base
    // type as its key.
    EXPECT_NE(dynamic_cast<StageSurrenderState*>(machine.CurrentState()), nullptr);
    EXPECT_EQ(run.exit.menus, 1);
}

}  // namespace
}  // namespace quorvane::test
