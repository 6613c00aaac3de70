#pragma once
// The player's board in the world: a grass plate under the 25 slots, a slot view on each, and the
// positions the views stand at. The board lies on the ground plane, y up the grid is +z up the screen.

#include "battle/board/grid_position.h"
#include "engine/widgets/world_anchor.h"
#include "ui/board/building_slot_view.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

class Node;
class SpriteRenderer;

// How much of its cell a slot's tile covers, and how far a building stands into its tile.
inline constexpr float BOARD_TILE_SHARE = 0.94f;
inline constexpr float BOARD_ART_LIFT = 0.5f;

// A piece of a slot's art: a sprite of that size on the ground plane, lifted into the tile, in that order.
SpriteRenderer& AddSlotSprite(Node& parent, const char* name, const std::string& sprite, glm::vec2 size,
                              int order);

struct BoardViewLayout {
    // The world position of the middle slot.
    glm::vec3 center{0.0f};
    // From one slot's middle to the next, along x and z; the tiles keep their art's 164 by 140.
    glm::vec2 cellSize{2.0f, 1.71f};
};

// The middle of the slot's tile; its view, and the building on it, stand a little lower on the tile.
glm::vec3 SlotWorldPosition(const BoardViewLayout& layout, GridPosition position);

// Every slot's view, in the board's scan order, under a new node "Board" of the parent. Colliders go on
// the layer; the conversion lets scripts and tests find each slot on screen.
std::vector<BuildingSlotView*> BuildBoardSlotViews(Node& parent, const BoardViewLayout& layout,
                                                   const BuildingSlotView::Board& board, int colliderLayer,
                                                   WorldAnchor::WorldToWindow toWindow);

}  // namespace quorvane
