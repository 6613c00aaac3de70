#pragma once
// The opponent's objects in the arena scene: the spawner of its squads, the view of its board and its
// castle. Once the opponent's grid exists, the spawner fields the squads of that grid's buildings, the
// view binds its slots, and the castle takes the health the opponent's stats drew for the match, with no
// armour and no damage reduction.

#include "engine/scene/component.h"

namespace quorvane {

class ArenaEnemyStaticStatSystem;
class BuildingSlotGrid;
class BuildingUnitSpawner;
class Castle;
class EnemyBuildingSlotGridView;

class ArenaEnemySetup final : public Component {
  public:
    ArenaEnemySetup(BuildingUnitSpawner& enemySpawner, EnemyBuildingSlotGridView& enemyGridView,
                    Castle& enemyCastle, const ArenaEnemyStaticStatSystem& enemyStaticStatSystem)
        : _enemySpawner(enemySpawner),
          _enemyGridView(enemyGridView),
          _enemyCastle(enemyCastle),
          _enemyStaticStatSystem(enemyStaticStatSystem) {}

    // After the opponent's stats are fixed for the match.
    void Initialize(BuildingSlotGrid& enemyGrid);

    BuildingUnitSpawner& EnemySpawner() const { return _enemySpawner; }
    Castle& EnemyCastle() const { return _enemyCastle; }
    EnemyBuildingSlotGridView& EnemyGridView() const { return _enemyGridView; }

  private:
    BuildingUnitSpawner& _enemySpawner;
    EnemyBuildingSlotGridView& _enemyGridView;
    Castle& _enemyCastle;
    const ArenaEnemyStaticStatSystem& _enemyStaticStatSystem;
};

}  // namespace quorvane
