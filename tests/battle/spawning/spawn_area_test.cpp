/*
 * Checks where units come to stand when an area or a set of scene markers spawns them, and what
 * they carry. Area builds a spawner over a box centred at x 0 and z 8, and a SpawnPatternData
 * chooses grid, cascade or random placement in it. The units are returned in placement order, so
 * tests compare them by index or regroup them by depth with Rows. The pools, shared units and
 * waves come from the fixture's one WaveDriver.
 */
#include "battle/waves/wave_driver_fixture.h"

#include "battle/spawning/slots_unit_spawner.h"
#include "battle/spawning/spawn_area_unit_spawner.h"
#include "battle/spawning/spawn_pattern_data.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace quorvane::test {
namespace {

// The units' x positions by row depth, rows nearest first.
std::vector<std::vector<float>> Rows(const std::vector<BaseUnit*>& units) {
    // The key is the depth in rounded hundredths, so float noise does not split a row: 7.1 and
    // 7.10001 both give 710. The map sorts the keys, and x values keep their spawn order within a
    // row.
    std::map<int, std::vector<float>> rows;
    for (BaseUnit* unit : units)
        rows[static_cast<int>(std::lround(unit->Position().z * 100))].push_back(unit->Position().x);
    std::vector<std::vector<float>> ordered;
    for (auto& [z, xs] : rows)
        ordered.push_back(xs);
    return ordered;
}

class SpawnAreas : public ::testing::Test {
  protected:
    // The extents are half sizes: 3 in x covers -3 to 3, and 1 in z covers 7 to 9.
    SpawnAreaUnitSpawner Area(const glm::vec3& extents) {
        return SpawnAreaUnitSpawner({{0, 0.5f, 8}, extents}, driver.battle.Battle().UnitPools(), driver.waves,
                                    driver.battle.Battle().EnemySharedUnits());
    }
    const UnitData& Goblin() { return driver.battle.Unit("enemy.goblin"); }

    WaveDriver driver;
};

TEST_F(SpawnAreas, AGridCentresItsRowsInDepthAndFillsThemLeftToRight) {
    SpawnAreaUnitSpawner area = Area({3, 0.5f, 1});
    const std::vector<BaseUnit*> units =
        area.SpawnUnit(Goblin(), SpawnPatternData(SpawnPatternType::GRID, 7, 3, 0.9f));
    ASSERT_EQ(units.size(), 7u);
    const auto rows = Rows(units);
    // Seven units at three per row make rows of 3, 3 and 1.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 3u);
    EXPECT_EQ(rows[1].size(), 3u);
    ASSERT_EQ(rows[2].size(), 1u);
    EXPECT_NEAR(units[3]->Position().z - units[0]->Position().z, 0.9f, 1e-4);
    EXPECT_NEAR(units[1]->Position().x - units[0]->Position().x, 0.9f, 1e-4);
    // The lone unit of the last row stands in line with the first column; a short row is not
    // centred.
    EXPECT_FLOAT_EQ(units[6]->Position().x, units[0]->Position().x);
    EXPECT_FLOAT_EQ(units[0]->Position().y, 0.0f);
    // The middle row stands on the drawn origin, which lies in the area.
    EXPECT_LE(std::abs(units[3]->Position().z - 8), 1.0f);
}

TEST_F(SpawnAreas, ACascadeInterlocksItsShorterRowsBetweenTheFullOnes) {
    SpawnAreaUnitSpawner area = Area({3, 0.5f, 1});
    const std::vector<BaseUnit*> units =
        area.SpawnUnit(Goblin(), SpawnPatternData(SpawnPatternType::CASCADE, 7, 3, 0.9f));
    ASSERT_EQ(units.size(), 7u);
    const auto rows = Rows(units);
    ASSERT_EQ(rows.size(), 3u);
    // The same seven units make rows of 3, 2 and 2 here, where the grid made 3, 3 and 1.
    ASSERT_EQ(rows[0].size(), 3u);
    ASSERT_EQ(rows[1].size(), 2u);
    ASSERT_EQ(rows[2].size(), 2u);
    // A unit of a short row stands midway between two neighbours of the full one: with those at
    // -0.9, 0 and 0.9, the short row is at -0.45 and 0.45.
    for (const auto& shortRow : {rows[1], rows[2]}) {
        EXPECT_NEAR(shortRow[0], (rows[0][0] + rows[0][1]) / 2, 1e-4);
        EXPECT_NEAR(shortRow[1], (rows[0][1] + rows[0][2]) / 2, 1e-4);
    }
}

TEST_F(SpawnAreas, ARowWiderThanTheAreaStartsAtItsLeftEdgeAndABadFormationIsRefused) {
    SpawnAreaUnitSpawner narrow = Area({1, 0.5f, 1});
    const std::vector<BaseUnit*> row =
        narrow.SpawnUnit(Goblin(), SpawnPatternData(SpawnPatternType::GRID, 5, 5, 1));
    ASSERT_EQ(row.size(), 5u);
    // Five units at a spacing of 1 span 4, but the area is only 2 wide. The row starts at the left
    // edge, x -1, and runs out on the right.
    EXPECT_FLOAT_EQ(row[0]->Position().x, -1.0f);
    // The argument is a width to keep inside the area. With 1, half of it on each side leaves x
    // between -0.5 and 0.5; the 1e-5 allows for rounding.
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 point = narrow.GetRandomPoint(1.0f);
        EXPECT_GE(point.x - 0.5f, -1.0f - 1e-5f);
        EXPECT_LE(point.x + 0.5f, 1.0f + 1e-5f);
    }

