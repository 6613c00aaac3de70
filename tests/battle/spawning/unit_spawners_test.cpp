/*
 * Checks how groups reach the field: enemy waves on grid cells, player units from buildings, and
 * the grid data that both spawners read. The Spawners fixture sets both over one battle and one
 * set of pools, so a test can follow a unit through spawn, death and reuse. FakeSpawnBoard stands
 * in for the placed buildings and writes the calls it gets into one log, which makes their order
 * testable. The last two tests need no battle and work on scene nodes alone.
 */
#include "battle/waves/wave_driver_fixture.h"

#include "battle/spawning/building_spawn_board.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/spawning/slot_grid_spawn_layout.h"
#include "battle/spawning/units_amount_strategy.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// Matches a unit pointer by its position, axis by axis within 1e-4, because the positions are
// float sums such as 10 - 0.3.
MATCHER_P3(At, x, y, z, "") {
    const glm::vec3 p = arg->Position();
    return std::abs(p.x - x) < 1e-4f && std::abs(p.y - y) < 1e-4f && std::abs(p.z - z) < 1e-4f;
}

// Formations of one and two; cell 3 of the grid stands at (4, 0, 10).
SlotGridSpawnPatternsSettings SmallGrid() {
    SlotGridSpawnPatternsSettings grid;
    grid.SetSpawnPatterns(
        {SlotGridSpawnPositions({{0, 0, 0}}), SlotGridSpawnPositions({{-0.5f, 0, 0.3f}, {0.5f, 0, 0.3f}})});
    // The other cells share one place, so a unit near (4, 0, 10) can only have come from cell 3.
    std::vector<glm::vec3> cells(15, glm::vec3(0, 0, 8));
    cells[3] = {4, 0, 10};
    grid.SetEnemyCellPositions(cells);
    return grid;
}

class Spawners : public ::testing::Test {
  protected:
    std::vector<BaseUnit*> Enemies() { return driver.battle.Battle().EnemyUnits().Units(); }
    const UnitData& Unit(std::string_view guid) { return driver.battle.Unit(guid); }

    // The spawners below are initialized from the driver and the grid, so these two must stay
    // declared before them.
    WaveDriver driver;
    SlotGridSpawnPatternsSettings grid = SmallGrid();
    SlotGridUnitSpawnerEnemy enemies{grid, driver.battle.Battle().UnitPools(),
                                     driver.battle.Battle().EnemyUnitFactory(), &driver.boss};
    BuildingUnitSpawner buildings{grid, &driver.battle.Battle().UnitPools()};
};

TEST_F(Spawners, AnEnemyGroupStandsRoundItsCellMirroredInDepthAndABuildingsGroupIsNot) {
    const std::vector<WaveSpawnSlotData> wave{{Unit("enemy.goblin"), 2, 3}};
    // The cell is at z 10 and the formation's offset is 0.3, so enemies stand at 10 - 0.3 = 9.7,
    // and the building group below at 10 + 0.3 = 10.3. The x offsets of -0.5 and 0.5 are not
    // mirrored, which keeps the order 3.5, 4.5 for both.
    enemies.SpawnUnitsToGrid(wave, {});
    EXPECT_THAT(Enemies(), ElementsAre(At(3.5f, 0.0f, 9.7f), At(4.5f, 0.0f, 9.7f)));

    SharedUnit& knights = driver.battle.Battle().PlayerSharedUnits().GetSharedUnit(Unit("unit.knight"));
    // An amount of 2.9 fields two units: the fraction is cut off, not rounded up to three. The
    // assertion that follows makes sure the stat itself still reads 2.9, so the cut happens in the
    // spawner.
    knights.UnitStats().SetBaseStat(UnitStatType::UNITS_AMOUNT, 2.9f);
    ASSERT_FLOAT_EQ(knights.UnitStats().GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value(), 2.9f);
    const std::vector<BaseUnit*> group = buildings.SpawnUnitsForBuilding(knights, {4, 0, 10});
    EXPECT_THAT(group, ElementsAre(At(3.5f, 0.0f, 10.3f), At(4.5f, 0.0f, 10.3f)));
    for (BaseUnit* unit : group) {
        EXPECT_EQ(unit->SharedUnit(), &knights);
        EXPECT_EQ(unit->DamageMultiplier, 1.0f);
    }
}

