#include "battle/arena/arena_enemy_setup.h"

#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/enemy_building_slot_view.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/castle.h"
#include "battle/spawning/building_unit_spawner.h"

namespace quorvane {

void ArenaEnemySetup::Initialize(BuildingSlotGrid& enemyGrid) {
    _enemySpawner.SetBuildingSlotGrid(&enemyGrid);
    _enemyGridView.Initialize(enemyGrid);
    _enemyCastle.Initialize(_enemyStaticStatSystem.CastleHp(), 0, 0);
}

}  // namespace quorvane
