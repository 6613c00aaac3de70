#pragma once
// The opponent's side of an arena match as the arena scene wires it, for tests: a two-sided battle whose
// opponent units take the tier's multipliers, the arena's standing, the round counter, the player's castle
// and towers' re-targeting, and the opponent's spawner, castle and slot views under its setup. The
// controller is built over a container that holds what it resolves; Start enters the match at a rating,
// fixes the opponent's stats, initialises the controller and binds the setup to its grid.

#include "battle/arena/arena_enemy_controller.h"
#include "battle/arena/arena_enemy_setup.h"
#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/arena_unit_state_machine_factory.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/arena/enemy_building_slot_view.h"
#include "battle/battle_fixture.h"
#include "battle/board/played_board.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/combat/damage.h"
#include "battle/combat/target_layers.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "defs/arena/arena_config.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/di/container.h"
#include "engine/physics/layers.h"
#include "engine/scene/node.h"
#include "meta/arena/arena_system.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

class OpponentMatch {
  public:
    OpponentMatch(const ArenaConfig& arenaConfig, const BuildingDataCollection& buildings,
                  const GameplayInventoryCollection& inventory, const SlotGridSpawnPatternsSettings& patterns,
                  const CastleBuildingData& castleData, std::uint32_t seed = 11)
        : config(arenaConfig),
          layers(TargetLayerService::BattleLayers()),
          machines(layers, {}),
          enemyStats(config, [](int min, int) { return min; }),
          battle(seed, Setup()),
          arena(config),
          waves(config),
          towers(playerBuildings, battle.Battle().Clock()),
          spawner(patterns, nullptr),
          playerCastle(MakeCastle("PlayerCastle", castleData)),
          enemyCastle(MakeCastle("EnemyCastle", castleData)),
          gridView(MakeGridView()),
          setup(battle.GetScene()
                    .CreateNode("EnemySetup")
                    .AddComponent<ArenaEnemySetup>(spawner, gridView, enemyCastle, enemyStats)) {
        playerCastle.Initialize(100, 0, 0);
        container.Instance(const_cast<GameplayInventoryCollection&>(inventory));
        container.Instance(battle.Battle());
        container.Instance(enemyStats);
        towers.Initialize();
        controller = std::make_unique<ArenaEnemyController>(container, upgrades, buildings, towers,
                                                            battle.Battle().SideSpawns(), arena, waves,
                                                            config, setup, playerCastle);
    }
    ~OpponentMatch() {
        if (controller)
            controller->Dispose();
    }

    // This match is the player's match number fightNumber, entered at the rating.
    void Start(int rating, int fightNumber, bool isLastMatchWon = true) {
        Enter(rating, fightNumber, isLastMatchWon);
        Begin();
    }
    // The menu's part: the standing is loaded and the match entered.
    void Enter(int rating, int fightNumber, bool isLastMatchWon = true) {
        arena.LoadData(rating, fightNumber - 1, 0, isLastMatchWon, &recent);
        arena.ApplyMatchEntry();
    }
    // The scene's start-up after its debug switches: the opponent's stats, the opponent, its setup.
    void Begin() {
        enemyStats.Initialize(arena.Rating());
        controller->Initialize();
        setup.Initialize(controller->EnemyGrid());
    }

    // The cards dealt so far and not yet in the hand.
    std::vector<std::string> Pending() const {
        std::vector<std::string> guids;
        for (const AddBuildingUpgrade* card : controller->PendingBuildings())
            guids.push_back(card->Guid());
        return guids;
    }

    static void Hit(Castle& castle, float value) {
        Damage damage(value, value, {0, 0, 0}, nullptr, RangeType::MELEE, DamageType::DEFAULT);
        castle.TakeDamage(damage);
    }

    const ArenaConfig& config;
    PhysicsLayers layers;
    ArenaUnitStateMachineFactory machines;
    ArenaEnemyStaticStatSystem enemyStats;
    BattleScene battle;
    ArenaSystem arena;
    ArenaWaveSystem waves;
    UpgradesConfig upgrades;
    BuildingRepository playerBuildings;
    TowerUpdateIterator towers;
    BuildingUnitSpawner spawner;
    Castle& playerCastle;
    Castle& enemyCastle;
    std::vector<EnemyBuildingSlotView*> slotViews;
    EnemyBuildingSlotGridView& gridView;
    ArenaEnemySetup& setup;
    std::vector<std::string> recent;
    di::Container container;
    std::unique_ptr<ArenaEnemyController> controller;

  private:
    BattleSetup Setup() {
        BattleSetup battleSetup;
        battleSetup.stateMachines = &machines;
        battleSetup.arenaEnemyStats = &enemyStats;
        return battleSetup;
    }
    Castle& MakeCastle(const char* name, const CastleBuildingData& castleData) {
        Node& node = battle.GetScene().CreateNode(name);
        node.AddChild(Castle::CastleTransformNodeName);
        Castle& castle = node.AddComponent<Castle>();
        castle.SetCastleData(castleData);
        return castle;
    }
    EnemyBuildingSlotGridView& MakeGridView() {
        Node& board = battle.GetScene().CreateNode("EnemyBoard");
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) {
                Node& slot = board.AddChild("Slot" + std::to_string(x) + std::to_string(y));
                Node& visuals = slot.AddChild("SlotVisuals");
                slotViews.push_back(&slot.AddComponent<EnemyBuildingSlotView>(GridPosition{x, y}, &visuals));
            }
        return board.AddComponent<EnemyBuildingSlotGridView>(slotViews);
    }
};

}  // namespace quorvane::test
