/*
 * Checks the seeded generator and the service that shares random streams between named channels. A
 * channel with its own seed draws from its own stream; any other draws from the default one, which
 * is the engine until a seed is set. The tests predict results by running a second generator from
 * the same seed in step, so the number and order of draws matter. The service is called through
 * static functions, and the fixture constructs one for each test.
 */
#include "core/random/random_service.h"
#include "core/random/seeded_random.h"

#include "engine/platform/uniform_random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace quorvane {
namespace {

// The generator is taken by reference and moves on with each draw, so a second call continues the
// sequence.
std::vector<int> Draws(SeededRandom& random, int count, int min = 0, int max = 1000) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.Next(min, max));
    return draws;
}

TEST(SeededRandomTest, SequenceDependsOnTheSeedAlone) {
    SeededRandom a(42), b(42), negative(-42), other(43);
    const std::vector<int> first = Draws(a, 20);
    EXPECT_EQ(first, Draws(b, 20));
    // The sign of a seed is ignored.
    EXPECT_EQ(first, Draws(negative, 20));
    EXPECT_NE(first, Draws(other, 20));

    // The sequence is fixed for every device: these are the method's first values for seed 0.
    SeededRandom zero(0);
    EXPECT_EQ(zero.Next(0, std::numeric_limits<int>::max()), 1559595546);
    EXPECT_EQ(zero.Next(0, std::numeric_limits<int>::max()), 1755192844);
    EXPECT_EQ(zero.Next(0, std::numeric_limits<int>::max()), 1649316166);

    // The lowest int has no positive counterpart in its type, so it shares the stream of the
    // highest.
    SeededRandom lowest(std::numeric_limits<std::int32_t>::min()),
        highest(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Draws(lowest, 10), Draws(highest, 10));
}

TEST(SeededRandomTest, RangesKeepTheirEnds) {
    SeededRandom random(7);
    // Equal ends give that value back.
    EXPECT_EQ(random.Next(5, 5), 5);
    bool sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        const int value = random.Next(1, 4);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        // The upper end is excluded, so 3 is the top of 1 to 4; this confirms that it does come
        // up.
        sawTop |= value == 3;
        const double sample = random.Sample();
        ASSERT_GE(sample, 0.0);
        ASSERT_LT(sample, 1.0);
    }
    EXPECT_TRUE(sawTop);
}

class RandomServiceTest : public ::testing::Test {
  protected:
    // Declared before the service, which receives a pointer to it.
    UniformRandom engine{99};
    RandomService random{&engine};
};

TEST_F(RandomServiceTest, UnseededChannelsShareTheDefaultStream) {
    UniformRandom copy(99);
    // The copy is drawn in the same order: "rps" takes the first value and the unnamed call the
    // second, which proves that they share one stream.
    EXPECT_EQ(RandomService::GetInt(0, 1000, "rps"), copy.Range(0, 1000));
    EXPECT_EQ(RandomService::GetInt(0, 1000), copy.Range(0, 1000));
    EXPECT_EQ(RandomService::GetInt(4, 4), 4);
    EXPECT_FALSE(RandomService::IsCustomSeed());
}

TEST_F(RandomServiceTest, ABattleSeedSeedsEveryBattleChannelButNotTheDailyDeals) {
    RandomService::SetBattleSeed(21);
    EXPECT_TRUE(RandomService::IsCustomSeed());
    for (std::string_view channel : RandomChannels::BattleSeeded) {
        // A fresh generator for each channel shows that every one starts at the first value of
        // seed 21. If they shared a stream, the second channel would already differ.
        SeededRandom fresh(21);
        EXPECT_EQ(RandomService::GetInt(0, 1000, channel), fresh.Next(0, 1000)) << channel;
    }
    // The daily deals share the default stream, so a draw there moves it on.
    SeededRandom defaults(21);
    // This is the first value of seed 21, so the battle seed also reached the default stream.
    EXPECT_EQ(RandomService::GetInt(0, 1000, RandomChannels::DailyDeals), defaults.Next(0, 1000));
    EXPECT_EQ(RandomService::GetInt(0, 1000), defaults.Next(0, 1000));
}

TEST_F(RandomServiceTest, ASeededChannelRepeatsAndLeavesTheOthersAlone) {
    auto sequence = [] {
        std::vector<int> draws;
        // Twelve draws of three values allow 531441 sequences, so a match by chance is very
        // unlikely.
        for (int i = 0; i < 12; ++i)
            draws.push_back(RandomService::GetInt(0, 3, "rps"));
        return draws;
    };
    RandomService::SetChannelSeed("rps", 11);
    const std::vector<int> first = sequence();
    // Setting the same seed again restarts the stream; without it the second sequence would
    // continue from the thirteenth draw.
    RandomService::SetChannelSeed("rps", 11);
    EXPECT_EQ(sequence(), first);

    // "combat" is not seeded, so it still comes from the engine.
    UniformRandom copy(99);
    EXPECT_EQ(RandomService::GetInt(0, 1000, "combat"), copy.Range(0, 1000));
}

TEST_F(RandomServiceTest, SetSeedMovesTheDefaultStreamAndTheEngine) {
    RandomService::SetSeed(5);
    EXPECT_TRUE(RandomService::IsCustomSeed());
    SeededRandom expected(5);
    EXPECT_EQ(RandomService::GetInt(0, 1000), expected.Next(0, 1000));
    // "building" has no seed of its own, so it takes the second value of the default stream.
    EXPECT_EQ(RandomService::GetInt(0, 1000, "building"), expected.Next(0, 1000));
    UniformRandom reseeded(5);
    // The two draws above came from the seeded stream, so the engine is still at its first value
    // for seed 5.
    EXPECT_EQ(engine.NextBits(), reseeded.NextBits());

    // Initialize empties the channels but keeps drawing from a seeded stream.
    RandomService::SetChannelSeed("upgrade", 3);
    random.Initialize();
    EXPECT_TRUE(RandomService::IsCustomSeed());
}

TEST_F(RandomServiceTest, SeededFloatsNeverReachTheTop) {
    RandomService::SetSeed(1);
    for (int i = 0; i < 20000; ++i) {
        const float value = RandomService::GetFloat(0, 1);
        ASSERT_GE(value, 0.0f);
        // Narrowing can break this bound: a double such as 0.99999999 becomes exactly 1 as a
        // float.
        ASSERT_LT(value, 1.0f);
    }
    EXPECT_EQ(RandomService::GetFloat(2, 2), 2.0f);
}

}  // namespace
}  // namespace quorvane
