/*
 * These tests play cards of each kind on a full board and follow the result through the slot, the
 * building, the repository and the hand. A test picks a card, which marks the slots it can go to,
 * then calls the placement action for that kind of card on a position. A played card leaves the
 * hand, so the pending count shows whether the action went through. The last test saves a board,
 * adds records that cannot be restored, and rebuilds the buildings on a second board.
 */
#include "battle/abilities/ability_components.h"
#include "battle/board/board_definitions.h"
#include "battle/board/played_board.h"
#include "battle/run/snapshot/gameplay_snapshot_records.h"
#include "battle/units/shared_unit.h"
#include "defs/buildings/base_building_data.h"
#include "defs/upgrades/building_upgrades.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {
namespace {

using S = BuildingSlotState;

// A building that notes how many buildings stood on its board when it was told it was placed.
class NotingBuilding : public BaseBuilding {
  public:
    // The base runs first so that normal placement still happens; the count then includes this
    // building if it is already listed.
    void OnBuildingPlaced(BuildingSlot& slot, bool isRestore) override {
        BaseBuilding::OnBuildingPlaced(slot, isRestore);
        placedAmong = static_cast<int>(OwnBuildingRepository()->Buildings().size());
        restored = isRestore;
    }
    // Stays at -1 if the building is never told, which no real count can equal.
    int placedAmong = -1;
    bool restored = false;
};

// The numbers are chosen to be told apart in the results. The tower has one further level, so
// level index 1 is its last, while the camp has none. The squad has 4 units and the guard 2, so a
// count carried over by the reforge differs from the guard's own.
ContentFiles CardPlayFiles() {
    const std::string plain = R"("template": "template.plain")";
    return BoardCardFiles("tower", "TowerBuildingData",
                          plain + R"(, "towerData": "t", "level2LevelUp": {})") +
           BoardCardFiles("camp", "UnitSpawnBuildingData", plain + R"(, "spawnUnit": "squad")") +
           BoardCardFiles("keep", "UnitSpawnBuildingData", plain + R"(, "spawnUnit": "guard")") +
           BoardCardFiles("reforge", "ReforgeBuildingData",
                          R"("replacementBuildingData": "keep", "unitsAmountMultiplier": 1.5)") +
           BoardCardFiles("salvage", "DeconstructBuildingData") +
           BoardCardFiles("demolish", "DestroyExpandBuildingData") +
           BoardCardFiles("lift", "LevelUpBuildingData") +
           BoardCardFiles(
               "boost", "BuffBuildingData",
               R"("targetType": "UNITS_ONLY", "upgradeModuleHolder": [{"$type": "AddStatUnitBuildingUpgradeModule",
                         "statType": "DAMAGE", "value": 3}])") +
           PlainBoardFiles(R"("tower", "camp", "keep")") +
           ContentFiles{
               {"towers/t.json", R"({"guid": "t", "stats": {"HP": 50}})"},
               {"units/squad.json", R"({"guid": "squad", "unitType": "PLAYER", "maxUnitsAmount": 10,
                   "stats": {"HP": 10, "DAMAGE": 2, "UNITS_AMOUNT": 4}})"},
               {"units/guard.json", R"({"guid": "guard", "unitType": "PLAYER", "maxUnitsAmount": 10,
                   "stats": {"HP": 30, "UNITS_AMOUNT": 2}})"},
           };
}

using BoardOfPlay = PlayedBoard<NotingBuilding>;

class CardPlay : public ::testing::Test {
  protected:
    CardPlay() : defs(CardPlayFiles()), board(battle, defs.Get<BuildingDataCollection>("all")) {}
    void SetUp() override { ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors()); }

    // Takes the bare name and adds the "card." prefix. A new card is dealt on each call.
    BuildingCard Pick(const std::string& guid) {
        return board.Pick(defs.Get<AddBuildingUpgrade>("card." + guid));
    }
    BaseBuilding& Build(const std::string& guid, GridPosition position) {
        return board.Build(defs.Get<AddBuildingUpgrade>("card." + guid), position);
    }
    // Only for buildings that have a shared unit, such as the camp and the keep, because the
    // pointer is used unchecked.
    float Units(const BaseBuilding& building) {
        return building.Runtime()
            .SharedUnit()
            ->UnitStats()
            .GetFinalStat(UnitStatType::UNITS_AMOUNT, 0)
            .Value();
    }

    // Members are built in this order, and the board takes the other two in its constructor, so it
    // has to come last; it is also destroyed first.
    BattleScene battle;
    BoardDefinitions defs;
    BoardOfPlay board;
};

