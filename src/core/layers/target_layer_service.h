#pragma once
// The physics layer masks by which the battle finds the units of a side: a side's enemies are on the
// other side's unit layer, its allies on its own. A side that is neither finds both.

#include "engine/physics/layers.h"

namespace quorvane {

enum class UnitType : int { ENEMY = 0, PLAYER = 1 };

class TargetLayerService {
  public:
    static constexpr const char* ENEMY_UNIT_LAYER = "EnemyUnit";
    static constexpr const char* PLAYER_UNIT_LAYER = "PlayerUnit";

    // Reads the two unit layers from the game's table, once, before any battle asks.
    static void Initialize(const PhysicsLayers& layers);

    static LayerMask EnemyUnitMask() { return _enemyUnitMask; }
    static LayerMask PlayerUnitMask() { return _playerUnitMask; }
    static LayerMask AllUnitsMask() { return _enemyUnitMask | _playerUnitMask; }

    static LayerMask GetEnemyLayerMask(UnitType unitType);
    static LayerMask GetAllyLayerMask(UnitType unitType);

  private:
    // Fixed by the layer table, which is the same for every application the process makes.
    static inline LayerMask _enemyUnitMask = 0;
    static inline LayerMask _playerUnitMask = 0;
};

}  // namespace quorvane
