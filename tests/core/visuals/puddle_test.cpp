/*
 * Follows a puddle from a grid of cells to a closed spline. The free functions are tested first:
 * the contour of the active cells is extracted, its corners are cut, the points are smoothed and
 * seeded waves are added, each step taking an outline and returning a new one. The generator tests
 * then run the whole chain on a scene node and read the result from the spline beside it,
 * including what happens when the grid has no active cell.
 */
#include "core/visuals/puddle_outline.h"
#include "core/visuals/puddle_spline_generator.h"

#include "engine/base/log.h"
#include "engine/gfx/spline.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// Every point lies on the square's edge, and the outline reaches all four corners.
void ExpectSquare(const Outline& points, float half, std::size_t count = 4) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(points.size(), count);
    int corners = 0;
    for (const glm::vec2& p : points) {
        EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.y)), half, 1e-5f);
        EXPECT_LE(std::min(std::abs(p.x), std::abs(p.y)), half + 1e-5f);
        // A corner has both coordinates at the half size, while other edge points have just one.
        corners += std::abs(std::abs(p.x) - half) < 1e-5f && std::abs(std::abs(p.y) - half) < 1e-5f;
    }
    EXPECT_EQ(corners, 4);
}

TEST(PuddleOutlineTest, OneCellIsASquareCentredAndInset) {
    const PuddleGrid one{{true}};
    ExpectSquare(ExtractContour(one, 1, 0), 0.5f);
    ExpectSquare(ExtractContour(one, 1, 0.1f), 0.4f);
    // The half size is 3 / 2 - 0.1 = 1.4. Straight runs are not merged: each side gives one point
    // per cell, so 4 x 3 = 12.
    ExpectSquare(ExtractContour(PuddleGrid(3, std::vector<bool>(3, true)), 1, 0.1f), 1.4f, 12);
    EXPECT_TRUE(ExtractContour(PuddleGrid(3, std::vector<bool>(3, false)), 1, 0.1f).empty());
}

