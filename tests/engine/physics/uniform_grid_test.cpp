#include "engine/physics/uniform_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// Boxes scattered over and beyond a 10 by 10 field of unit cells, from points to boxes many cells wide,
// from a fixed seed so that a failure repeats.
std::vector<GroundRect> Scatter(int count, float largest, std::uint32_t seed) {
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<GroundRect> rects;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 low{next() * 14.0f - 7.0f, next() * 14.0f - 7.0f};
        rects.push_back({low, low + glm::vec2(next(), next()) * largest});
    }
    return rects;
}

std::vector<std::uint32_t> Meeting(const std::vector<GroundRect>& rects, const GroundRect& area) {
    std::vector<std::uint32_t> found;
    for (std::uint32_t i = 0; i < rects.size(); ++i)
        if (area.Meets(rects[i]))
            found.push_back(i);
    return found;
}

struct Spread {
    int count;
    float largest;  // 0: points; up to a cell: all kept in one cell; beyond: some span
};

class UniformGridTest : public ::testing::TestWithParam<Spread> {};

TEST_P(UniformGridTest, QueriesFindWhatMeetsTheAreaOnceEach) {
    const std::vector<GroundRect> rects = Scatter(GetParam().count, GetParam().largest, 7);
    UniformGrid grid;
    grid.Configure({{-5.0f, -5.0f}, {5.0f, 5.0f}}, 1.0f);
    grid.Build(rects);
    for (const GroundRect& area : Scatter(60, 3.0f, 11)) {
        std::vector<std::uint32_t> visited;
        grid.Query(area, [&](std::uint32_t item) { visited.push_back(item); });
        std::vector<std::uint32_t> meeting;
        for (std::uint32_t item : visited)
            if (area.Meets(rects[item]))
                meeting.push_back(item);
        std::vector<std::uint32_t> sorted = visited;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an item visited twice";
        std::sort(meeting.begin(), meeting.end());
        EXPECT_EQ(meeting, Meeting(rects, area));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UniformGridTest,
                         ::testing::Values(Spread{300, 0.0f}, Spread{300, 0.9f}, Spread{200, 4.0f}));

TEST(UniformGrid, NearRunsOfferEveryPairOfPointsWithinACellOnce) {
    std::vector<GroundRect> points = Scatter(400, 0.0f, 3);
    // Some in the very same place, and some beyond the field, which crowd into its border cells.
    points.push_back(points[5]);
    points.push_back({{-30.0f, 2.0f}, {-30.0f, 2.0f}});
    points.push_back({{-29.5f, 2.5f}, {-29.5f, 2.5f}});
    UniformGrid grid;
    grid.Configure({{-5.0f, -5.0f}, {5.0f, 5.0f}}, 1.0f);
    grid.Build(points);
    // Renumbered as the crowd does: item n is then the nth in cell order.
    std::vector<glm::vec2> sorted;
    grid.ForEachItem([&](std::uint32_t item) { sorted.push_back(points[item].min); });
    grid.RenumberInCellOrder();

    std::vector<std::pair<std::uint32_t, std::uint32_t>> offered;
    grid.ForEachNearRun([&](std::uint32_t first, std::span<const std::uint32_t> others) {
        for (std::uint32_t second : others)
            offered.push_back(std::minmax(first, second));
    });
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(std::adjacent_find(offered.begin(), offered.end()), offered.end()) << "a pair offered twice";
    for (std::uint32_t a = 0; a < sorted.size(); ++a)
        for (std::uint32_t b = a + 1; b < sorted.size(); ++b) {
            const glm::vec2 offset = sorted[a] - sorted[b];
            if (offset.x * offset.x + offset.y * offset.y > 1.0f)
                continue;
            EXPECT_TRUE(std::binary_search(offered.begin(), offered.end(), std::pair{a, b}))
                << "missed " << a << " and " << b;
        }
}

}  // namespace
}  // namespace quorvane