    log::Capture captured;
    EXPECT_TRUE(narrow.SpawnUnit(Goblin(), SpawnPatternData(SpawnPatternType::CASCADE, 4, 0, 1)).empty());
    EXPECT_TRUE(captured.Contains("0 units per row cannot be formed")) << captured.Text();
    // Random placement forms no rows, so the zero that refuses a cascade does not matter and four
    // units are spawned.
    EXPECT_EQ(narrow.SpawnUnit(Goblin(), SpawnPatternData(SpawnPatternType::RANDOM, 4, 0, 1)).size(), 4u);
}

TEST_F(SpawnAreas, AreaUnitsCarryTheCurrentWavesMultipliers) {
    const TestStage stage({{{"enemy.goblin", 1, 2}}});
    driver.Select(stage);
    ASSERT_TRUE(driver.waves->Initialize());
    // The values are the health, damage and castle damage multipliers, in that order. They are set
    // before the wave starts, and the unit spawned afterwards carries them.
    driver.waves->OverrideStatsMultiplierData({2, 3, 4});
    driver.waves->StartWave();
    BaseUnit* goblin = Area({3, 0.5f, 1}).SpawnUnit(Goblin());
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->HealthPoints().HealthMultiplier(), 2.0f);
    EXPECT_EQ(goblin->DamageMultiplier, 3.0f);
    EXPECT_EQ(goblin->CastleDamageMultiplier, 4.0f);
}

TEST_F(SpawnAreas, MarkersPlaceTheirDefinitionsUnitsRoundThemAndTheLaterMarkerWins) {
    Scene& scene = driver.battle.GetScene();
    auto marker = [&](const UnitData* data, const glm::vec3& position) {
        Node& node = scene.CreateNode("Marker");
        node.SetWorldPosition(position);
        return &node.AddComponent<UnitSpawnerSlot>(data);
    };
    const UnitData& knight = driver.battle.Unit("unit.knight");
    // Two markers name the knight, and the one at x 3, z 2 comes later and is used. The marker
    // without a definition between them must do no harm.
    const std::vector<UnitSpawnerSlot*> slots{marker(&knight, {-5, 0, 0}), marker(nullptr, {0, 0, 0}),
                                              marker(&knight, {3, 0, 2})};
    SlotsUnitSpawner spawner(slots, driver.battle.Battle().UnitPools(),
                             driver.battle.Battle().PlayerSharedUnits(), 1);
    // With a size of 1 a unit lands within 0.5 of the marker on each axis. Five spawns would show
    // if the first marker at x -5 were still in use.
    for (int i = 0; i < 5; ++i) {
        BaseUnit* unit = spawner.SpawnUnit(knight);
        ASSERT_NE(unit, nullptr);
        EXPECT_LE(std::abs(unit->Position().x - 3), 0.5f);
        EXPECT_LE(std::abs(unit->Position().z - 2), 0.5f);
        EXPECT_EQ(unit->SharedUnit(), &driver.battle.Battle().PlayerSharedUnits().GetSharedUnit(knight));
    }
    log::Capture captured;
    // A unit that no marker names gives null and a log line; the spawner does not fall back to
    // another marker.
    EXPECT_EQ(spawner.SpawnUnit(Goblin()), nullptr);
    EXPECT_TRUE(captured.Contains("No marker for enemy.goblin")) << captured.Text();
}

}  // namespace
}  // namespace quorvane::test