TEST(PuddleOutlineTest, AnLShapeIsWalkedOnceRound) {
    const PuddleGrid l{{true, true}, {true, false}};
    const Outline outline = ExtractContour(l, 1, 0);
    // Three cells in an L have a border of eight unit edges, one point for each.
    EXPECT_EQ(outline.size(), 8u);
    const auto [low, high] = std::minmax_element(outline.begin(), outline.end(),
                                                 [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    EXPECT_FLOAT_EQ(high->x - low->x, 2);
}

TEST(PuddleOutlineTest, CellsTouchingAtACornerGiveTheFirstCellOnly) {
    const PuddleGrid diagonal{{true, false}, {false, true}};
    // The outline is a single loop and closes after the first cell. It is centred on that cell,
    // not on the 2 by 2 grid, or the square would sit off the origin.
    ExpectSquare(ExtractContour(diagonal, 1, 0), 0.5f);
}

TEST(PuddleOutlineTest, CornerCuttingDoublesAndSmoothingFollowsItsStrength) {
    // A cell size of 2 puts the corners at (±1, ±1), a distance of √2 from the centre.
    const Outline square = ExtractContour({{true}}, 2, 0);
    // Each pass doubles the points: 4, 8, 16.
    EXPECT_EQ(Subdivide(square, 2).size(), 16u);
    // A strength this small returns the outline exactly as it was.
    EXPECT_EQ(Smooth(square, 0.0005f), square);
    // One pass at 0.05 pulls a corner 5 % of the way to the middle of its neighbours, here the centre.
    const Outline pulled = Smooth(square, 0.05f);
    EXPECT_NEAR(glm::length(pulled[0]), 0.95f * std::sqrt(2.0f), 1e-5f);
    // At full strength each point becomes the mean of its neighbours: four corners meet in the middle.
    for (const glm::vec2& p : Smooth(square, 1))
        EXPECT_NEAR(glm::length(p), 0, 1e-5f);
}

TEST(PuddleOutlineTest, WavesDependOnTheSeedAndStayWithinTheAmplitude) {
    // Eight border points doubled three times give 64, enough for the waves to show between the
    // corners.
    const Outline base = Subdivide(ExtractContour({{true, true}, {true, true}}, 1, 0), 3);
    const Outline a = AddWaves(base, 0.15f, 3, 9), b = AddWaves(base, 0.15f, 3, 9),
                  c = AddWaves(base, 0.15f, 3, 10);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_LE(glm::length(a[i] - base[i]), 0.15f + 1e-5f);
}

class PuddleGeneratorTest : public ::testing::Test {
  protected:
    Scene scene{"Authoring"};
    Node& node = scene.CreateNode("Puddle");
    ClosedSpline& spline = node.AddComponent<ClosedSpline>();
    PuddleSplineGenerator& generator = node.AddComponent<PuddleSplineGenerator>();
};

TEST_F(PuddleGeneratorTest, AnEmptyGridWarnsAndKeepsTheSpline) {
    // Three known points, so that an unchanged count shows the failed run wrote nothing.
    spline.SetPoints({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}});
    log::Capture capture;
    generator.Generate();
    EXPECT_TRUE(capture.Contains(
        "PuddleSplineGenerator: grid produces no valid contour. Need at least one active cell."));
    EXPECT_EQ(spline.Points().size(), 3u);
}

TEST_F(PuddleGeneratorTest, ANegativeGridSizeGivesAnEmptyGrid) {
    generator.ResizeGrid(-2, 3);
    // A negative size counts as zero. With 3 by -1 the rows remain but hold no cells, and that
    // grid has no contour either.
    EXPECT_EQ(generator.GridRows(), 0);
    generator.RandomizeGrid(3, -1);
    EXPECT_EQ(generator.GridRows(), 3);
    EXPECT_EQ(generator.GridCols(), 0);
    log::Capture capture;
    generator.Generate();
    EXPECT_TRUE(capture.Contains("grid produces no valid contour"));
}

TEST_F(PuddleGeneratorTest, AFixedSeedGivesTheSameSplineTwice) {
    generator.ResizeGrid(3, 3);
    // Turned off so that both runs below start from seed 12.
    generator.SetRandomizeSeedOnGenerate(false);
    generator.SetSeed(12);
    generator.Generate();
    const std::vector<glm::vec3> first = spline.Points();
    // A full 3 by 3 grid has 12 border points, and the generator's own corner cutting multiplies
    // them by four.
    EXPECT_EQ(first.size(), 12u * 4u);
    for (const glm::vec3& p : first) {
        EXPECT_EQ(p.y, 0);
        EXPECT_LT(std::abs(p.x), 1.6f);
    }
    generator.Generate();
    EXPECT_EQ(spline.Points(), first);
}

TEST_F(PuddleGeneratorTest, RandomGridsFollowTheSeed) {
    generator.SetSeed(77);
    generator.RandomizeGrid(4, 5);
    EXPECT_EQ(generator.GridRows(), 4);
    EXPECT_EQ(generator.GridCols(), 5);
    // Filled row by row, so cell (2, 3) sits at index 2 x 5 + 3 = 13.
    std::vector<bool> first;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k)
            first.push_back(generator.IsActive(r, k));
    // The second call starts again from the seed instead of drawing on, so it rebuilds the same
    // cells.
    generator.RandomizeGrid(4, 5);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(generator.IsActive(r, k), first[static_cast<std::size_t>(r * 5 + k)]);
    // Indexes outside the grid read as inactive, here the row just past the end and a column
    // before the start.
    EXPECT_FALSE(generator.IsActive(4, 0));
    EXPECT_FALSE(generator.IsActive(0, -1));
    const auto on = std::count(first.begin(), first.end(), true);
    // About 15 of the 20 cells are expected, so this bound leaves plenty of room.
    EXPECT_GT(on, 5);  // three in four, give or take
}

}  // namespace
}  // namespace quorvane
