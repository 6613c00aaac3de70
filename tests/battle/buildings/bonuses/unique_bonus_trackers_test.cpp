/*
 * Places buildings on a small board and checks that each kind of unique bonus turns a count or a
 * condition into stat changes. A card built by BonusCard names the bonus type and its modules;
 * placing, removing, restocking or changing a squad's size moves the tracker's count, and the
 * modules are applied to the building's shared unit by that count. Most checks read the final stat
 * from a base of 10 ATK, so each +10% step adds 1. The last test covers the restore path, where
 * the saved stats already contain the bonus.
 */
#include "battle/buildings/bonus_board.h"
#include "battle/buildings/bonuses/adjacent_building_bonus_tracker.h"
#include "battle/buildings/bonuses/adjacent_units_count_bonus_tracker.h"
#include "battle/buildings/bonuses/building_bonus_trackers.h"
#include "battle/buildings/bonuses/connected_building_bonus_tracker.h"
#include "battle/buildings/bonuses/empty_neighbor_bonus_tracker.h"
#include "battle/buildings/bonuses/global_building_count_bonus_tracker.h"
#include "battle/buildings/bonuses/inventory_resource_bonus_tracker.h"
#include "battle/buildings/modules/building_module_application.h"
#include "defs/upgrades/building_upgrades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// A squad card whose unique bonus is of the type, with its modules and more members of the bonus.
std::pair<std::string, std::string> BonusCard(const std::string& guid, const std::string& type,
                                              const std::string& modules, const std::string& more = "") {
    // Further members follow the module array after a comma; when there are none the comma is left
    // out too, which keeps the JSON valid.
    return SquadCard(guid, R"("uniqueBonus": {"uniqueBonusType": ")" + type +
                               R"(", "uniqueBonusModules": [)" + modules + "]" +
                               (more.empty() ? "" : ", " + more) + "}");
}

const char* TenPercentAtk = R"({"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "DAMAGE",
    "multiplier": 0.1})";

// The multiplier deltas a stat block reports, in order.
struct MultiplierDeltas {
    // The callback captures this object's address, so the recorder has to stay where it was
    // constructed.
    explicit MultiplierDeltas(UnitStats& stats) {
        connection = stats.OnStatChanged.Connect([this](const StatChangeEventArgs<UnitStatType>& change) {
            if (change.ChangeType() == StatChangeType::MULTIPLY)
                deltas.push_back(change.Delta());
        });
    }
    std::vector<float> deltas;
    Connection connection;
};

// The walls stand before the rally is placed, so its first count already finds both: 10 x (1 + 2 x
// 0.1) = 12.
TEST(UniqueBonusTrackers, AnAdjacentBuildingBonusMovesByTheDifferenceOfItsCount) {
    BonusBoard board(ContentFiles{SquadCard("b.wall"), SquadCard("b.other"),
                                  BonusCard("b.rally", "ADJACENT_BUILDING", TenPercentAtk,
                                            R"("adjacentBuildingBonusTarget": "b.wall")")});
    board.Place("b.wall", {2, 3});
    board.Place("b.wall", {2, 1});
    BaseBuilding& rally = board.Place("b.rally", {2, 2});
    AdjacentBuildingBonusTracker& tracker = *rally.Runtime().AdjacentBuildingBonusTracker();
    EXPECT_EQ(tracker.CurrentCount(), 2);
    EXPECT_FLOAT_EQ(Final(rally.Runtime(), UnitStatType::DAMAGE), 12);

    MultiplierDeltas changes(rally.Runtime().SharedUnit()->UnitStats());
    board.Remove({2, 1});
    board.Place("b.other", {1, 2});
    // One delta of -0.1 shows that going from 2 to 1 takes off just the difference; clearing and
    // reapplying the bonus would report -0.2 and then +0.1. The other building is not the card's
    // target, so it adds no delta.
    EXPECT_THAT(changes.deltas, ElementsAre(::testing::FloatEq(-0.1f)));
    EXPECT_EQ(tracker.CurrentCount(), 1);

    // What the unit looks read: the building's own tracker, of its own kind only.
    BuildingBonusTrackers looks;
    // Asking for a kind the building does not have gives null, not a tracker with a count of 0.
    EXPECT_EQ(looks.GetCountTracker(rally.Runtime(), BuildingCountBonusKind::ADJACENT_BUILDINGS), &tracker);
    EXPECT_EQ(looks.GetCountTracker(rally.Runtime(), BuildingCountBonusKind::EMPTY_NEIGHBORS), nullptr);
    EXPECT_EQ(looks.GetConnectedTracker(rally.Runtime()), nullptr);
}

