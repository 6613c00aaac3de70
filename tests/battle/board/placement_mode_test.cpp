/*
 * Checks the state that grid slots take while a card is selected, previewed or put away. Picking a
 * card or activating placement mode makes the grid judge its slots against that card, and the
 * tests read the states back. Neighbour highlights lie over those states and have to give them
 * back. A separate tracker turns the slot under the pointer into the status shown for the card.
 */
#include "battle/board/board_fixture.h"
#include "battle/board/building_placement_state_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane::test {
namespace {

using S = BuildingSlotState;

class PlacementMode : public Board {
  protected:
    // The tower has two levels and the wall one. The wall is also what the reforge card turns a
    // building into.
    PlacementMode()
        : Board(BoardCardFiles("tower", "TowerBuildingData", R"("level2LevelUp": {})") +
                BoardCardFiles("wall", "TowerBuildingData") +
                BoardCardFiles("demolish", "DestroyExpandBuildingData") +
                BoardCardFiles("lift", "LevelUpBuildingData", R"("targetType": "TOWERS_ONLY")") +
                BoardCardFiles("salvage", "DeconstructBuildingData") +
                BoardCardFiles("reforge", "ReforgeBuildingData",
                               R"("targetType": "TOWERS_ONLY", "replacementBuildingData": "wall")")) {}
};

TEST_F(PlacementMode, ABuildingCardIsPlacedOnEmptySlotsAndMergedBelowTheTopLevel) {
    Stand("tower", {1, 1});
    Stand("tower", {2, 2}, 1);
    Stand("wall", {3, 3});
    Pick("tower");
    // Same card and below its top level, so it can be merged; the tower at (2, 2) is already at
    // level index 1, its last.
    EXPECT_EQ(grid.GetSlot({1, 1}).State(), S::UPGRADE_AVAILABLE);
    EXPECT_EQ(grid.GetSlot({2, 2}).State(), S::DISABLED);
    EXPECT_EQ(grid.GetSlot({3, 3}).State(), S::DISABLED);
    EXPECT_EQ(grid.GetSlot({1, 2}).State(), S::PLACEMENT_AVAILABLE);
    EXPECT_EQ(grid.GetSlot({0, 0}).State(), S::LOCKED);

    hand.DeselectBuilding();
    grid.DeactivatePlacementMode();
    // Outside placement mode a slot with a building rests in DISABLED, and an empty open one in
    // DEFAULT.
    EXPECT_EQ(grid.GetSlot({1, 1}).State(), S::DISABLED);
    EXPECT_EQ(grid.GetSlot({1, 2}).State(), S::DEFAULT);
}

TEST_F(PlacementMode, ActionCardsActOnlyOnTheBuildingsTheyAccept) {
    Stand("tower", {1, 1});
    Stand("tower", {2, 2}, 1);
    Stand("wall", {3, 3});
    // The expected states below follow this order: low tower, top tower, wall, empty slot.
    const std::vector<GridPosition> places{{1, 1}, {2, 2}, {3, 3}, {1, 2}};
    struct Case {
        const char* card;
        std::vector<S> states;
    };
    // The wall is a tower card too, so TOWERS_ONLY does not rule it out; the level does for the
    // lift, and being the replacement does for the reforge. The top tower can still be reforged,
    // since that needs no free level.
    for (const Case& c : std::vector<Case>{
             {"demolish", {S::UPGRADE_AVAILABLE, S::UPGRADE_AVAILABLE, S::UPGRADE_AVAILABLE, S::DISABLED}},
             // The wall has no level to rise to, the tower at (2, 2) is at its top.
             {"lift", {S::UPGRADE_AVAILABLE, S::DISABLED, S::DISABLED, S::DISABLED}},
             {"salvage", {S::UPGRADE_AVAILABLE, S::UPGRADE_AVAILABLE, S::UPGRADE_AVAILABLE, S::DISABLED}},
             // Never a building that already is the replacement.
             {"reforge", {S::UPGRADE_AVAILABLE, S::UPGRADE_AVAILABLE, S::DISABLED, S::DISABLED}},
         }) {
        // Activated again for the next card without leaving the mode, so states from the card
        // before must not linger.
        grid.ActivatePlacementMode(Card(c.card));
        std::vector<S> states;
        for (GridPosition position : places)
            states.push_back(grid.GetSlot(position).State());
        EXPECT_EQ(states, c.states) << c.card;
    }
}

TEST_F(PlacementMode, FillingTheOpenSlotsAnnouncesAFullBoardOnce) {
    std::vector<bool> heard;
    Connection connection = grid.OnHasEmptySlotsChanged.Connect([&](bool value) { heard.push_back(value); });
    grid.ActivateExpandMode();  // openable ring slots are not empty
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            Stand("wall", {x, y});
    // Nine buildings are placed but one change is heard, when the ninth takes the last empty slot.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(grid.HasEmptySlots());
    EXPECT_EQ(grid.GetSlot({2, 2}).EmptyNeighborCount(), 0);

    grid.GetSlot({2, 2}).ClearBuilding();
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(grid.GetSlot({2, 1}).EmptyNeighborCount(), 1);
}

TEST_F(PlacementMode, APreviewHighlightsEmptyNeighboursAndPutsThemBack) {
    Stand("wall", {2, 3});
    Pick("tower");
    grid.HighlightNeighborsForBuilding({2, 2}, Data("tower"));
    // The wall is not changed by a tower next to it; the open empty slots are shown as reached.
    EXPECT_EQ(grid.GetSlot({2, 3}).State(), S::DISABLED);
    EXPECT_EQ(grid.GetSlot({2, 1}).State(), S::NEIGHBOR_HIGHLIGHTED);
    EXPECT_EQ(grid.GetSlot({1, 2}).State(), S::NEIGHBOR_HIGHLIGHTED);
    EXPECT_EQ(grid.GetSlot({3, 2}).State(), S::NEIGHBOR_HIGHLIGHTED);

    // Slot (2, 1) is also next to (1, 1), but the highlight was raised from (2, 2), so clearing
    // for another centre must leave it alone.
    grid.ClearNeighborHighlights({1, 1});
    EXPECT_EQ(grid.GetSlot({2, 1}).State(), S::NEIGHBOR_HIGHLIGHTED);
    grid.ClearNeighborHighlights({2, 2});
    // The card is still selected, so the slot returns to its placement state and not to DEFAULT.
    EXPECT_EQ(grid.GetSlot({2, 1}).State(), S::PLACEMENT_AVAILABLE);
    EXPECT_EQ(grid.GetSlot({3, 2}).State(), S::PLACEMENT_AVAILABLE);
}

TEST_F(PlacementMode, TheStatusIsUpgradeOverABuildingTheCardActsOn) {
    Stand("tower", {1, 1});
    BuildingPlacementStateTracker tracker(hand);
    Pick("tower");
    tracker.NotifySlotEntered(grid.GetSlot({1, 2}));
    EXPECT_EQ(tracker.CurrentStatus(), BuildingInfoStatus::PLACEMENT);
    // The pointer moves straight on to the tower with no exit from the first slot; the latest slot
    // entered decides.
    tracker.NotifySlotEntered(grid.GetSlot({1, 1}));
    EXPECT_EQ(tracker.CurrentStatus(), BuildingInfoStatus::UPGRADE);
    // The card stays selected, so leaving the building falls back to PLACEMENT.
    tracker.NotifySlotExited(grid.GetSlot({1, 1}));
    EXPECT_EQ(tracker.CurrentStatus(), BuildingInfoStatus::PLACEMENT);
}

}  // namespace
}  // namespace quorvane::test
