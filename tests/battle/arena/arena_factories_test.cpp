/*
 * Builds the same cards and units through both arena factories and compares sides and stats. The
 * two factories work over one battle but fill separate building repositories, and the opponent's
 * also takes the tier stats, which double health and damage here. What the player's tower gets is
 * the authored value, against which the opponent's is measured.
 */
#include "battle/arena/arena_factories.h"

#include "battle/abilities/ability_components.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/arena/arena_enemy_static_stat_system.h"
#include "battle/arena/arena_tiers.h"
#include "battle/battle_definitions.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/tower_stats.h"
#include "battle/combat/target_layers.h"
#include "battle/units/shared_unit.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/buildings/base_building_data.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

// Loads just one tower card and one unit. The kinds are registered before Load, which needs them
// to read the files.
class TowerContent : public ContentFolder {
  public:
    TowerContent() {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterAbilityObjectTemplates(kinds);
        Load({
            {"templates/plain.json", R"({"guid": "template.plain", "name": "Plain"})"},
            {"towers/bolt.json", R"({"guid": "tower.bolt", "stats": {"HP": 70, "DAMAGE": 5}})"},
            UnitFile("unit.ghoul", "PLAYER", "\"HP\": 10, \"DAMAGE\": 4"),
            {"buildings/tower.json", R"({"guid": "building.tower", "$type": "TowerBuildingData",
                                        "template": "template.plain", "towerData": "tower.bolt"})"},
        });
        // Non-fatal checks, since a constructor cannot hold a fatal one; the loop then reports
        // each content error by itself.
        EXPECT_TRUE(loaded);
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
    }
};

// Both arena boards' factories over one battle, the opponent's at a tier that doubles its health and damage.
struct ArenaFactoryWorld {
    // The initialisers call Services, which takes addresses of the scene and the repositories, so
    // those have to be declared above the factories.
    ArenaFactoryWorld()
        : tiers({{0, 2.0f}}),
          enemyStats(tiers.Config(), [](int min, int) { return min; }),
          layers(TargetLayerService::BattleLayers()),
          player(Services(playerRepository), nullptr, &layers),
          enemy(Services(enemyRepository), &layers, enemyStats) {
        // Runs after the enemy factory was handed these stats, so the doubled values reach a tower
        // only because the factory looks at the stats later, when it creates the building. Rating
        // 0 meets the single tier exactly, giving the multiplier 2.
        enemyStats.Initialize(0);
    }

    // Both boards get the same scene, unit repositories and ability factories; the building
    // repository is the one thing that differs, which keeps each board's buildings apart.
    BuildingFactoryServices Services(BuildingRepository& repository) {
        BuildingFactoryServices services;
        services.scene = &scene.GetScene();
        services.unitRepositories = &scene.Battle().Repositories();
        services.abilityFactory = &scene.Battle().Abilities();
        services.sharedAbilityFactory = &scene.Battle().PlayerAbilityFactory();
        services.buildingRepository = &repository;
        return services;
    }

    TowerContent content;
    ArenaTiers tiers;
    ArenaEnemyStaticStatSystem enemyStats;
    PhysicsLayers layers;
    BattleScene scene;
    BuildingRepository playerRepository;
    BuildingRepository enemyRepository;
    PlayerArenaBuildingFactory player;
    EnemyArenaBuildingFactory enemy;
};

TEST(ArenaFactories, EachBoardsTowerFightsForItsSideAndTheOpponentsTakesTheTiersMultipliers) {
    ArenaFactoryWorld world;
    const auto& card = world.content.Get<BaseBuildingData>("building.tower");
    // The cast relies on the card being TowerBuildingData, which the factory turns into a
    // TowerBuilding. Both towers can use cell (1, 1), as each belongs to its own board.
    auto& playerTower = static_cast<TowerBuilding&>(world.player.CreateBuilding(card, {1, 1}));
    auto& enemyTower = static_cast<TowerBuilding&>(world.enemy.CreateBuilding(card, {1, 1}));

    EXPECT_EQ(playerTower.Side(), UnitType::PLAYER);
    // Ally and enemy are relative to the tower: the opponent's allies are the battle's enemy
    // units, so the two repositories swap places between the boards.
    EXPECT_EQ(playerTower.AllyRepository(), &world.scene.Battle().PlayerUnits());
    EXPECT_EQ(playerTower.EnemyRepository(), &world.scene.Battle().EnemyUnits());
    EXPECT_EQ(enemyTower.Side(), UnitType::ENEMY);
    EXPECT_EQ(enemyTower.AllyRepository(), &world.scene.Battle().EnemyUnits());
    EXPECT_EQ(enemyTower.EnemyRepository(), &world.scene.Battle().PlayerUnits());

    EXPECT_FLOAT_EQ(playerTower.HealthPoints().MaxHealthPoints(), 70);
    EXPECT_FLOAT_EQ(playerTower.Runtime().TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 5);
    // Twice the authored 70 and 5, while the player's tower above keeps both as written.
    EXPECT_FLOAT_EQ(enemyTower.HealthPoints().MaxHealthPoints(), 140);
    EXPECT_FLOAT_EQ(enemyTower.Runtime().TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 10);
}

// The unit is authored on the player's side with 10 health and 4 damage; the factory multiplies
// both by the tier's 2, giving 20 and 8, so the opponent needs no content of its own.
TEST(ArenaFactories, TheOpponentsSharedUnitsAreTheAuthoredOnesGrownByTheTiersMultipliers) {
    ArenaFactoryWorld world;
    ArenaEnemySharedUnitFactory factory(world.scene.Battle().PlayerAbilityFactory(), world.enemyStats);
    const std::unique_ptr<SharedUnit> ghoul = factory.Create(world.content.Get<UnitData>("unit.ghoul"));
    EXPECT_FLOAT_EQ(ghoul->UnitStats().GetFinalStat(UnitStatType::HP, 0).Value(), 20);
    EXPECT_FLOAT_EQ(ghoul->UnitStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(), 8);
}

}  // namespace
}  // namespace quorvane::test
