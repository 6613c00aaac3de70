/*
 * Lays out the opponent's board in the world and creates its sprites and slot views.
 * EnemySlotWorldPosition turns a grid position into a point, and BuildEnemyBoardSlotViews uses it
 * for each slot, then gives the collected views to one grid view on the board's root.
 */
#include "ui/arena/enemy_board_views.h"

#include "battle/arena/enemy_building_slot_view.h"
#include "battle/board/building_slot_grid.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace quorvane {
// The middle slot falls on the layout's centre, and rows are mirrored on z. With 5 slots a side
// and cells of 1 by 1, (2, 2) gives no offset, (0, 0) gives (-2, 0, 2) and (4, 4) gives (2, 0,
// -2).
glm::vec3 EnemySlotWorldPosition(const BoardViewLayout& layout, GridPosition position) {
    const int middle = BuildingSlotGrid::GRID_SIZE / 2;
    return layout.center + glm::vec3(static_cast<float>(position.x - middle) * layout.cellSize.x, 0.0f,
                                     static_cast<float>(middle - position.y) * layout.cellSize.y);
}

EnemyBuildingSlotGridView& BuildEnemyBoardSlotViews(Node& parent, const BoardViewLayout& layout) {
    Node& root = parent.AddChild("EnemyBoard");
    root.SetLocalPosition(layout.center);
    const float size = static_cast<float>(BuildingSlotGrid::GRID_SIZE);
    // The extra 0.5 leaves a rim of 0.25 on each side of the slots. The orders -12, -11 and -10
    // stack plate, ground and open tile from back to front.
    SpriteRenderer& plate =
        AddSlotSprite(root, "Plate", "ui/panel-paper",
                      {layout.cellSize.x * size + 0.5f, layout.cellSize.y * size + 0.5f}, -12);
    plate.GetNode().SetLocalPosition(glm::vec3(0.0f));
    plate.SetDrawMode(SpriteDrawMode::Sliced);
    plate.SetTint(Color::Hex(ENEMY_BOARD_PLATE_COLOR));

    const glm::vec2 tile = layout.cellSize * BOARD_TILE_SHARE;
    std::vector<EnemyBuildingSlotView*> views;
    // With x outside and y inside, a slot's index is x * 5 + y, so (2, 3) is number 13. Swapping
    // the loops would reorder the views.
    for (int x = 0; x < BuildingSlotGrid::GRID_SIZE; ++x)
        for (int y = 0; y < BuildingSlotGrid::GRID_SIZE; ++y) {
            const GridPosition position{x, y};
            Node& node = root.AddChild("EnemySlot" + std::to_string(x) + std::to_string(y));
            node.SetWorldPosition(EnemySlotWorldPosition(layout, position) - glm::vec3(0, 0, BOARD_ART_LIFT));
            AddSlotSprite(node, "Ground", "ui/slot-locked", tile, -11);
            SpriteRenderer& visuals = AddSlotSprite(node, "SlotVisuals", "ui/slot", tile, -10);
            visuals.SetTint(Color::Hex(ENEMY_BOARD_TILE_COLOR));
            // Only the open tile's node is handed over, so the locked ground stays when that tile
            // is hidden.
            views.push_back(&node.AddComponent<EnemyBuildingSlotView>(position, &visuals.GetNode()));
        }
    return root.AddComponent<EnemyBuildingSlotGridView>(std::move(views));
}

}  // namespace quorvane