TEST_F(CardPlay, PlacingACardBuildsOnTheSlotAndEndsPlacementMode) {
    const BuildingCard card = Pick("tower");
    ASSERT_EQ(board.grid.GetSlot({2, 2}).State(), S::PLACEMENT_AVAILABLE);
    std::vector<std::string> heard;
    Connections connections;
    connections += board.grid.GetSlot({2, 2}).OnStateChanged.Connect([&] { heard.push_back("slot"); });
    connections +=
        board.repository.OnBuildingAdded.Connect([&](BaseBuilding&) { heard.push_back("listed"); });
    connections += board.hand.OnSelectedBuildingChanged.Connect([&] { heard.push_back("put down"); });
    connections +=
        board.hand.OnBuildingRemoved.Connect([&](const BuildingCard&) { heard.push_back("removed"); });
    connections += board.placement.OnBuildingPlaced.Connect([&] { heard.push_back("placed"); });
    board.placement.PlaceBuilding({2, 2});

    // The slot is heard once: it turns DISABLED before the building is listed, and the end of
    // placement mode does not change it again. "placed" comes last, when the card has already left
    // the hand.
    EXPECT_EQ(heard, (std::vector<std::string>{"slot", "listed", "put down", "removed", "placed"}));
    BaseBuilding* building = board.grid.GetSlot({2, 2}).Building();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->Slot(), &board.grid.GetSlot({2, 2}));
    EXPECT_EQ(building->Runtime().SlotGridPosition(), (GridPosition{2, 2}));
    // Outside placement mode a taken slot rests at DISABLED and a free one at DEFAULT.
    EXPECT_EQ(board.grid.GetSlot({2, 2}).State(), S::DISABLED);
    EXPECT_EQ(board.grid.GetSlot({1, 1}).State(), S::DEFAULT);
    EXPECT_EQ(board.hand.PendingBuildingsCount(), 0);

    // Nothing is played without a card, nor on a taken slot.
    board.placement.PlaceBuilding({1, 1});
    Pick("tower");
    // The card picked up is a tower, not a deconstruct card, so both the building and the card
    // stay.
    board.placement.ApplyDeconstruct({2, 2});
    EXPECT_EQ(board.repository.Buildings().size(), 1u);
    EXPECT_EQ(board.hand.PendingBuildingsCount(), 1);
}

TEST_F(CardPlay, MergingAndLevelUpCardsRaiseTheLevel) {
    BaseBuilding& tower = Build("tower", {2, 2});
    Pick("tower");
    // A second card of the same building turns the taken slot into a place to merge.
    ASSERT_EQ(board.grid.GetSlot({2, 2}).State(), S::UPGRADE_AVAILABLE);
    board.placement.UpgradeBuilding({2, 2});
    EXPECT_EQ(tower.Runtime().LevelIndex(), 1);
    Pick("tower");
    // The tower is at its last level, so a third card finds nothing to raise.
    EXPECT_EQ(board.grid.GetSlot({2, 2}).State(), S::DISABLED);
    // Putting the card down does not discard it; it is the one card still counted at the end of
    // the test.
    board.hand.DeselectBuilding();

    BaseBuilding& camp = Build("camp", {1, 1});
    Pick("lift");
    board.placement.ApplyLevelUp({1, 1});  // the camp has no level to rise to, but the card is played as told
    EXPECT_EQ(camp.Runtime().LevelIndex(), 1);
    // The level-up card was used up; what remains is the tower card put down earlier.
    EXPECT_EQ(board.hand.PendingBuildingsCount(), 1);
}

TEST_F(CardPlay, ActionCardsReplaceReturnOrRemoveTheBuilding) {
    BaseBuilding& camp = Build("camp", {1, 1});
    ASSERT_EQ(Units(camp), 4);
    Pick("reforge");
    board.placement.ApplyReforge({1, 1});
    // The building is looked up again through the slot because the reforge puts a new one there,
    // and the earlier reference no longer names what stands on it.
    BaseBuilding* keep = board.grid.GetSlot({1, 1}).Building();
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->BuildingData().Guid(), "keep");
    // The camp's 4 units times 1.5, not the guard's own 2.
    EXPECT_EQ(Units(*keep), 6);
    EXPECT_EQ(keep->Runtime().LevelIndex(), 0);
    // The camp is unlisted as well as taken off the slot, so no stale entry remains.
    EXPECT_EQ(board.repository.Buildings(), std::vector<BaseBuilding*>{keep});

    Build("tower", {2, 2});
    Pick("salvage");
    board.placement.ApplyDeconstruct({2, 2});
    EXPECT_EQ(board.grid.GetSlot({2, 2}).Building(), nullptr);
    EXPECT_EQ(board.grid.GetSlot({2, 2}).State(), S::DEFAULT);
    // The single tower comes back as two cards, and the salvage card itself is gone.
    EXPECT_EQ(board.hand.GetPendingBuildingGuids(), (std::vector<std::string>{"card.tower", "card.tower"}));
    EXPECT_EQ(board.repository.Buildings().size(), 1u);

    Pick("demolish");
    board.placement.ApplyDestroyExpand({1, 1});
    EXPECT_EQ(board.grid.GetSlot({1, 1}).Building(), nullptr);
    // The ring neighbours of (1, 1) open together with the removal, which takes the locked count
    // from 16 to 14.
    EXPECT_EQ(board.grid.GetSlot({1, 0}).State(), S::DEFAULT);
    EXPECT_EQ(board.grid.GetSlot({0, 1}).State(), S::DEFAULT);
    EXPECT_EQ(board.grid.LockedSlotsCount(), 14);
    EXPECT_TRUE(board.repository.Buildings().empty());
}

