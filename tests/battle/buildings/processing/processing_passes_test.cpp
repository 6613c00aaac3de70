/*
 * Checks the passes that work through the board's buildings (upgrades, processing-phase bonuses,
 * resource grants and mirrors) and the system that shares fight-start buffs among buildings of one
 * card. A pass takes a completion callback: with nothing to do it calls back before returning,
 * otherwise the test steps the battle until it does. The buff system is never called after its
 * construction; it reacts to what happens on the board, so the tests create it before they place a
 * building.
 */
#include "battle/buildings/bonus_board.h"
#include "battle/buildings/bonuses/fight_start_buff_tracker.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/buildings/processing/building_upgrade_processor.h"
#include "battle/buildings/processing/fight_start_buff_system.h"
#include "battle/buildings/processing/mirror_building_processor.h"
#include "battle/buildings/processing/processing_phase_bonus_processor.h"
#include "battle/buildings/processing/resource_building_processor.h"
#include "defs/buildings/effect_modules.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// The mine's empty assets for levels 2 and 3 are there to let its level rise twice. The veteran
// gains its damage buff at level 2, and one of the shrine's two modules runs into the unit cap.
ContentFiles ProcessingCards() {
    return {SquadCard("b.squad"),
            SquadCard("b.shrine",
                      R"("uniqueBonus": {"uniqueBonusType": "PROCESSING_PHASE", "uniqueBonusModules": [
                {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 1},
                {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "UNITS_AMOUNT", "value": 1}]})"),
            SquadCard("b.veteran", R"("level2LevelUp": {"upgradeModuleHolder": [
                {"$type": "FightStartBuffBuildingUpgradeModule", "unitStats": ["DAMAGE"]}]})"),
            {"buildings/mine.json", R"({"guid": "b.mine", "$type": "ResourceBuildingData",
                "inventoryItemData": "item.ore", "amount": 2, "level2LevelUp": {}, "level3LevelUp": {}})"}};
}

class ProcessingPasses : public ::testing::Test {
  protected:
    ProcessingPasses() : board(ProcessingCards()) {}

    BattleClock& Clock() { return board.battle.Battle().Clock(); }
    // Seconds of game time until the pass completes, in frames.
    template <class Start>
    float TimeToComplete(Start&& start) {
        // A pass that calls back inside start gives 0. After 10 seconds the loop gives up, so a
        // pass that never completes fails the check instead of hanging the run.
        bool done = false;
        start([&] { done = true; });
        float elapsed = 0;
        while (!done && elapsed < 10) {
            board.battle.Step();
            elapsed += BattleScene::FrameSeconds;
        }
        EXPECT_TRUE(done);
        return elapsed;
    }

    BonusBoard board;
};

TEST_F(ProcessingPasses, OnAnEmptyBoardEveryPassCompletesAtOnce) {
    BuildingUpgradeProcessor upgrades(board.repository, board.grid, Clock());
    ProcessingPhaseBonusProcessor bonuses(board.repository, board.grid, Clock());
    ResourceBuildingProcessor resources(board.repository, board.inventory, Clock());
    MirrorBuildingProcessor mirrors(board.repository, Clock());
    // The battle is not stepped in this test, so each callback has to come from inside its own
    // Process call.
    int completed = 0;
    upgrades.ProcessUpgrades([&] { ++completed; });
    bonuses.ProcessBonuses([&] { ++completed; });
    resources.ProcessResources([&] { ++completed; });
    mirrors.ProcessMirrors([&] { ++completed; });
    EXPECT_EQ(completed, 4);
    // Without a squad of the pass's kind the board holds nothing to wait for either.
    board.Place("b.squad", {2, 2});
    upgrades.ProcessUpgrades([&] { ++completed; });
    mirrors.ProcessMirrors([&] { ++completed; });
    EXPECT_EQ(completed, 6);
}

TEST_F(ProcessingPasses, AProcessingPhaseBonusAppliesWhatWouldActAndAlwaysTakesItsPause) {
    BaseBuilding& shrine = board.Place("b.shrine", {2, 2});
    int upgrades = 0;
    Connection watching = board.grid.GetSlot({2, 2}).OnUpgradeReceived.Connect([&] { ++upgrades; });
    ProcessingPhaseBonusProcessor bonuses(board.repository, board.grid, Clock());
    // 3 of 5 units: both modules act, twice; then only ATK does.
    for (int round = 0; round < 3; ++round)
        EXPECT_NEAR(TimeToComplete([&](auto done) { bonuses.ProcessBonuses(done); }), 0.5f, 0.02f);
    EXPECT_EQ(Final(shrine.Runtime(), UnitStatType::DAMAGE), 13);
    // The count goes 4, 5 and then stays at the cap, while damage gains 1 in all three rounds.
    EXPECT_EQ(Final(shrine.Runtime(), UnitStatType::UNITS_AMOUNT), 5);
    // One signal per pass, not per module, which would make 2 + 2 + 1 = 5.
    EXPECT_EQ(upgrades, 3);
}

