/*
 * These tests pin down the slot states of the five by five board as it is expanded, restored,
 * previewed and put into placement mode. Most of them drive the grid and compare a drawing of the
 * whole board, so a change to a slot that should have been left alone shows up too. Modes and
 * previews only mark slots for a while, whereas expanding and unlocking open them for good, and
 * the tests mix the two to check that ending a mode undoes just the marks.
 */
#include "battle/board/building_slot_grid.h"
#include "battle/board/board_definitions.h"
#include "defs/upgrades/building_upgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

using S = BuildingSlotState;

// The grid drawn as five rows of letters, y from 4 at the top down to 0, x from left to right:
// '.' DEFAULT, 'd' DISABLED, 'p' PLACEMENT_AVAILABLE, 'u' UPGRADE_AVAILABLE, 'h' NEIGHBOR_HIGHLIGHTED,
// '#' LOCKED, 'e' LOCKED_EXPAND.
std::string Draw(const BuildingSlotGrid& grid) {
    std::string picture;
    // The top row is written first: in the string, (0, 1) is the first letter of the fourth row.
    // The state's numeric value indexes the letters, so the enum order and the letter string must
    // change together.
    for (int y = 4; y >= 0; --y) {
        for (int x = 0; x < 5; ++x)
            picture += ".dpuh#e"[static_cast<int>(grid.GetSlot({x, y}).State())];
        // No newline follows the last row, so the expected strings end without one.
        picture += y > 0 ? "\n" : "";
    }
    return picture;
}

TEST(SlotGrid, ANewGridHasItsInnerSquareOpen) {
    BuildingSlotGrid grid;
    EXPECT_EQ(Draw(grid), "#####\n#...#\n#...#\n#...#\n#####");
    // 25 slots less the open 3 by 3 square.
    EXPECT_EQ(grid.LockedSlotsCount(), 16);
    EXPECT_TRUE(grid.HasEmptySlots());
    EXPECT_EQ(grid.GetSlot({3, 1}).Position(), (GridPosition{3, 1}));
    // Two of the four neighbours lie on the locked ring and do not count as empty.
    EXPECT_EQ(grid.GetSlot({1, 1}).EmptyNeighborCount(), 2);
    EXPECT_EQ(grid.GetSlot({2, 2}).EmptyNeighborCount(), 4);
}

TEST(SlotGrid, NeighboursComeUpDownLeftRight) {
    BuildingSlotGrid grid;
    // Positions off the board are left out and the rest keep their order, so an index has a fixed
    // direction only for slots that have all four neighbours.
    EXPECT_EQ(grid.GetNeighborPositions({0, 0}), (std::vector<GridPosition>{{0, 1}, {1, 0}}));
    EXPECT_EQ(grid.GetNeighborPositions({2, 2}), (std::vector<GridPosition>{{2, 3}, {2, 1}, {1, 2}, {3, 2}}));
    EXPECT_EQ(grid.GetNeighborPositions({4, 2}), (std::vector<GridPosition>{{4, 3}, {4, 1}, {3, 2}}));
    ASSERT_EQ(grid.GetSlot({2, 2}).Neighbors().size(), 4u);
    EXPECT_EQ(grid.GetSlot({2, 2}).Neighbors()[2], &grid.GetSlot({1, 2}));
}

TEST(SlotGrid, ExpandModeOffersTheRingSlotsNextToOpenOnes) {
    BuildingSlotGrid grid;
    grid.ActivateExpandMode();
    // The corners stay shut because both their neighbours are ring slots.
    EXPECT_EQ(Draw(grid), "#eee#\ne...e\ne...e\ne...e\n#eee#");

    // Opened from expand mode, a slot makes the corner it reaches openable too.
    int emptyFlagChanges = 0;
    Connection connection = grid.OnHasEmptySlotsChanged.Connect([&](bool) { ++emptyFlagChanges; });
    grid.ExpandSlot({0, 1});
    EXPECT_EQ(grid.GetSlot({0, 1}).State(), S::DEFAULT);
    EXPECT_EQ(grid.GetSlot({0, 0}).State(), S::LOCKED_EXPAND);
    // LOCKED_EXPAND still counts as locked, so only the opened slot leaves the count.
    EXPECT_EQ(grid.LockedSlotsCount(), 15);
    EXPECT_EQ(grid.GetSlot({1, 1}).EmptyNeighborCount(), 3);
    // The board had empty slots before and still has them; the signal reports a change of the
    // flag, not of the number.
    EXPECT_EQ(emptyFlagChanges, 0);

    // The marks go back to LOCKED while (0, 1) stays open.
    grid.DeactivateExpandMode();
    EXPECT_EQ(Draw(grid), "#####\n#...#\n#...#\n....#\n#####");
}

TEST(SlotGrid, ASlotOpenedWhileLockedLeavesItsNeighboursLocked) {
    BuildingSlotGrid grid;
    grid.ExpandSlot({0, 1});
    // Outside expand mode the corner is not marked, though it now borders an open slot.
    EXPECT_EQ(grid.GetSlot({0, 0}).State(), S::LOCKED);
    EXPECT_EQ(grid.GetExpandedSlots(), (std::vector<GridPosition>{{0, 1}}));

    // The destroy-expand card opens every locked neighbour at once.
    grid.UnlockLockedNeighbors({1, 1});
    // (0, 1) was open already, so only (1, 0) is new and the count falls from 15 to 14.
    EXPECT_EQ(Draw(grid), "#####\n#...#\n#...#\n....#\n#.###");
    EXPECT_EQ(grid.LockedSlotsCount(), 14);
    EXPECT_EQ(grid.GetExpandedSlots(), (std::vector<GridPosition>{{0, 1}, {1, 0}}));
}

