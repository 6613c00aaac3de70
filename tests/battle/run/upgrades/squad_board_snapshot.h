#pragma once
// A run's snapshot over a squad board, as a resumed run writes and reads it: the board's targets and
// damage tracking, and the restore system over the run and the board; the boss chest's runes are kept and
// brought back too when it is given.

#include "battle/buildings/building_target_repository.h"
#include "battle/buildings/tracked_building_repository.h"
#include "battle/run/run_fixture.h"
#include "battle/trackers/building_damage_tracker.h"
#include "squad_board.h"

namespace quorvane::test {

struct SquadBoardSnapshot {
    SquadBoardSnapshot(RunWorld& run, SquadBoard& board, BossChestUpgradeSystem* runes = nullptr)
        : targets(board.repository),
          tracked(board.repository),
          damage(tracked, run.driver.battle.Battle().EnemyUnits(), run.driver.battle.Battle().PlayerUnits()),
          progress(run.driver.stages, *run.driver.waves, run.levels, run.snapshot,
                   {board.grid, board.placement, board.hand, board.repository, targets, damage},
                   run.inventory, run.castle, board.world.Collection(), run.speedUpPurchase, run.speedUp,
                   run.rewards, run.economy.inventory, board.world.system.get(), runes) {}

    BuildingTargetRepository targets;
    TrackedBuildingRepository tracked;
    BuildingDamageTracker damage;
    RestoreGameplayProgressSystem progress;
};

}  // namespace quorvane::test