TEST_F(ProcessingPasses, AResourceBuildingGrantsOncePerLevelHalfASecondApart) {
    auto& first = board.PlaceKind<ResourceBuilding, ResourceBuildingData>("b.mine", {2, 2});
    // Two raises bring the first mine to level 3, so it grants three times; the second stays at
    // level 1 and grants once, which makes 4 grants of 2 ore.
    first.Runtime().IncreaseLevel();
    first.Runtime().IncreaseLevel();
    board.PlaceKind<ResourceBuilding, ResourceBuildingData>("b.mine", {2, 3});
    ResourceBuildingProcessor resources(board.repository, board.inventory, Clock());
    std::vector<float> grants;
    float now = 0;
    // A grant is stamped with the time before the current frame is added, since now moves on only
    // after Step returns. That shifts a stamp by one frame at most, within the tolerance below.
    Connection watching =
        board.inventory.OnItemAmountChanged.Connect([&](InventoryItem&) { grants.push_back(now); });
    bool done = false;
    resources.ProcessResources([&] { done = true; });
    while (!done && now < 5) {
        board.battle.Step();
        now += BattleScene::FrameSeconds;
    }
    ASSERT_EQ(grants.size(), 4u);
    EXPECT_NEAR(grants[1] - grants[0], 0.5f, 0.02f);
    EXPECT_NEAR(grants[2] - grants[1], 0.5f, 0.02f);
    EXPECT_NEAR(grants[3] - grants[2], 0.5f, 0.02f);
    // The pause follows the last grant too, so the pass completes half a second after it.
    EXPECT_NEAR(now - grants[3], 0.5f, 0.02f);
    EXPECT_EQ(board.inventory.GetItem("item.ore")->Amount(), 8);
}

TEST_F(ProcessingPasses, AFightStartBuffReachesEveryBuildingOfTheCardLaterOnesIncluded) {
    FightStartBuffSystem buffs(board.repository, &Clock());
    BaseBuilding& veteran = board.Place("b.veteran", {2, 2});
    BaseBuilding& recruit = board.Place("b.veteran", {2, 3});
    BaseBuilding& stranger = board.Place("b.squad", {3, 2});
    veteran.Runtime().IncreaseLevel();
    BaseBuilding& late = board.Place("b.veteran", {1, 2});
    // Both are still at level 1, so the buff came from the veteran: one building stood there when
    // it was gained, the other arrived afterwards.
    for (BaseBuilding* building : {&recruit, &late})
        EXPECT_EQ(building->Runtime().FightStartBuffTracker().Buffs().size(), 1u);
    EXPECT_TRUE(stranger.Runtime().FightStartBuffTracker().Buffs().empty());
    // Entering the fight is what starts the buff: damage doubles from 10 to 20, and falls back
    // once the buff has run out.
    board.repository.SetBuildingsDisplayState(BuildingState::FIGHT);
    EXPECT_EQ(Final(late.Runtime(), UnitStatType::DAMAGE), 20);
    board.battle.StepFor(5.1f);
    EXPECT_EQ(Final(late.Runtime(), UnitStatType::DAMAGE), 10);
}

TEST_F(ProcessingPasses, ABuildingThatComesBackWithABuffSharesIt) {
    FightStartBuffSystem buffs(board.repository, &Clock());
    BaseBuilding& recruit = board.Place("b.veteran", {2, 3});
    // A resumed building restores its level before it is listed.
    auto& resumed = board.battle.GetScene().CreateNode("resumed").AddComponent<BaseBuilding>();
    auto runtime = board.Runtime("b.veteran", {2, 2});
    // The level has to be restored before the runtime is moved into the building, and before
    // Attach lists that building, so that the buff is already there when the system meets it.
    runtime->RestoreLevelIndex();
    resumed.Construct(board.Card("b.veteran"), std::move(runtime));
    board.Attach(resumed, true);
    EXPECT_EQ(recruit.Runtime().FightStartBuffTracker().Buffs().size(), 1u);
}

}  // namespace
}  // namespace quorvane::test
