#pragma once
// The physics layers of the two sides. Every unit sits on its side's layer, and an ability object takes
// its owner's, so queries on the enemy mask and trigger contacts reach only the other side.

#include "defs/units/unit_types.h"
#include "engine/physics/layers.h"

#include <string_view>

namespace quorvane {

class PhysicsLayers;

class TargetLayerService {
  public:
    static constexpr std::string_view PlayerUnitLayer = "PlayerUnit";
    static constexpr std::string_view EnemyUnitLayer = "EnemyUnit";
    // The board's slot views, which the finger's ray picks.
    static constexpr std::string_view BoardSlotLayer = "Buildings";

    // The layers a battle scene's physics needs, with the contacts of one side's objects with its own
    // units switched off, and the board's slot layer last.
    static PhysicsLayers BattleLayers();

    static LayerMask GetEnemyLayerMask(const PhysicsLayers& layers, UnitType side);
    static LayerMask GetAllyLayerMask(const PhysicsLayers& layers, UnitType side);
    static int GetSideLayer(const PhysicsLayers& layers, UnitType side);
};

}  // namespace quorvane
