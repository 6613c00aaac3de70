/*
 * Keeps two process-wide masks and answers from them by the side that asks. Until Initialize has
 * run both are 0, so a query by these masks would select no layer.
 */
#include "core/layers/target_layer_service.h"

namespace quorvane {

void TargetLayerService::Initialize(const PhysicsLayers& layers) {
    _enemyUnitMask = layers.Mask(ENEMY_UNIT_LAYER);
    _playerUnitMask = layers.Mask(PLAYER_UNIT_LAYER);
}

LayerMask TargetLayerService::GetEnemyLayerMask(UnitType unitType) {
    switch (unitType) {
        case UnitType::ENEMY:
            return _playerUnitMask;
        case UnitType::PLAYER:
            return _enemyUnitMask;
    }
    // Reached by a value outside the enum, such as one cast from an int.
    return AllUnitsMask();
}

LayerMask TargetLayerService::GetAllyLayerMask(UnitType unitType) {
    switch (unitType) {
        case UnitType::ENEMY:
            return _enemyUnitMask;
        case UnitType::PLAYER:
            return _playerUnitMask;
    }
    return AllUnitsMask();
}

}  // namespace quorvane