TEST(UniqueBonusTrackers, ABoardWideCountIncludesTheBuildingItself) {
    BonusBoard board(ContentFiles{BonusCard("b.banner", "GRID_BUILDING", TenPercentAtk,
                                            R"("adjacentBuildingBonusTarget": "b.banner")")});
    // The card targets its own guid, so a lone banner counts 1 and a second one raises the first
    // to 2, or 12 ATK, although the two are not neighbours.
    BaseBuilding& first = board.Place("b.banner", {1, 1});
    EXPECT_EQ(first.Runtime().GlobalBuildingCountBonusTracker()->CurrentCount(), 1);
    board.Place("b.banner", {3, 3});
    EXPECT_EQ(first.Runtime().GlobalBuildingCountBonusTracker()->CurrentCount(), 2);
    EXPECT_FLOAT_EQ(Final(first.Runtime(), UnitStatType::DAMAGE), 12);
}

TEST(UniqueBonusTrackers, AConnectedBonusHoldsWhileTheSideBySideGroupReachesTheThreshold) {
    BonusBoard board(ContentFiles{BonusCard("b.link", "CONNECTED_BUILDING", TenPercentAtk)});
    BaseBuilding& first = board.Place("b.link", {1, 1});
    board.Place("b.link", {1, 2});
    board.Place("b.link", {1, 3});
    board.Place("b.link", {2, 4});  // only diagonal to the group
    ConnectedBuildingBonusTracker& tracker = *first.Runtime().ConnectedBuildingBonusTracker();
    // Four links are on the board, but the one at {2, 4} touches {1, 3} only at a corner, so the
    // group has 3 members and stays below the threshold.
    EXPECT_FALSE(tracker.IsActive());
    std::vector<bool> states;
    Connection watching =
        tracker.OnActiveStateChanged().Connect([&](bool active) { states.push_back(active); });
    // This slot borders both {1, 3} and {2, 4}, so it joins them and the group jumps from 3 to 5.
    board.Place("b.link", {2, 3});
    EXPECT_TRUE(tracker.IsActive());
    // The bonus is on or off and does not grow with the group: 10 x 1.1 = 11, not one step per
    // member.
    EXPECT_FLOAT_EQ(Final(first.Runtime(), UnitStatType::DAMAGE), 11);
    board.Remove({2, 3});
    EXPECT_FALSE(tracker.IsActive());
    EXPECT_FLOAT_EQ(Final(first.Runtime(), UnitStatType::DAMAGE), 10);
    // The signal reports changes of state only: one true on joining and one false on splitting.
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST(UniqueBonusTrackers, AnInventoryBonusCountsWholeStacksOfItsItem) {
    BonusBoard board(ContentFiles{
        BonusCard("b.hoard", "INVENTORY_RESOURCE",
                  R"({"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 1})",
                  R"("trackedInventoryItem": "item.ore", "amountPerIncrease": 5)")});
    BaseBuilding& hoard = board.Place("b.hoard", {2, 2});
    const InventoryResourceBonusTracker& tracker = *hoard.Runtime().InventoryResourceBonusTracker();
    std::vector<int> stacks;
    // With 5 per stack, 9 still makes 1 stack and 10 makes 2. Going back to 9 checks that a stack
    // is also taken away, which leaves 10 + 1 = 11 ATK at the end.
    for (int amount : {4, 5, 9, 10, 9}) {
        board.inventory.SetAmount("item.ore", amount);
        stacks.push_back(tracker.CurrentBonusStacks());
    }
    EXPECT_THAT(stacks, ElementsAre(0, 1, 1, 2, 1));
    EXPECT_EQ(Final(hoard.Runtime(), UnitStatType::DAMAGE), 11);
}

