/*
 * Ties the opponent's spawner, slot view and castle to one grid in a single call, made once that
 * grid exists and the stats are drawn.
 */
#include "battle/arena/arena_enemy_setup.h"

#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/arena_side_marks.h"
#include "battle/arena/enemy_building_slot_view.h"
#include "battle/arena/unit_type_sprite_swapper.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/castle.h"
#include "battle/spawning/building_unit_spawner.h"

namespace quorvane {

void ArenaEnemySetup::Initialize(BuildingSlotGrid& enemyGrid) {
    _enemySpawner.SetBuildingSlotGrid(&enemyGrid);
    _enemyGridView.Initialize(enemyGrid);
    // The health is read here once, so ArenaEnemyStaticStatSystem::Initialize has to run earlier;
    // before it, CastleHp() still gives the default of 100.
    _enemyCastle.Initialize(_enemyStaticStatSystem.CastleHp(), 0, 0);
    // Once the castle shows its picture, in the opponent's colours.
    ArenaSideMarks::AddCastleMarks(_enemyCastle.GetNode()).SetSide(UnitType::ENEMY);
}

}  // namespace quorvane