// A wave's multipliers belong to the life they were given to: the pooled unit's next life (a summon, a
// death spawn) starts from 1.
TEST_F(Spawners, EveryEnemyCarriesTheWavesMultipliersAndItsNextLifeDoesNot) {
    const std::vector<WaveSpawnSlotData> wave{{Unit("enemy.goblin"), 1, 3}};
    // The three values are health, damage and castle damage, in that order.
    enemies.SpawnUnitsToGrid(wave, {2, 3, 4});
    ASSERT_EQ(Enemies().size(), 1u);
    BaseUnit* goblin = Enemies().front();
    const float base = enemies.SharedUnits()
                           .GetSharedUnit(Unit("enemy.goblin"))
                           .UnitStats()
                           .GetFinalStat(UnitStatType::HP, 0)
                           .Value();
    EXPECT_FLOAT_EQ(goblin->HealthPoints().MaxHealthPoints(), 2 * base);
    // Current health is scaled along with the maximum, so the unit enters at full health and not
    // at half.
    EXPECT_FLOAT_EQ(goblin->HealthPoints().CurrentHealthPoints(), 2 * base);
    EXPECT_EQ(goblin->DamageMultiplier, 3.0f);
    EXPECT_EQ(goblin->CastleDamageMultiplier, 4.0f);

    goblin->Kill();
    driver.battle.Step();
    BaseUnit& summoned = driver.battle.Spawn("enemy.goblin", {0, 0, 8});
    // The pool has to hand out the very same object. With a different unit, the multipliers of 1
    // below would say nothing about a reset.
    ASSERT_EQ(&summoned, goblin);
    EXPECT_FLOAT_EQ(summoned.HealthPoints().MaxHealthPoints(), base);
    EXPECT_EQ(summoned.DamageMultiplier, 1.0f);
    EXPECT_EQ(summoned.CastleDamageMultiplier, 1.0f);
}

TEST_F(Spawners, AGroupLargerThanEveryFormationFieldsTheLargestWithAWarning) {
    log::Capture captured;
    const std::vector<WaveSpawnSlotData> wave{{Unit("enemy.goblin"), 9, 3}};
    enemies.SpawnUnitsToGrid(wave, {});
    EXPECT_EQ(Enemies().size(), 2u);
    EXPECT_TRUE(captured.Contains("A group of 9 has no formation; it fields the largest, of 2"))
        << captured.Text();
}

TEST_F(Spawners, AWavesBossesGoToTheBossFightInCellOrderInOneHandOver) {
    // A wave without a boss, here goblins and a blackguard, must leave the boss fight and its bar
    // alone.
    const std::vector<WaveSpawnSlotData> regular{{Unit("enemy.goblin"), 2, 3},
                                                 {Unit("enemy.blackguard"), 1, 0}};
    enemies.SpawnUnitsToGrid(regular, {});
    EXPECT_FALSE(enemies.IsBossSpawned());
    EXPECT_EQ(driver.bar.shown, 0);
    EXPECT_FALSE(driver.boss.IsBossFightActive());

    // The goblin between the two bosses is spawned but not listed among them. The bosses keep the
    // order of their cells, 0 before 3.
    const std::vector<WaveSpawnSlotData> bosses{
        {Unit("enemy.warlord"), 1, 0}, {Unit("enemy.goblin"), 1, 2}, {Unit("enemy.lich"), 1, 3}};
    enemies.SpawnUnitsToGrid(bosses, {});
    EXPECT_TRUE(enemies.IsBossSpawned());
    ASSERT_EQ(enemies.SpawnedBosses().size(), 2u);
    EXPECT_EQ(enemies.SpawnedBosses()[0]->Data(), &Unit("enemy.warlord"));
    EXPECT_EQ(enemies.SpawnedBosses()[1]->Data(), &Unit("enemy.lich"));
    EXPECT_EQ(driver.boss.BossCount(), 2u);
    // The bar is shown once for both bosses, and its maximum is the sum of their health. Handing
    // them over one by one would show it twice.
    EXPECT_EQ(driver.bar.shown, 1);
    EXPECT_FLOAT_EQ(driver.bar.max, enemies.SpawnedBosses()[0]->HealthPoints().MaxHealthPoints() +
                                        enemies.SpawnedBosses()[1]->HealthPoints().MaxHealthPoints());
}

