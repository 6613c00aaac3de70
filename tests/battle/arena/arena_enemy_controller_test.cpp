#include "battle/arena/arena_enemy_controller.h"

#include "battle/arena/arena_wave_system.h"
#include "battle/battle_fixture.h"
#include "battle/board/board_definitions.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/units/shared_unit_factory.h"
#include "defs/arena/arena_config.h"
#include "defs/arena/arena_kinds.h"
#include "defs/buildings/base_building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

class PlainFactory : public GameplayBuildingFactory {
  public:
    using GameplayBuildingFactory::GameplayBuildingFactory;

  protected:
    BaseBuilding& Make(const BaseBuildingData& data, std::unique_ptr<BuildingRuntime> runtime) {
        BaseBuilding& building = InstantiateTemplate(data).AddComponent<BaseBuilding>();
        building.Construct(data, std::move(runtime));
        return building;
    }
    BaseBuilding& CreateUnitSpawnBuilding(const BaseBuildingData& d,
                                          std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }
    BaseBuilding& CreateTowerBuilding(const BaseBuildingData& d,
                                      std::unique_ptr<BuildingRuntime> r) override {
        return Make(d, std::move(r));
    }
};

// Cards of three kinds, the opponent's strategies and one tier whose pool holds them.
ContentFiles OpponentFiles() {
    const std::string plain = R"("template": "template.plain")";
    return BoardCardFiles("camp", "UnitSpawnBuildingData", plain + R"(, "spawnUnit": "squad")") +
           BoardCardFiles("tower", "TowerBuildingData", plain + R"(, "towerData": "t")") +
           ContentFiles{
               {"templates/plain.json", R"({"guid": "template.plain", "name": "Plain"})"},
               {"towers/t.json", R"({"guid": "t", "stats": {"HP": 50}})"},
               {"units/squad.json", R"({"guid": "squad", "unitType": "PLAYER", "maxUnitsAmount": 10,
                   "stats": {"HP": 10, "UNITS_AMOUNT": 2}})"},
               {"building_collections/all.json", R"({"guid": "all", "buildingDataList": ["tower", "camp"]})"},
               {"upgrades/heal.json", R"({"guid": "heal", "$type": "RestoreCastleHealthUpgrade"})"},
               {"arena/strategies/first.json", R"({"guid": "first", "availableCards": ["card.tower"],
                   "upgradesForced": ["card.camp", "heal", "card.camp"], "upgradesPriority": ["card.tower"],
                   "priorityChance": 1})"},
               {"arena/strategies/towers.json", R"({"guid": "towers", "availableCards": ["card.tower"]})"},
               {"arena/strategies/camps.json", R"({"guid": "camps", "availableCards": ["card.camp"]})"},
               {"arena/strategy_pools/pool.json",
                R"({"guid": "pool", "afterWinStrategies": ["towers", "camps"],
                   "afterLoseStrategies": ["camps"]})"},
               {"arena/tiers/low.json", R"({"guid": "low", "requiredRating": 0, "strategyPool": "pool"})"},
               {"arena/config/arena.json",
                R"({"guid": "arena", "tiers": ["low"], "firstFightStrategies": ["first"]})"},
           };
}

class OpponentDefinitions : public BoardDefinitions {
  public:
    OpponentDefinitions() : BoardDefinitions({}) {
        RegisterArenaKinds(kinds);
        Load(OpponentFiles());
    }
};

class ArenaOpponent : public ::testing::Test {
  protected:
    ArenaOpponent()
        : config(defs.Get<ArenaConfig>("arena")),
          waves(config),
          factory(Services(), nullptr),
          placement(grid, repository, factory, hand, defs.Get<BuildingDataCollection>("all"), nullptr,
                    nullptr),
          random(11),
          controller(config, waves, {grid, hand, placement}, random) {}
    void SetUp() override { ASSERT_TRUE(defs.loaded) << ToString(defs.database.Errors()); }

