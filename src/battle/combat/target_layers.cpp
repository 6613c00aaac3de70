/*
 * Builds the battle's layer table and answers which layers belong to a side or to its opponent.
 * The masks and the side layer are looked up by name in the table passed in, so it must hold the
 * layers that BattleLayers adds.
 */
#include "battle/combat/target_layers.h"

namespace quorvane {

PhysicsLayers TargetLayerService::BattleLayers() {
    PhysicsLayers layers;
    layers.Add(PlayerUnitLayer);
    layers.Add(EnemyUnitLayer);
    layers.SetContact(PlayerUnitLayer, PlayerUnitLayer, false);
    layers.SetContact(EnemyUnitLayer, EnemyUnitLayer, false);
    // Slots are only picked by rays: nothing that flies or walks touches them.
    layers.Add(BoardSlotLayer);
    // The list includes the slot layer itself, so slots do not touch each other either.
    for (std::string_view other : {PlayerUnitLayer, EnemyUnitLayer, BoardSlotLayer})
        layers.SetContact(BoardSlotLayer, other, false);
    return layers;
}

LayerMask TargetLayerService::GetEnemyLayerMask(const PhysicsLayers& layers, UnitType side) {
    switch (side) {
        case UnitType::ENEMY:
            return layers.Mask(PlayerUnitLayer);
        case UnitType::PLAYER:
            return layers.Mask(EnemyUnitLayer);
    }
    // A side that matches neither case gets the layers of both.
    return layers.Mask({PlayerUnitLayer, EnemyUnitLayer});
}

LayerMask TargetLayerService::GetAllyLayerMask(const PhysicsLayers& layers, UnitType side) {
    switch (side) {
        case UnitType::ENEMY:
            return layers.Mask(EnemyUnitLayer);
        case UnitType::PLAYER:
            return layers.Mask(PlayerUnitLayer);
    }
    return layers.Mask({PlayerUnitLayer, EnemyUnitLayer});
}

int TargetLayerService::GetSideLayer(const PhysicsLayers& layers, UnitType side) {
    // Here a value other than ENEMY counts as the player's side, unlike in the masks above.
    return layers.Find(side == UnitType::ENEMY ? EnemyUnitLayer : PlayerUnitLayer);
}

}  // namespace quorvane