// The board as the spawner walks it, writing down what it is asked in order.
struct FakeSpawnBoard : IBuildingSpawnBoard {
    using Calls = std::vector<std::string>;
    // Logs its roll without a building's name, so the log tells how many rolls came and when, not
    // whose they were.
    struct Amount : UnitsAmountStrategy {
        Amount(SharedUnit& shared, Calls& log)
            : UnitsAmountStrategy(shared.UnitStats(), shared.UnitData()), calls(log) {}
        void PrepareForSpawn() override { calls.push_back("roll"); }
        bool CanIncrease() const override { return true; }
        std::string GetDisplayValue() const override { return ""; }
        Calls& calls;
    };
    struct Building : IUnitSpawnBuilding {
        Building(SharedUnit& shared, Calls& log, std::string title)
            : calls(log), name(std::move(title)), amount(shared, log) {}
        UnitsAmountStrategy* UnitsAmount() override { return &amount; }
        void DespawnUnits() override { calls.push_back("despawn " + name); }
        void SpawnUnits() override { calls.push_back("spawn " + name); }
        // Refers to the board's own log, as the amounts and the mirror do, so that calls to
        // different objects fall into one sequence.
        Calls& calls;
        std::string name;
        Amount amount;
    };
    struct Mirror : IMirrorBuilding {
        explicit Mirror(Calls& log) : calls(log) {}
        void DespawnMirrorUnits() override { calls.push_back("mirror"); }
        Calls& calls;
    };
    explicit FakeSpawnBoard(SharedUnit& shared) : a(shared, calls, "a"), b(shared, calls, "b") {}
    std::vector<IUnitSpawnBuilding*> UnitSpawnBuildings() override { return {&a, &b}; }
    std::vector<IMirrorBuilding*> MirrorBuildings() override { return {&mirror}; }

    // Declared first because the members below take a reference to it when they are constructed. A
    // copied board would go on writing to the log of the first, so pass it by pointer or
    // reference.
    Calls calls;
    Building a;
    Building b;
    Mirror mirror{calls};
};