    BuildingFactoryServices Services() {
        BuildingFactoryServices services;
        services.scene = &battle.GetScene();
        services.sharedUnitDataFactory = &battle.Battle().PlayerUnitFactory();
        services.buildingSlotGrid = &grid;
        services.buildingRepository = &repository;
        return services;
    }
    std::vector<std::string> Pending() const {
        std::vector<std::string> guids;
        for (const AddBuildingUpgrade* card : controller.PendingBuildings())
            guids.push_back(card->Guid());
        return guids;
    }
    ArenaStanding Standing(int fightCount, bool isAfterWin = true) {
        return {fightCount, config.GetTierForRating(0), isAfterWin, &recent,
                [this](const std::string& name) { recent.push_back(name); }};
    }

    OpponentDefinitions defs;
    BattleScene battle;
    const ArenaConfig& config;
    ArenaWaveSystem waves;
    BuildingSlotGrid grid;
    BuildingRepository repository;
    BuildingPlacementHand hand;
    PlainFactory factory;
    BuildingPlacementSystem placement;
    UniformRandom random;
    ArenaEnemyController controller;
    std::vector<std::string> recent;
};

TEST_F(ArenaOpponent, TheFirstMatchDealsTheForcedCardsInOrderAndANonBuildingEntryFallsToTheNextRule) {
    controller.Initialize(Standing(1));
    ASSERT_NE(controller.ActiveStrategy(), nullptr);
    EXPECT_EQ(controller.ActiveStrategy()->Guid(), "first");
    EXPECT_EQ(recent, std::vector<std::string>{"first"});
    for (int i = 0; i < 4; ++i)
        controller.ReceiveRandomCard();
    // The second forced entry is no building card: the preferred tower comes instead.
    EXPECT_EQ(Pending(), (std::vector<std::string>{"card.camp", "card.tower", "card.camp", "card.tower"}));
    EXPECT_EQ(controller.TotalReceivedCount(), 4);
}

TEST_F(ArenaOpponent, LaterMatchesDrawFromTheTiersPoolAvoidingTheStrategiesMetLately) {
    recent = {"towers"};
    controller.Initialize(Standing(2));
    ASSERT_NE(controller.ActiveStrategy(), nullptr);
    EXPECT_EQ(controller.ActiveStrategy()->Guid(), "camps");
    EXPECT_EQ(recent, (std::vector<std::string>{"towers", "camps"}));
}

TEST_F(ArenaOpponent, WithoutATierTheOpponentIsDealtNothingAndPlacesNothing) {
    ArenaStanding standing = Standing(5);
    standing.tier = nullptr;
    controller.Initialize(standing);
    EXPECT_EQ(controller.ActiveStrategy(), nullptr);
    controller.ReceiveRandomCard();
    controller.PreparePendingBuildings();
    EXPECT_TRUE(controller.PendingBuildings().empty());
    EXPECT_FALSE(controller.PlaceNextBuilding());
    EXPECT_TRUE(repository.Buildings().empty());
}

TEST_F(ArenaOpponent, TokensOpenSlotsBesideOpenOnesOneACoinAndTheCardsGoOntoFreeSlots) {
    controller.Initialize(Standing(1));
    const int locked = grid.LockedSlotsCount();
    EXPECT_FALSE(controller.TryExpandRandomSlot());
    controller.ReceiveShards(2);
    EXPECT_TRUE(controller.TryExpandRandomSlot());
    EXPECT_TRUE(controller.TryExpandRandomSlot());
    EXPECT_FALSE(controller.TryExpandRandomSlot());
    EXPECT_EQ(grid.LockedSlotsCount(), locked - 2);
    EXPECT_EQ(controller.AvailableCoins(), 0);

    for (int i = 0; i < 3; ++i)
        controller.ReceiveRandomCard();
    controller.PreparePendingBuildings();
    EXPECT_TRUE(controller.PendingBuildings().empty());
    int placed = 0;
    while (controller.PlaceNextBuilding())
        ++placed;
    EXPECT_EQ(placed, 3);
    EXPECT_EQ(hand.PendingBuildingsCount(), 0);
    EXPECT_EQ(repository.Buildings().size(), 3u);
    for (const BaseBuilding* building : repository.Buildings())
        EXPECT_NE(grid.GetSlot(building->Runtime().SlotGridPosition()).State(), BuildingSlotState::LOCKED);
}

}  // namespace
}  // namespace quorvane::test
