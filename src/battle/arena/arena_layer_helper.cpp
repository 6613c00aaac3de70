/*
 * Writes a side into an object's physics layers and reads it back from a layer number.
 */
#include "battle/arena/arena_layer_helper.h"

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/node.h"

namespace quorvane {

void ArenaLayerHelper::SetUnitLayer(Node& root, const PhysicsLayers& layers, UnitType side) {
    const int layer = layers.Find(side == UnitType::ENEMY ? ENEMY_LAYER : PLAYER_LAYER);
    // Find gives a negative number for a layer that is not set up.
    if (layer >= 0)
        SetLayerRecursive(root, layer);
}

void ArenaLayerHelper::SetLayerRecursive(Node& root, int layer) {
    // The layer sits on colliders, so other components are passed over.
    for (std::size_t i = 0; i < root.ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<Collider*>(&root.ComponentAt(i)))
            collider->SetLayer(layer);
    root.ForEachChild([layer](Node& child) { SetLayerRecursive(child, layer); });
}

UnitType ArenaLayerHelper::GetSideFromLayer(const PhysicsLayers& layers, int layer) {
    const int enemyLayer = layers.Find(ENEMY_LAYER);
    // The check on enemyLayer keeps a missing enemy layer from matching an equally negative layer
    // argument.
    return enemyLayer >= 0 && layer == enemyLayer ? UnitType::ENEMY : UnitType::PLAYER;
}

}  // namespace quorvane
