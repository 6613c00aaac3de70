#pragma once
// Tells the arena's two sides apart at a glance: a ring on the ground under every unit and building,
// blue under the player's and red under the opponent's, the colours of the header's castle bars.

#include "defs/units/unit_types.h"

#include <glm/vec2.hpp>

namespace quorvane {

class Node;

struct ArenaSideMarks {
    static constexpr const char* NODE_NAME = "SideRing";
    static constexpr const char* SPRITE = "fx/side-ring";
    // Adds the ring under the root once; a second call recolours it.
    static void Mark(Node& root, UnitType side, glm::vec2 size);
};

}  // namespace quorvane
