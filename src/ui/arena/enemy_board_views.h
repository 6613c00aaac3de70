#pragma once
// The opponent's board in the world, built like the player's from the same tile art: a plate under the
// 25 slots, tinted in the opponent's colour so that the two boards are told apart at a glance, and on each
// slot the locked ground and the open tile that its EnemyBuildingSlotView shows while the slot is open.
// The opponent faces the player, so its rows run down the screen: its row 0 is the farthest from the
// player's board.

#include "ui/board/board_slot_views.h"

namespace quorvane {

class EnemyBuildingSlotGridView;
class Node;

// The opponent's plate and the tint of its open tiles.
inline constexpr const char* ENEMY_BOARD_PLATE_COLOR = "#d9826b";
inline constexpr const char* ENEMY_BOARD_TILE_COLOR = "#ffd9cc";

// The middle of the opponent's slot's tile.
glm::vec3 EnemySlotWorldPosition(const BoardViewLayout& layout, GridPosition position);

// Every slot's view, in the board's scan order, under a new node "EnemyBoard" of the parent, and the grid
// view over them on that node.
EnemyBuildingSlotGridView& BuildEnemyBoardSlotViews(Node& parent, const BoardViewLayout& layout);

}  // namespace quorvane
