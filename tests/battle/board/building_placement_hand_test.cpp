/*
 * These tests deal, select, remove and restore pending building cards and watch what the hand
 * announces. A card is a shared pointer, so identity, not guid, tells two copies apart. The status
 * tracker is built on a hand and follows its selection, joined with the slot reported to it by
 * enter and exit calls. Most tests connect a listener after the setup steps, so that only the
 * steps under test are heard.
 */
#include "battle/board/building_placement_hand.h"
#include "battle/board/board_definitions.h"
#include "battle/board/building_placement_state_tracker.h"
#include "battle/board/building_slot.h"
#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "defs/upgrades/building_upgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// The collection holds a reward between the two building cards, so a restore meets an entry that
// exists but cannot go into the hand.
class Hand : public ::testing::Test {
  protected:
    Hand()
        : defs(BoardCardFiles("tower", "TowerBuildingData") + BoardCardFiles("wall", "TowerBuildingData") +
               ContentFiles{
                   {"upgrades/coins.json", R"({"guid": "coins", "$type": "RewardUpgrade"})"},
                   {"upgrade_collections/run.json",
                    R"({"guid": "run", "collection": ["card.tower", "coins", "card.wall"]})"},
               }) {}
    // A fatal failure here keeps the test body from running against definitions that did not load.
    void SetUp() override { ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors()); }
    // Takes the whole guid, with its "card." prefix.
    const AddBuildingUpgrade& Card(std::string_view guid) const { return defs.Get<AddBuildingUpgrade>(guid); }

    BoardDefinitions defs;
    BuildingPlacementHand hand;
};

TEST_F(Hand, TheSameCardDealtTwiceIsTwoCards) {
    std::vector<const BuildingUpgradeRuntime*> added;
    Connection connection =
        hand.OnBuildingAdded.Connect([&](const BuildingCard& card) { added.push_back(card.get()); });
    const BuildingCard first = hand.AddPendingBuilding(Card("card.tower"));
    hand.AddPendingBuilding(Card("card.wall"));
    const BuildingCard second = hand.AddPendingBuilding(Card("card.tower"));

    // Both come from the same upgrade data, so only separate runtime objects make the pointers
    // differ.
    EXPECT_NE(first, second);
    // The wall's pointer was not kept, so the middle entry is compared with itself; the line
    // settles the count of three and the two towers.
    EXPECT_EQ(added, (std::vector<const BuildingUpgradeRuntime*>{first.get(), added[1], second.get()}));
    EXPECT_EQ(hand.GetPendingBuildingGuids(),
              (std::vector<std::string>{"card.tower", "card.wall", "card.tower"}));

    // Removal goes by pointer: the later tower stays behind the wall although it has the same guid
    // as the removed one.
    hand.RemovePendingBuilding(first);
    EXPECT_EQ(hand.PendingBuildingsCount(), 2);
    EXPECT_EQ(hand.GetPendingBuildings().back(), second);
    EXPECT_EQ(hand.GetPendingBuildingGuids(), (std::vector<std::string>{"card.wall", "card.tower"}));
}

TEST_F(Hand, RemovingThePickedUpCardPutsItDownFirst) {
    const BuildingCard card = hand.AddPendingBuilding(Card("card.tower"));
    BuildingPlacementStateTracker tracker(hand);
    hand.SelectUpgrade(card);
    ASSERT_EQ(tracker.CurrentStatus(), BuildingInfoStatus::PLACEMENT);

    // Connected after the selection, so the list starts empty and holds only what the removal
    // causes.
    std::vector<std::string> heard;
    Connections connections;
    connections += hand.OnSelectedBuildingChanged.Connect([&] { heard.push_back("selection"); });
    connections += hand.OnBuildingRemoved.Connect(
        [&](const BuildingCard& removed) { heard.push_back(removed == card ? "removed" : "other"); });
    hand.RemovePendingBuilding(card);

    // The selection is cleared before the removal is announced, so a removal listener does not
    // find the removed card still selected.
    EXPECT_EQ(heard, (std::vector<std::string>{"selection", "removed"}));
    EXPECT_EQ(hand.SelectedBuilding(), nullptr);
    EXPECT_EQ(hand.PendingBuildingsCount(), 0);
    // The tracker was told nothing directly; it returns to NONE through the hand.
    EXPECT_EQ(tracker.CurrentStatus(), BuildingInfoStatus::NONE);
}

