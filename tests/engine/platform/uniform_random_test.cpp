/*
 * These tests check that a UniformRandom repeats its sequence for a given seed, keeps to its
 * ranges, and can be installed as the current stream for code that is handed none.
 */
#include "engine/platform/uniform_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane {
namespace {

TEST(UniformRandom, OneSeedGivesOneSequence) {
    UniformRandom a(7), b(7), c(8);
    std::vector<std::uint32_t> first, second, other;
    for (int i = 0; i < 16; ++i) {
        first.push_back(a.NextBits());
        second.push_back(b.NextBits());
        other.push_back(c.NextBits());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    a.Seed(7);
    EXPECT_EQ(a.NextBits(), first[0]);
}

TEST(UniformRandom, RangesKeepTheirBoundsAndReachEveryValue) {
    UniformRandom random(1);
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        ++counts[value + 2];
    }
    // Five values over 5000 draws give 1000 each on average; 150 is about five standard
    // deviations, ample room for chance.
    for (int count : counts)
        EXPECT_NEAR(count, 1000, 150);
    // An empty or reversed range gives its lower argument back.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(0.25f, 0.75f);
        ASSERT_GE(value, 0.25f);
        ASSERT_LE(value, 0.75f);
    }
}

TEST(UniformRandom, CurrentIsTheInstalledStreamOrAFallback) {
    UniformRandom mine(3);
    UniformRandom::SetCurrent(&mine);
    EXPECT_EQ(&UniformRandom::Current(), &mine);
    // The installed stream is held by address, so it must be taken out before mine goes out of
    // scope.
    UniformRandom::SetCurrent(nullptr);
    EXPECT_NE(&UniformRandom::Current(), &mine);
}

}  // namespace
}  // namespace quorvane
