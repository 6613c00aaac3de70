#include "battle/arena/arena_layer_helper.h"

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace quorvane {

void ArenaLayerHelper::SetUnitLayer(Node& root, const PhysicsLayers& layers, UnitType side) {
    const int layer = layers.Find(side == UnitType::ENEMY ? ENEMY_LAYER : PLAYER_LAYER);
    if (layer >= 0)
        SetColliderLayers(root, layer);
}

UnitType ArenaLayerHelper::GetSideFromLayer(const PhysicsLayers& layers, int layer) {
    const int enemyLayer = layers.Find(ENEMY_LAYER);
    return enemyLayer >= 0 && layer == enemyLayer ? UnitType::ENEMY : UnitType::PLAYER;
}

}  // namespace quorvane
