#pragma once
// Tells the arena's two sides apart at a glance, by shape as well as by colour: a smooth blue ring with
// studs under every unit and building of the player's, a red toothed ring under the opponent's; a blue
// hanging banner beside the player's buildings and a red pennant beside the opponent's; the opponent's
// buildings, castle and units in red where the player's wear blue. The marks are the pictures of a
// side swapper added to the object once; the factories then set it to the object's side.

#include "defs/units/unit_types.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Node;
class UnitTypeSpriteSwapper;

struct ArenaSideMarks {
    static constexpr const char* RING_NODE_NAME = "SideRing";
    static constexpr const char* PENNANT_NODE_NAME = "SidePennant";
    static constexpr const char* PLAYER_RING = "fx/side-ring-player";
    static constexpr const char* ENEMY_RING = "fx/side-ring-enemy";
    static constexpr const char* PLAYER_PENNANT = "fx/side-pennant-player";
    static constexpr const char* ENEMY_PENNANT = "fx/side-pennant-enemy";
    // The cloth the opponent's units wear.
    static constexpr const char* ENEMY_CLOTH = "#f0484f";

    // A building's swapper: the ring, the pennant, and each of its pictures with its blues turned red for
    // the opponent (the card's picture is shown by then). Made once; a second call returns the first.
    static UnitTypeSpriteSwapper& AddBuildingMarks(Node& root, glm::vec2 ringSize);
    // A unit's swapper: the ring, and the rigged body's cloth red on the opponent's side.
    static UnitTypeSpriteSwapper& AddUnitMarks(Node& root, glm::vec2 ringSize);
    // A castle's: its pictures with their blues turned red for the opponent.
    static UnitTypeSpriteSwapper& AddCastleMarks(Node& root);

    // The picture in the opponent's colours: the player's blue ramp swapped for the red one.
    static std::string EnemyVariant(const std::string& sprite);
};

}  // namespace quorvane