TEST_F(Hand, SelectionIsAnnouncedOnlyWhenItChanges) {
    const BuildingCard card = hand.AddPendingBuilding(Card("card.tower"));
    int changes = 0;
    Connection connection = hand.OnSelectedBuildingChanged.Connect([&] { ++changes; });
    hand.DeselectBuilding();
    hand.SelectUpgrade(card);
    hand.SelectUpgrade(card);
    hand.SelectUpgrade(nullptr);
    hand.DeselectBuilding();
    // Nothing was selected, so the first deselect is silent; selecting makes 1, selecting again
    // stays at 1, selecting null makes 2, and the last deselect finds nothing to clear.
    EXPECT_EQ(changes, 2);

    // Removing a card the hand does not hold changes nothing but is still announced.
    int removals = 0;
    Connection removed = hand.OnBuildingRemoved.Connect([&](const BuildingCard&) { ++removals; });
    hand.RemovePendingBuilding(std::make_shared<BuildingUpgradeRuntime>(Card("card.wall")));
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(hand.PendingBuildingsCount(), 1);
}

TEST_F(Hand, TheStatusFollowsTheSlotUnderTheCard) {
    const BuildingCard card = hand.AddPendingBuilding(Card("card.tower"));
    BuildingPlacementStateTracker tracker(hand);
    std::vector<BuildingInfoStatus> heard;
    Connection connection =
        tracker.OnPlacementStateChanged.Connect([&](BuildingInfoStatus status) { heard.push_back(status); });
    // The slots belong to no grid, so their states are set by hand.
    BuildingSlot empty({1, 1});
    BuildingSlot upgradable({2, 2});
    empty.SetState(BuildingSlotState::PLACEMENT_AVAILABLE);
    upgradable.SetState(BuildingSlotState::UPGRADE_AVAILABLE);

    tracker.NotifySlotEntered(upgradable);  // nothing picked up yet
    hand.SelectUpgrade(card);
    EXPECT_EQ(tracker.CurrentSlot(), nullptr);
    tracker.NotifySlotEntered(empty);
    tracker.NotifySlotEntered(upgradable);
    EXPECT_EQ(tracker.CurrentSlot(), &upgradable);
    // The slot left is not the current one, yet the exit clears the current slot and the status
    // falls back to PLACEMENT.
    tracker.NotifySlotExited(empty);

    using S = BuildingInfoStatus;
    // Entering the empty slot is not heard because the status is already PLACEMENT from the
    // selection.
    EXPECT_EQ(heard, (std::vector<S>{S::PLACEMENT, S::UPGRADE, S::PLACEMENT}));
    EXPECT_EQ(tracker.CurrentSlot(), nullptr);
}

TEST_F(Hand, ARestoredHandHoldsTheBuildingCardsOfItsGuids) {
    const auto& collection = defs.Get<GameplayUpgradeCollection>("run");
    int added = 0;
    Connection connection = hand.OnBuildingAdded.Connect([&](const BuildingCard&) { ++added; });
    // The unknown guid and the reward are skipped without stopping the rest; the order is kept and
    // the repeated tower becomes a second card.
    hand.RestorePendingBuildings({"card.tower", "gone", "coins", "card.wall", "card.tower"}, collection);

    EXPECT_EQ(hand.GetPendingBuildingGuids(),
              (std::vector<std::string>{"card.tower", "card.wall", "card.tower"}));
    EXPECT_EQ(added, 3);
    EXPECT_EQ(hand.SelectedBuilding(), nullptr);
}

}  // namespace
}  // namespace quorvane::test
