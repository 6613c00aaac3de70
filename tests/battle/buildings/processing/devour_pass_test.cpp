/*
 * Runs the devour pass, in which a building with the devour bonus takes a unit from a neighbouring
 * squad and gains its bonus modules in return. Squad stands a building on the board, Run starts
 * the pass and steps the battle until the completion callback fires, and the tests then read stats
 * and slots. The processor works through the placement system, which removes a squad that has no
 * unit left. Times are game time, added up frame by frame.
 */
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/buildings/bonus_board.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/kinds/unit_spawn_building.h"
#include "battle/buildings/processing/neighbour_unit_devour_processor.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "defs/buildings/building_data_collection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvane::test {
namespace {

// A fragment of a card, spliced into the JSON that SquadCard builds; each unit eaten is worth 5
// damage.
const char* Devours = R"("uniqueBonus": {"uniqueBonusType": "DEVOUR_NEIGHBOUR_UNIT", "uniqueBonusModules": [
    {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 5}]})";

ContentFiles DevourCards() {
    return {
        SquadCard("b.maw", Devours),
        SquadCard("b.squad"),
        {"units/scout.json", R"({"guid": "unit.scout", "unitType": "PLAYER", "maxUnitsAmount": 3,
                "stats": {"UNITS_AMOUNT": 1, "HP": 10}})"},
        {"buildings/lone.json",
         R"({"guid": "b.lone", "$type": "UnitSpawnBuildingData", "spawnUnit": "unit.scout"})"},
        {"buildings/raiders.json", R"({"guid": "b.raiders", "$type": "UnitSpawnBuildingData",
                "spawnUnit": "unit.viking"})"},
        {"building_collections/all.json", R"({"guid": "all", "buildingDataList": ["b.maw", "b.squad"]})"}};
}

// The tests stand their buildings themselves; nothing here plays a card that builds.
class NoFactory : public BuildingFactory {
  public:
    using BuildingFactory::BuildingFactory;

  protected:
// Gives each creation method a body that throws, so a test that came to build through the factory
// would fail there instead of going on with a wrong building.
#define QV_NONE(Operation)                                                                        \
    BaseBuilding& Operation(const BaseBuildingData&, std::unique_ptr<BuildingRuntime>) override { \
        throw std::logic_error("no building is built here");                                      \
    }
    QV_NONE(CreateUnitSpawnBuilding)
    QV_NONE(CreateTowerBuilding)
    QV_NONE(CreateAbilityCastBuilding)
    QV_NONE(CreateUpgradeBuilding)
    QV_NONE(CreateMirrorBuilding)
    QV_NONE(CreateResourceBuilding)
    QV_NONE(CreateGraveyardBuilding)
#undef QV_NONE
};

// The board with its card-play system, which takes a devoured squad off, and squads that field units.
class DevourPass : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration, each from ones above it: the system
    // needs the factory and the hand, the processor needs the system. Services() runs partway
    // through, so it may read only members that already exist, and it reads just the board.
    DevourPass()
        : board(DevourCards()),
          spawner(patterns, &board.battle.Battle().UnitPools()),
          factory(Services()),
          system(board.grid, board.repository, factory, hand,
                 board.content.Get<BuildingDataCollection>("all"), &board.inventory, nullptr),
          devours(system, board.battle.Battle().Clock()) {
        // One formation for each squad size from 1 to 5, the nth holding n positions. All lie at
        // the origin, as no test here looks at where units stand. They must be set before a squad
        // is fielded.
        std::vector<SlotGridSpawnPositions> formations;
        for (int size = 1; size <= 5; ++size)
            formations.emplace_back(std::vector<glm::vec3>(static_cast<std::size_t>(size), glm::vec3(0.0f)));
        patterns.SetSpawnPatterns(formations);
    }
    BuildingFactoryServices Services() {
        BuildingFactoryServices services;
        services.scene = &board.battle.GetScene();
        services.buildingSlotGrid = &board.grid;
        services.buildingRepository = &board.repository;
        return services;
    }
    UnitSpawnBuilding& Squad(const std::string& guid, GridPosition position) {
        auto& building = board.battle.GetScene().CreateNode(guid).AddComponent<UnitSpawnBuilding>();
        building.Construct(dynamic_cast<const UnitSpawnBuildingData&>(board.Card(guid)),
                           board.Runtime(guid, position), spawner);
        return board.Attach(building);
    }
    // Returns the game seconds the pass took, counted in whole frames; a pass that calls back
    // inside ProcessDevours gives exactly 0. The limit of 5 seconds turns a pass that never
    // completes into a failed check instead of a hang.
    float Run() {
        bool done = false;
        float elapsed = 0;
        devours.ProcessDevours([&] { done = true; });
        while (!done && elapsed < 5) {
            board.battle.Step();
            elapsed += BattleScene::FrameSeconds;
        }
        EXPECT_TRUE(done);
        return elapsed;
    }

    // Declared first, so it is built before and destroyed after the members that refer to it.
    BonusBoard board;
    SlotGridSpawnPatternsSettings patterns;
    BuildingUnitSpawner spawner;
    BuildingPlacementHand hand;
    NoFactory factory;
    BuildingPlacementSystem system;
    NeighbourUnitDevourProcessor devours;
};

TEST_F(DevourPass, ADevourerTakesAUnitFromANeighbourButNeverFromAnotherDevourerOrARandomSquad) {
    UnitSpawnBuilding& maw = Squad("b.maw", {2, 2});
    UnitSpawnBuilding& twin = Squad("b.maw", {2, 3});
    UnitSpawnBuilding& raiders = Squad("b.raiders", {3, 2});
    UnitSpawnBuilding& lone = Squad("b.lone", {1, 2});
    // The raiders' count is random, so it is recorded here to be compared after the pass.
    const float raidersBefore = Final(raiders.Runtime(), UnitStatType::UNITS_AMOUNT);
    ASSERT_TRUE(lone.UnitsHolder()->HasUnits());

    // The lone scout's squad falls below one unit and leaves the board; the twin finds nothing and costs
    // no time.
    EXPECT_NEAR(Run(), 0.5f, 0.02f);
    EXPECT_EQ(Final(maw.Runtime(), UnitStatType::DAMAGE), 15);
    EXPECT_EQ(Final(twin.Runtime(), UnitStatType::DAMAGE), 10);
    EXPECT_EQ(board.grid.GetSlot({1, 2}).Building(), nullptr);
    // Four buildings were placed, and the scout's has left the repository as well as its slot.
    EXPECT_EQ(board.repository.Buildings().size(), 3u);
    EXPECT_EQ(Final(raiders.Runtime(), UnitStatType::UNITS_AMOUNT), raidersBefore);

    // Nothing left to take: the pass ends at once.
    EXPECT_EQ(Run(), 0.0f);
}

TEST_F(DevourPass, ASquadLosesOneUnitPerDevourerAndStaysWhileItHasOne) {
    UnitSpawnBuilding& squad = Squad("b.squad", {2, 2});
    Squad("b.maw", {2, 3});
    Squad("b.maw", {2, 1});
    Run();
    // 3 units less one for each of the two devourers. With 1 left the squad stays; a squad that
    // drops to 0, like the lone scout's, is taken off the board.
    EXPECT_EQ(Final(squad.Runtime(), UnitStatType::UNITS_AMOUNT), 1);
    EXPECT_EQ(board.grid.GetSlot({2, 2}).Building(), &squad);
}

}  // namespace
}  // namespace quorvane::test
