/*
 * Checks how items from the run inventory open the locked ring around the board's 3 by 3 middle.
 * The expand system reads its item from the config, counts and spends it in the inventory, and
 * marks or opens slots on the grid. The mode needs an item to start and ends with the last one.
 */
#include "battle/board/board_fixture.h"
#include "battle/board/grid_expand_config.h"
#include "battle/board/grid_expand_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "defs/items/gameplay_inventory_collection.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using S = BuildingSlotState;

class GridExpand : public Board {
  protected:
    GridExpand()
        : Board({
              {"items/expand.json", R"({"guid": "expand"})"},
              {"items/coin.json", R"({"guid": "coin"})"},
              {"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["coin", "expand"]})"},
              {"grid_expand_configs/config.json", R"({"guid": "config", "expandItemData": "expand"})"},
          }),
          inventory(defs.Get<GameplayInventoryCollection>("run")),
          expand(defs.Get<GridExpandConfig>("config"), inventory, grid) {}

    // Declared before the expand system, which is built from it.
    GameplayInventorySystem inventory;
    GridExpandSystem expand;
};

TEST_F(GridExpand, EachOpeningSpendsAnItemAndTheLastEndsTheMode) {
    int changes = 0;
    Connection connection = expand.OnExpandModeChanged.Connect([&] { ++changes; });
    // With no item held the request is ignored: the mode stays off, no change is announced and the
    // ring stays locked.
    expand.ActivateExpandMode();
    EXPECT_FALSE(expand.IsExpandModeActive());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(grid.GetSlot({0, 1}).State(), S::LOCKED);

    inventory.AddAmount("expand", 2);
    expand.ActivateExpandMode();
    EXPECT_TRUE(expand.IsExpandModeActive());
    EXPECT_EQ(grid.GetSlot({0, 1}).State(), S::LOCKED_EXPAND);
    expand.ExpandSlot({0, 1});
    EXPECT_EQ(expand.GetCurrentExpandItemCount(), 1);
    EXPECT_TRUE(expand.IsExpandModeActive());
    // The corner can be opened now that (0, 1) beside it is open.
    EXPECT_EQ(grid.GetSlot({0, 0}).State(), S::LOCKED_EXPAND);

    expand.ExpandSlot({0, 0});
    EXPECT_EQ(expand.GetCurrentExpandItemCount(), 0);
    EXPECT_FALSE(expand.IsExpandModeActive());
    // One change for entering the mode and one for leaving it; the first opening, which left an
    // item over, announced none.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(grid.GetSlot({1, 0}).State(), S::LOCKED);
    // The ring has 16 slots and two were opened.
    EXPECT_EQ(grid.LockedSlotsCount(), 14);

    // Without an item nothing opens.
    expand.ExpandSlot({1, 0});
    EXPECT_EQ(grid.GetSlot({1, 0}).State(), S::LOCKED);
}

TEST_F(GridExpand, ItemsAreWelcomeWhileSlotsAreLeftForThem) {
    // Coins share the inventory but do not count against the slots.
    inventory.AddAmount("coin", 40);
    EXPECT_TRUE(expand.CanReceiveMoreExpandItems());
    inventory.AddAmount("expand", 15);
    EXPECT_TRUE(expand.CanReceiveMoreExpandItems());
    // The sixteenth item matches the 16 locked slots, so a further one would have nothing to open.
    inventory.AddAmount("expand", 1);
    EXPECT_FALSE(expand.CanReceiveMoreExpandItems());
    // Opening slots without spending items leaves fewer locked slots than the 16 items held, so
    // the answer must stay false and not depend on the two numbers being equal.
    grid.UnlockLockedNeighbors({1, 1});
    EXPECT_FALSE(expand.CanReceiveMoreExpandItems());
}

}  // namespace
}  // namespace quorvane::test
