/*
 * Binds the opponent's slot views to a fresh grid and checks that position, slot and tile agree
 * for the whole board, before and after a slot is expanded.
 */
#include "ui/arena/enemy_board_views.h"

#include "battle/arena/enemy_building_slot_view.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

TEST(EnemyBoardViews, EverySlotHasAViewThatShowsItsTileWhileTheSlotIsOpenWithTheRowsFacingThePlayer) {
    Scene scene("Arena");
    const BoardViewLayout layout{{0, 0, 6}, {2.0f, 1.71f}};
    EnemyBuildingSlotGridView& gridView = BuildEnemyBoardSlotViews(scene.CreateNode("World"), layout);
    BuildingSlotGrid grid;
    gridView.Initialize(grid);

    ASSERT_EQ(gridView.SlotViews().size(), 25u);
    for (const EnemyBuildingSlotView* view : gridView.SlotViews()) {
        const GridPosition p = view->Position();
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(view->Slot(), &grid.GetSlot(p));
        // At the start the inner slots are the open ones, so just their tiles are visible.
        EXPECT_EQ(view->GetNode().Find("SlotVisuals")->IsActiveSelf(), BuildingSlotGrid::IsInnerSlot(p));
    }
    // Row 0 stands farthest up the screen, away from the player's board below.
    EXPECT_GT(EnemySlotWorldPosition(layout, {2, 0}).z, EnemySlotWorldPosition(layout, {2, 4}).z);
    // Slot (2, 2) is the middle of the 5 by 5 board and lies on the layout's centre, whose z is 6.
    EXPECT_FLOAT_EQ(EnemySlotWorldPosition(layout, {2, 2}).z, 6);

    // The slot is expanded after Initialize(), so the view has to follow the grid without being
    // bound again. The views are ordered by x and then y, which puts slot (0, 2) at index 0 * 5 +
    // 2 = 2.
    grid.ExpandSlot({0, 2});
    EXPECT_TRUE(gridView.SlotViews()[2]->GetNode().Find("SlotVisuals")->IsActiveSelf());
    // The plate is in the opponent's colour, not the player's green.
    const auto* plate = gridView.GetNode().Find("Plate")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(plate->Tint(), Color::Hex(ENEMY_BOARD_PLATE_COLOR));
}

}  // namespace
}  // namespace quorvane::test
