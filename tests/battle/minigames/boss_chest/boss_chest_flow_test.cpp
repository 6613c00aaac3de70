/*
 * Plays the boss-chest part of a run, from the chest that a mini-boss drops to the building
 * placement that follows the offer. Entering the chest state with a chest starts its consume
 * animation, and the rune panel opens only when that ends. The chest is removed once the panel
 * reports its cards as spawned, a pick is applied on selection, and closing the panel leads on
 * after a short delay. The tests move time by hand with Step, so each wait has to be stepped
 * through before its result shows.
 */
#include "battle/minigames/boss_chest/boss_chest_object.h"
#include "battle/minigames/boss_chest/boss_chest_spawning_listener.h"
#include "battle/run/run_fixture.h"
#include "boss_chest_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::IsEmpty;

// Two mini-bosses and a goblin, then a boss in the last wave.
const TestStage kBossWaves({{{"enemy.blackguard", 1, 7}, {"enemy.troll", 1, 5}, {"enemy.goblin", 1, 9}},
                            {{"enemy.lich", 1, 7}}});

// Four runes for an offer of three, so an offer can be filled without repeats.
DefinitionFiles ChestRunes() {
    return {RuneFile("a"),
            RuneFile("b"),
            RuneFile("c"),
            RuneFile("d"),
            {"collections/runes.json", R"({"guid": "runes", "upgrades": ["a", "b", "c", "d"]})"}};
}

// The run has a boss chest of its own, and RuneWorld serves only to load the rune files. The
// listener is built from the run's parts, so it is declared last and disposed of while they still
// exist.
class BossChestFlow : public ::testing::Test {
  protected:
    BossChestFlow()
        : run(kBossWaves),
          runes(ChestRunes()),
          listener(run.driver.battle.Battle().Repositories(), run.chests, *run.driver.waves) {
        // The run's sources borrow the loaded collection by pointer. A test can still replace it
        // later, because the offer is made when the chest is opened.
        run.runeSources.collection = runes.sources.collection;
        run.bossChest.Initialize();
        listener.Initialize();
    }
    ~BossChestFlow() override { listener.Dispose(); }

    void FightFirstWave() {
        run.machine.Enter<FightPreparationState>();
        run.KillEnemies();
        run.Step(2.0f);
    }
    // On return the animation is over and the panel is open, unless the offer was empty.
    void EnterWithChest() {
        run.chests.SpawnChest({1, 0, 2});
        run.machine.Enter<BossChestUpgradeState>();
        // The consume animation: the swell, then the rattle.
        run.Step(2.0f);
    }

    RunWorld run;
    RuneWorld runes;
    BossChestSpawningListener listener;
};

TEST_F(BossChestFlow, MiniBossesOfAWaveDropOneChestAndTheLastWavesBossNone) {
    FightFirstWave();
    ASSERT_TRUE(run.chests.HasChest());
    // The position is copied, so it can still be compared after the second spawn call.
    const glm::vec3 dropped = run.chests.ActiveChest()->GetNode().WorldPosition();
    // A chest still on the field blocks a drop of the next wave; once it is gone the mark has cleared.
    run.chests.SpawnChest({5, 0, 5});
    EXPECT_EQ(run.chests.ActiveChest()->GetNode().WorldPosition(), dropped);
    // Removing the chest does not make room for another in the same wave: the spawn that follows
    // does nothing.
    run.chests.DestroyChest();
    run.chests.SpawnChest({5, 0, 5});
    EXPECT_FALSE(run.chests.HasChest()) << "one chest per wave";

    run.driver.waves->StartWave();
    // The test stage has two waves, so the lich dies in the last one. Without this check, a
    // missing chest would not show that the last wave is the reason.
    ASSERT_TRUE(run.driver.waves->IsLastWave());
    run.KillEnemies();
    run.Step(0.1f);
    EXPECT_FALSE(run.chests.HasChest());
}

// The shop and the level-up offers have nothing to show here, so the run arrives at placement.
TEST_F(BossChestFlow, WithoutAChestTheRunGoesStraightOnToTheShop) {
    // No Step is needed: without a chest the state passes on within this call.
    run.machine.Enter<BossChestUpgradeState>();
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
    EXPECT_EQ(run.navigation.runePanel.opened, 0);
}

TEST_F(BossChestFlow, TheChestIsConsumedItsOfferPickedAppliedAndTheShopFollowsTheClose) {
    run.chests.SpawnChest({1, 0, 2});
    run.machine.Enter<BossChestUpgradeState>();
    EXPECT_TRUE(run.chests.ActiveChest()->IsConsuming());
    EXPECT_EQ(run.navigation.runePanel.opened, 0) << "the offer waits for the animation";
    run.Step(2.0f);
    FakeRunePanel& panel = run.navigation.runePanel;
    ASSERT_EQ(panel.opened, 1);
    EXPECT_EQ(panel.offer.size(), 3u);
    EXPECT_TRUE(run.chests.HasChest()) << "until the cards exist";

    // Stands for the panel reporting that its cards are on screen. The chest goes, the hand comes
    // back and the camera turns to the buildings at this point, not when the panel opens.
    panel.spawned();
    EXPECT_FALSE(run.chests.HasChest());
    EXPECT_TRUE(run.navigation.handShown);
    EXPECT_EQ(run.camera.views.back(), CameraStateType::BUILDING);

    const BaseGameplayUpgrade& rune = *panel.offer[1];
    panel.SelectUpgrade(rune);
    EXPECT_EQ(run.bossChest.AppliedCounts().at(&rune), 1);
    panel.Close();
    // The close alone does not change the state; the delay after it is over within the 0.6 seconds
    // stepped next.
    EXPECT_FALSE(run.machine.IsState<BuildingPlacementState>());
    run.Step(0.6f);
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
}

TEST_F(BossChestFlow, TheShopWaitsForTheStatTextsAfterTheClose) {
    FakeDisplay display;
    run.processing.displays = {&display};
    EnterWithChest();
    run.navigation.runePanel.Close();
    // One second is longer than the 0.6 that is enough elsewhere, so it is the unfinished display
    // that holds the run back. Once it completes, the usual delay still has to pass.
    run.Step(1.0f);
    EXPECT_FALSE(run.machine.IsState<BuildingPlacementState>());
    display.complete();
    run.Step(0.6f);
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
}

TEST_F(BossChestFlow, AnEmptyOfferOpensNoPanelButPreparesTheBoardAndGoesOn) {
    // Without a collection there is nothing to offer. The chest is still consumed and the board
    // prepared, and the run goes on with no panel to close.
    run.runeSources.collection = nullptr;
    EnterWithChest();
    EXPECT_EQ(run.navigation.runePanel.opened, 0);
    EXPECT_THAT(run.bossChest.ActiveUpgradesSelection(), IsEmpty());
    EXPECT_FALSE(run.chests.HasChest());
    EXPECT_TRUE(run.navigation.handShown);
    run.Step(0.6f);
    EXPECT_TRUE(run.machine.IsState<BuildingPlacementState>());
}

TEST_F(BossChestFlow, APickArrivingAfterTheStateWasLeftAppliesNothing) {
    EnterWithChest();
    FakeRunePanel& panel = run.navigation.runePanel;
    // Leaving the state must cut its ties to the panel, which still holds the old offer. The late
    // pick and close then reach nothing, and the applied counts stay empty.
    run.machine.Enter<DefeatState>();
    panel.SelectUpgrade(*panel.offer[0]);
    panel.Close();
    EXPECT_TRUE(run.bossChest.AppliedCounts().empty());
}

}  // namespace
}  // namespace quorvane::test
