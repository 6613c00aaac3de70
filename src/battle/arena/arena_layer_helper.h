#pragma once
// In the arena both boards field units, so a unit's or a building's side is the physics layer of its
// object tree ("PlayerUnit" or "EnemyUnit"), set when it is made.

#include "defs/units/unit_types.h"

#include <string_view>

namespace quorvane {

class Node;
class PhysicsLayers;

class ArenaLayerHelper {
  public:
    static constexpr std::string_view PLAYER_LAYER = "PlayerUnit";
    static constexpr std::string_view ENEMY_LAYER = "EnemyUnit";

    // Puts every collider of the tree on the side's layer; a layer setup without it changes nothing.
    static void SetUnitLayer(Node& root, const PhysicsLayers& layers, UnitType side);
    // The object's colliders first, then each child's tree in turn.
    static void SetLayerRecursive(Node& root, int layer);
    // The side a layer stands for: "EnemyUnit" is the opponent's, any other the player's.
    static UnitType GetSideFromLayer(const PhysicsLayers& layers, int layer);
};

}  // namespace quorvane