TEST_F(CardPlay, ABuffWithoutAUnitCardAppliesItsBaseValues) {
    BaseBuilding& camp = Build("camp", {1, 1});
    Build("tower", {2, 2});
    Pick("boost");
    // The buff targets units only, so the camp is offered and the tower, which has none, is not.
    EXPECT_EQ(board.grid.GetSlot({1, 1}).State(), S::UPGRADE_AVAILABLE);
    EXPECT_EQ(board.grid.GetSlot({2, 2}).State(), S::DISABLED);
    int upgraded = 0;
    Connection connection = board.grid.GetSlot({1, 1}).OnUpgradeReceived.Connect([&] { ++upgraded; });
    board.placement.ApplyBuff({1, 1});
    // The squad's 2 damage plus the module's 3.
    EXPECT_EQ(camp.Runtime().SharedUnit()->UnitStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 5);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(board.hand.PendingBuildingsCount(), 0);
}

TEST_F(CardPlay, TheBoardsBuildingsComeBackFromTheSnapshot) {
    BaseBuilding& tower = Build("tower", {2, 2});
    Pick("tower");
    board.placement.UpgradeBuilding({2, 2});
    // Raises the maximum from 50 to 60 while the current health is set to 12, so a restore that
    // rebuilt the tower from its data alone would get both wrong.
    tower.Runtime().TowerStats().ChangeStatAdditive(UnitStatType::HP, 10);
    tower.HealthPoints().RestoreHealth(12);
    Build("camp", {1, 3});
    std::vector<BuildingSaveData> records = board.placement.GetPlacedBuildingsData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].BuildingDataGuid, "tower");
    EXPECT_EQ(records[0].LevelIndex, 1);
    EXPECT_EQ(records[0].CurrentHP, 12);
    EXPECT_EQ(records[1].PositionX, 1);
    EXPECT_EQ(records[1].PositionY, 3);

    // The unknown building goes in front of the valid records, so they come back only if a bad
    // record is skipped and does not end the restore.
    BuildingSaveData gone = records[0];
    gone.BuildingDataGuid = "removed";
    BuildingSaveData outside = records[0];
    // Columns run from 0 to 4, so this is just off the board.
    outside.PositionX = 5;
    BuildingSaveData locked = records[0];
    // (0, 2) is on the board but belongs to the ring that is still shut.
    locked.PositionX = 0;
    records.insert(records.begin(), gone);
    records.push_back(outside);
    records.push_back(locked);
    // After the insert at the front, index 1 is the original tower.
    records.push_back(records[1]);  // a second tower on the first one's slot

    // A second, empty board on the same definitions, so what stands on it can come only from the
    // records.
    BoardOfPlay resumed(battle, defs.Get<BuildingDataCollection>("all"));
    resumed.placement.RestoreBuildings(records);
    // Six records go in, and only the first tower and the camp are stood.
    ASSERT_EQ(resumed.repository.Buildings().size(), 2u);
    const BaseBuilding& restored = *resumed.grid.GetSlot({2, 2}).Building();
    EXPECT_EQ(restored.Runtime().LevelIndex(), 1);
    EXPECT_EQ(restored.HealthPoints().CurrentHealthPoints(), 12);
    // 50 from the tower's data plus the 10 added during play.
    EXPECT_EQ(restored.Runtime().TowerStats().GetFinalStat(UnitStatType::HP, 0).Value(), 60);
    for (BaseBuilding* building : resumed.repository.Buildings()) {
        // The cast to a reference throws if the board made another kind of building, which fails
        // the test.
        const auto& noting = dynamic_cast<const NotingBuilding&>(*building);
        EXPECT_TRUE(noting.restored);
        // Both buildings see two, so they are told only after all are listed. Telling each one as
        // it is stood would give the first a count of 1.
        EXPECT_EQ(noting.placedAmong, 2);
    }
    EXPECT_EQ(resumed.hand.PendingBuildingsCount(), 0);
    // A record on a locked slot does not open it.
    EXPECT_EQ(resumed.grid.GetSlot({0, 2}).State(), S::LOCKED);
}

}  // namespace
}  // namespace quorvane::test