TEST_F(Spawners, TheBoardIsFieldedAnewAfterEveryFightAndOnlyLivingUnitsAreDespawned) {
    SharedUnit& knights = driver.battle.Battle().PlayerSharedUnits().GetSharedUnit(Unit("unit.knight"));
    FakeSpawnBoard board(knights);
    buildings.SetBuildingSlotGrid(&board);
    buildings.SpawnAllUnitsToCapacity();
    // Both amounts are rolled first, then the mirror's units go, then both buildings despawn
    // before either spawns. So no building fields new units while the other still has those of the
    // last fight.
    EXPECT_THAT(board.calls,
                ElementsAre("roll", "roll", "mirror", "despawn a", "despawn b", "spawn a", "spawn b"));

    BaseUnit* living = buildings.SpawnUnitFromBuilding(knights, {0, 0, 1});
    BaseUnit* dead = buildings.SpawnUnitFromBuilding(knights, {1, 0, 1});
    ASSERT_TRUE(living && dead);
    dead->Kill();
    // Read after the death, so that the rise by one further down can come only from the living
    // unit. If the dead one were given back as well, the count would be two higher.
    const std::size_t idleAfterDeath = driver.battle.Battle().UnitPools().IdleCount(Unit("unit.knight"));
    const std::vector<BaseUnit*> held{living, dead};
    BuildingUnitSpawner::DespawnAliveUnits(held);
    EXPECT_FALSE(living->IsReady());
    EXPECT_EQ(driver.battle.Battle().UnitPools().IdleCount(Unit("unit.knight")), idleAfterDeath + 1);
    EXPECT_EQ(driver.Players(), 0);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST(SpawnerSlots, AreIndexedByGridPositionTheLaterOfTwoOnOnePositionKept) {
    Scene scene("Slots");
    Node& board = scene.CreateNode("Board");
    // Places a slot two units apart per grid step, under the board: (3, 1) stands at local (6, 0,
    // 2).
    const auto point = [&](int x, int y) {
        Node& node = board.AddChild("Slot" + std::to_string(x) + std::to_string(y));
        node.SetLocalPosition({2.0f * x, 0, 2.0f * y});
        return &node.AddComponent<SlotGridSpawnPoint>(glm::ivec2(x, y));
    };
    SlotGridSpawnPoint* a = point(0, 0);
    SlotGridSpawnPoint* b = point(3, 1);
    SlotGridSpawnPoint* replaced = point(1, 4);
    SlotGridSpawnPoint* c = point(1, 4);
    SlotGridSpawnPatternsSettings grid;
    // No pools are needed, since this test looks slots up and spawns nothing.
    BuildingUnitSpawner spawner(grid, nullptr);
    // The replaced slot comes before c at the same grid position, so c is kept. The null entry at
    // the end has to be skipped.
    spawner.SetSpawnerSlots({a, b, replaced, c, nullptr});
    EXPECT_EQ(spawner.SpawnerSlotAt(0, 0), a);
    EXPECT_EQ(spawner.SpawnerSlotAt(3, 1), b);
    EXPECT_EQ(spawner.SpawnerSlotAt(1, 4), c);
    // A position without a slot gives null, whether it lies among the others, as (2, 2) does, or
    // has a negative index.
    EXPECT_EQ(spawner.SpawnerSlotAt(2, 2), nullptr);
    EXPECT_EQ(spawner.SpawnerSlotAt(4, 0), nullptr);
    EXPECT_EQ(spawner.SpawnerSlotAt(0, 5), nullptr);
    EXPECT_EQ(spawner.SpawnerSlotAt(-1, 0), nullptr);
    // A slot's place follows its node after SetSpawnerSlots: local (6, 0, 2) under a board moved
    // to (1, 0, 10) gives (7, 0, 12).
    board.SetLocalPosition({1, 0, 10});
    EXPECT_EQ(b->WorldPosition(), glm::vec3(7, 0, 12));
}

TEST(SpawnPatternLayout, APatternGivesItsMarkersInOrderAndNothingPastThem) {
    Scene scene("Layout");
    Node& root = scene.CreateNode("Pattern");
    // The root stays inactive until its markers and the pattern component are in place, and is
    // then switched on.
    root.SetActive(false);
    root.SetLocalPosition({0, 0, 5});
    // Points are numbered in the order the children were added, not by name, so Second is point 0
    // and First is point 1.
    root.AddChild("Second").SetLocalPosition({1, 0, 0});
    root.AddChild("First").SetLocalPosition({-1, 0, 0.5f});
    auto& pattern = root.AddComponent<SlotGridSpawnPattern>();
    root.SetActive(true);
    EXPECT_EQ(pattern.PointsCount(), 2);
    EXPECT_EQ(pattern.GetPointPosition(1), glm::vec3(-1, 0, 0.5f));
    // Two markers have the indices 0 and 1, so 2 is past the end and gives the zero vector.
    EXPECT_EQ(pattern.GetPointPosition(2), glm::vec3(0.0f));
    // These points are in world space, unlike GetPointPosition: the root's z of 5 is added, which
    // turns 0 and 0.5 into 5 and 5.5.
    EXPECT_EQ(pattern.GetSpawnPoints(), (std::vector<glm::vec3>{{1, 0, 5}, {-1, 0, 5.5f}}));
}

}  // namespace
}  // namespace quorvane::test