TEST(UniqueBonusTrackers, AnEmptyNeighbourBonusTurnsToOccupiedNeighboursWhenARuneReversesIt) {
    BonusBoard board(
        ContentFiles{SquadCard("b.wall"),
                     BonusCard("b.hermit", "EMPTY_NEIGHBOURS",
                               R"({"$type": "MultiplyStatUnitBuildingUpgradeModule", "statType": "HP"})"),
                     {"upgrades/rune.json", R"({"guid": "rune", "$type": "ModularBuildingUpgrade",
                          "upgradeModuleHolder": [{"$type": "GlobalOccupiedNeighborsMultiplyStatUnitBuildingUpgradeModule",
                          "statType": "DAMAGE", "multiplier": 0.1}]})"}});
    // A corner slot's neighbours start locked: a first count of 0.
    BaseBuilding& cornered = board.Place("b.hermit", {0, 0});
    EXPECT_EQ(cornered.Runtime().EmptyNeighborBonusTracker()->CurrentCount(), 0);
    EXPECT_FLOAT_EQ(Final(cornered.Runtime(), UnitStatType::HP), 100);

    BaseBuilding& hermit = board.Place("b.hermit", {2, 2});
    // Four empty neighbours give 100 x 1.4 = 140 HP. The card sets no multiplier, so the module's
    // default supplies the 0.1 per neighbour.
    EXPECT_FLOAT_EQ(Final(hermit.Runtime(), UnitStatType::HP), 140);
    board.Place("b.wall", {2, 3});
    EXPECT_FLOAT_EQ(Final(hermit.Runtime(), UnitStatType::HP), 130);

    const auto& rune = board.content.Get<ModularBuildingUpgrade>("rune");
    // Reversing swaps what is counted and which stat gains: the HP bonus from the three empty
    // slots goes away, and the one occupied slot gives 10 x 1.1 = 11 ATK through the rune's
    // module.
    ApplyModules(rune.Modules(), hermit.Runtime());
    EXPECT_TRUE(hermit.Runtime().EmptyNeighborBonusTracker()->IsReversed());
    EXPECT_FLOAT_EQ(Final(hermit.Runtime(), UnitStatType::HP), 100);
    EXPECT_FLOAT_EQ(Final(hermit.Runtime(), UnitStatType::DAMAGE), 11);
    board.Place("b.wall", {2, 1});
    EXPECT_FLOAT_EQ(Final(hermit.Runtime(), UnitStatType::DAMAGE), 12);
}

TEST(UniqueBonusTrackers, AnAdjacentUnitsBonusFollowsTheNeighboursUnitCountsWholeUnitsOnly) {
    BonusBoard board(ContentFiles{SquadCard("b.wall"), BonusCard("b.camp", "ADJACENT_UNITS", TenPercentAtk)});
    BaseBuilding& camp = board.Place("b.camp", {2, 2});
    BaseBuilding& wall = board.Place("b.wall", {2, 3});
    // The wall's squad has 3 units, and the count adds up units, not buildings: one neighbour
    // gives 3 steps, or 13 ATK.
    EXPECT_EQ(camp.Runtime().AdjacentUnitsCountBonusTracker()->CurrentCount(), 3);
    EXPECT_FLOAT_EQ(Final(camp.Runtime(), UnitStatType::DAMAGE), 13);
    // A buff to the neighbour's squad, no placement.
    wall.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 1);
    EXPECT_FLOAT_EQ(Final(camp.Runtime(), UnitStatType::DAMAGE), 14);
    // The amount is now 3 + 1 - 1.1 = 2.9, and the unfinished unit is dropped, so the count is 2.
    // Rounding to the nearest would give 3.
    wall.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, -1.1f);
    EXPECT_EQ(camp.Runtime().AdjacentUnitsCountBonusTracker()->CurrentCount(), 2);
    board.Remove({2, 3});
    EXPECT_FLOAT_EQ(Final(camp.Runtime(), UnitStatType::DAMAGE), 10);
}

TEST(UniqueBonusTrackers, ARestoredTrackerAppliesNothingUntilItRestoresItsCount) {
    BonusBoard board(ContentFiles{SquadCard("b.wall"), BonusCard("b.camp", "ADJACENT_UNITS", TenPercentAtk)});
    // The saved run: a camp next to a wall of 4 units, its ATK carrying +40%.
    BaseBuilding& camp = board.Place("b.camp", {2, 2}, true);
    BaseBuilding& wall = board.Place("b.wall", {2, 3}, true);
    camp.Runtime().SharedUnit()->UnitStats().RestoreState({{50, 10}}, {{50, 0.4f}}, {});
    wall.Runtime().SharedUnit()->UnitStats().RestoreState({{100, 4}, {50, 10}}, {}, {});
    EXPECT_FLOAT_EQ(Final(camp.Runtime(), UnitStatType::DAMAGE), 14);
    // Both squads have their saved stats by now, so the camp finds 4 units. It only takes over the
    // count: applying 4 steps on top of the saved ones would give 10 x 1.8 = 18 instead of 14.
    camp.Runtime().RestoreNeighborBonuses();
    wall.Runtime().RestoreNeighborBonuses();
    EXPECT_EQ(camp.Runtime().AdjacentUnitsCountBonusTracker()->CurrentCount(), 4);
    EXPECT_FLOAT_EQ(Final(camp.Runtime(), UnitStatType::DAMAGE), 14);
    // From now on it moves by the difference.
    wall.Runtime().SharedUnit()->UnitStats().ChangeStatAdditive(UnitStatType::UNITS_AMOUNT, 1);
    // The fifth unit adds one step to the restored four: 10 x 1.5 = 15. Without the restored count
    // the difference would be worked out from the wrong start.
    EXPECT_FLOAT_EQ(Final(camp.Runtime(), UnitStatType::DAMAGE), 15);
}

}  // namespace
}  // namespace quorvane::test
