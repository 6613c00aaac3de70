/*
 * Assembles the opponent's side in the order its parts depend on each other, then mostly forwards
 * to the controller. The spawner comes first, the setup refers to it, the controller is given both
 * the setup and the tower iterator, and the passes are built from the controller's processors. The
 * board returned by the accessors is the controller's own, so this object has to outlive its
 * users.
 */
#include "battle/arena/arena_opponent_board.h"

#include "battle/arena/arena_enemy_controller.h"
#include "battle/arena/arena_enemy_setup.h"
#include "battle/arena/enemy_building_slot_view.h"
#include "battle/battle.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/run/board_processing_passes.h"
#include "battle/spawning/building_unit_spawner.h"
#include "engine/scene/node.h"

namespace quorvane {

ArenaOpponentBoard::ArenaOpponentBoard(const Setup& setup) : _castle(setup.castle) {
    Battle& battle = setup.battle;
    _spawner = std::make_unique<BuildingUnitSpawner>(setup.spawnPatterns, &battle.UnitPools(UnitType::ENEMY));
    // The component is added to the grid view's node, which owns it; _setup is a plain pointer and
    // is not deleted here.
    _setup = &setup.gridView.GetNode().AddComponent<ArenaEnemySetup>(*_spawner, setup.gridView, setup.castle,
                                                                     setup.enemyStats);
    // Built over the player's buildings and before the controller, which is handed a reference to
    // it.
    _towers = std::make_unique<TowerUpdateIterator>(setup.playerBuildings, battle.Clock());
    ArenaEnemyController::BoardServices services{
        battle, setup.inventoryCollection, setup.enemyStats, setup.damageNumbers, nullptr, setup.layers};
    _controller = std::make_unique<ArenaEnemyController>(services, setup.buildingDataCollection, *_towers,
                                                         battle.SideSpawns(), setup.arenaSystem, setup.waves,
                                                         setup.config, *_setup, setup.playerCastle);
    // These processors come from the controller. _passes is declared after _controller, so it is
    // destroyed first and does not outlive them.
    _passes = std::make_unique<BoardProcessingPasses>(
        _controller->EnemyUpgradeProcessor(), _controller->EnemyProcessingPhaseBonusProcessor(),
        _controller->EnemyNeighbourUnitDevourProcessor(), _controller->EnemyResourceProcessor(),
        _controller->EnemyMirrorProcessor());
}

// Disposing in the destructor body, before members are destroyed, means the passes, towers and
// spawner still exist while the controller lets go of them.
ArenaOpponentBoard::~ArenaOpponentBoard() {
    _controller->Dispose();
}

BuildingSlotGrid& ArenaOpponentBoard::Grid() const {
    return _controller->EnemyGrid();
}

BuildingRepository& ArenaOpponentBoard::Buildings() const {
    return _controller->EnemyBuildingRepository();
}

BuildingTargetRepository& ArenaOpponentBoard::BuildingTargets() const {
    return _controller->EnemyBuildingTargetRepository();
}

BuildingPlacementHand& ArenaOpponentBoard::Hand() const {
    return _controller->EnemyHand();
}

BuildingPlacementSystem& ArenaOpponentBoard::Placement() const {
    return _controller->EnemyPlacementSystem();
}

GameplayInventorySystem& ArenaOpponentBoard::Inventory() const {
    return _controller->EnemyInventory();
}

// Unlike the accessors above, this returns an object held here, which presents the controller's
// five processors as one.
IBoardProcessing& ArenaOpponentBoard::Processing() const {
    return *_passes;
}

}  // namespace quorvane
