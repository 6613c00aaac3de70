/*
 * Checks the enemy grid's conversion between cell indices and local positions, in both directions,
 * and the choice of a formation by group size. The conversions are static and need no settings
 * object; the formations come from the patterns set on one.
 */
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(SlotGrid, CellsLieInRowMajorOrderAndPositionsSnapBackToThem) {
    // Rows hold five cells, 2 apart: x = -4 + 2 * column and z = -2 - 2 * row. Cell 6 is column 1
    // of row 1, hence (-2, 0, -4).
    EXPECT_EQ(SlotGridSpawnPatternsSettings::GetCellLocalPosition(0), glm::vec3(-4, 0, -2));
    EXPECT_EQ(SlotGridSpawnPatternsSettings::GetCellLocalPosition(6), glm::vec3(-2, 0, -4));
    EXPECT_EQ(SlotGridSpawnPatternsSettings::GetCellLocalPosition(14), glm::vec3(4, 0, -6));
    for (int cell = 0; cell < SlotGridSpawnPatternsSettings::GridCellsCount; ++cell) {
        int found = -1;
        EXPECT_TRUE(SlotGridSpawnPatternsSettings::TryGetCellIndex(
            SlotGridSpawnPatternsSettings::GetCellLocalPosition(cell), found));
        EXPECT_EQ(found, cell);
    }

    // A position snaps when x and z are each within 0.75 of a cell: the first case is 0.7 and 0.6
    // away from cell 6.
    const std::pair<glm::vec3, int> cases[] = {
        {{-1.3f, 5, -4.6f}, 6},    // y is ignored
        {{-1.1f, 0, -2}, -1},      // x is 0.9 from the nearest column
        {{4.75f, 0, -6.75f}, 14},  // the tolerance itself still snaps
        {{0, 0, -7}, -1},          // past the last row
        {{10, 0, 0}, -1},
    };
    for (const auto& [position, expected] : cases) {
        // Starting from 99 shows that a miss writes -1 itself.
        int found = 99;
        EXPECT_EQ(SlotGridSpawnPatternsSettings::TryGetCellIndex(position, found), expected >= 0);
        EXPECT_EQ(found, expected) << position.x << ", " << position.z;
    }
}

TEST(SlotGrid, AGroupLargerThanEveryFormationFieldsTheLargestWithAWarning) {
    SlotGridSpawnPatternsSettings settings;
    settings.SetSpawnPatterns(
        {SlotGridSpawnPositions({{0, 0, 0}}), SlotGridSpawnPositions({{-0.5f, 0, 0.3f}, {0.5f, 0, 0.3f}})});
    EXPECT_TRUE(settings.GetSpawnPoints(0).empty());
    EXPECT_TRUE(settings.GetSpawnPoints(-2).empty());
    EXPECT_EQ(settings.GetSpawnPoints(1).size(), 1u);
    // The pattern for n units sits at index n - 1, so a group of 2 takes the second.
    EXPECT_EQ(settings.GetSpawnPoints(2)[1], glm::vec3(0.5f, 0, 0.3f));

    log::Capture captured;
    EXPECT_EQ(settings.GetSpawnPoints(2).size(), 2u);
    EXPECT_EQ(captured.Text(), "");
    EXPECT_EQ(settings.GetSpawnPoints(9).size(), 2u);
    EXPECT_TRUE(captured.Contains("A group of 9 has no formation; it fields the largest, of 2"))
        << captured.Text();

    // With no patterns at all there is no largest one to fall back on, and the result is empty.
    EXPECT_TRUE(SlotGridSpawnPatternsSettings().GetSpawnPoints(3).empty());
}

}  // namespace
}  // namespace quorvane