TEST(SlotGrid, ARestoreOpensOnlyRingSlotsOnTheBoard) {
    BuildingSlotGrid grid;
    // (2, 2) is open from the start and two positions are off the board, so three entries are
    // ignored. The corner (4, 4) opens although none of its neighbours is open.
    grid.RestoreExpandedSlots({{2, 2}, {5, 0}, {-1, 3}, {4, 4}, {0, 2}});
    EXPECT_EQ(Draw(grid), "####.\n#...#\n....#\n#...#\n#####");
    EXPECT_EQ(grid.LockedSlotsCount(), 14);
    // Listed in grid order, not in the order they were restored.
    EXPECT_EQ(grid.GetExpandedSlots(), (std::vector<GridPosition>{{0, 2}, {4, 4}}));
}

TEST(SlotGrid, APreviewBelongsToTheSlotThatMadeIt) {
    BuildingSlotGrid grid;
    grid.HighlightLockedNeighbors({1, 1});
    EXPECT_EQ(grid.GetSlot({1, 0}).State(), S::LOCKED_EXPAND);
    EXPECT_EQ(grid.GetSlot({0, 1}).State(), S::LOCKED_EXPAND);

    // Clearing from a slot that did not make the preview leaves it shown.
    grid.ClearNeighborHighlights({2, 2});
    EXPECT_EQ(grid.GetSlot({1, 0}).State(), S::LOCKED_EXPAND);
    grid.ClearNeighborHighlights({1, 1});
    EXPECT_EQ(Draw(grid), "#####\n#...#\n#...#\n#...#\n#####");
    EXPECT_EQ(grid.LockedSlotsCount(), 16);
}

class SlotGridWithCards : public ::testing::Test {
  protected:
    // One card of each kind needed: one that builds, one that needs a building to act on, and one
    // whose preview marks the ring.
    SlotGridWithCards()
        : defs(BoardCardFiles("tower", "TowerBuildingData") + BoardCardFiles("boost", "BuffBuildingData") +
               BoardCardFiles("demolish", "DestroyExpandBuildingData")) {}
    void SetUp() override { ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors()); }
    const AddBuildingUpgrade& Card(const std::string& guid) const {
        return defs.Get<AddBuildingUpgrade>("card." + guid);
    }

    BoardDefinitions defs;
    BuildingSlotGrid grid;
};

TEST_F(SlotGridWithCards, PlacementModeShowsWhereTheCardCanBePlayed) {
    grid.ExpandSlot({0, 2});
    grid.ActivatePlacementMode(Card("tower"));
    // The expanded slot is offered like the inner ones, and the locked ring is untouched.
    EXPECT_EQ(Draw(grid), "#####\n#ppp#\npppp#\n#ppp#\n#####");
    EXPECT_TRUE(grid.HasValidPlacement(Card("tower")));
    // Asking about another card changes nothing.
    EXPECT_FALSE(grid.HasValidPlacement(Card("boost")));
    EXPECT_EQ(grid.GetSlot({2, 2}).State(), S::PLACEMENT_AVAILABLE);

    grid.ActivatePlacementMode(Card("boost"));
    // There is no building to boost, so each open slot is disabled. The new card replaces the
    // tower's marks without the mode being ended first.
    EXPECT_EQ(Draw(grid), "#####\n#ddd#\ndddd#\n#ddd#\n#####");
    grid.DeactivatePlacementMode();
    EXPECT_EQ(Draw(grid), "#####\n#...#\n....#\n#...#\n#####");
}

TEST_F(SlotGridWithCards, ADestroyExpandPreviewDroppedByTheSelectionPutsItsSlotsBack) {
    grid.ActivatePlacementMode(Card("demolish"));
    grid.HighlightLockedNeighbors({1, 1});
    ASSERT_EQ(grid.GetSlot({0, 1}).State(), S::LOCKED_EXPAND);

    // The card is put down while the preview is still shown: the ring stays shut.
    grid.DeactivatePlacementMode();
    EXPECT_EQ(Draw(grid), "#####\n#...#\n#...#\n#...#\n#####");
    // A previewed slot was only marked, so it must not be listed as expanded, or a saved list
    // would open it later.
    EXPECT_EQ(grid.GetExpandedSlots(), std::vector<GridPosition>{});

    // Another card picked up while the preview is shown.
    grid.ActivatePlacementMode(Card("demolish"));
    grid.HighlightLockedNeighbors({3, 3});
    grid.ActivatePlacementMode(Card("tower"));
    // Picking up the tower drops the old preview before the new marks are shown, so no
    // LOCKED_EXPAND remains beside (3, 3).
    EXPECT_EQ(Draw(grid), "#####\n#ppp#\n#ppp#\n#ppp#\n#####");
    // A later exit from the slot that made the preview finds nothing to put back.
    grid.ClearNeighborHighlights({3, 3});
    EXPECT_EQ(grid.GetSlot({3, 4}).State(), S::LOCKED);
}

TEST_F(SlotGridWithCards, SlotsOpenedUnderAPreviewStayOpen) {
    grid.ActivatePlacementMode(Card("demolish"));
    grid.HighlightLockedNeighbors({1, 1});
    grid.UnlockLockedNeighbors({1, 1});
    // Both slots were marked by the preview before they were opened. Dropping the preview must not
    // put them back to LOCKED, or the card's effect would be lost as soon as it is put down.
    grid.DeactivatePlacementMode();
    EXPECT_EQ(Draw(grid), "#####\n#...#\n#...#\n....#\n#.###");
    EXPECT_EQ(grid.LockedSlotsCount(), 14);
}

}  // namespace
}  // namespace quorvane::test
