/*
 * Checks stage number types: level-ups counted from per-wave coefficients, enemy stat multipliers
 * looked up by wave, and growth bands laid end to end along the waves. The objects are built from
 * literal lists or defaults and then queried, so no content is loaded. Much of the checking is at
 * the edges: empty lists, an index one past the end or negative, and a band of no length.
 */
#include "defs/stages/enemy_stat_multiplier_settings.h"
#include "defs/stages/looped_stage_multiplier_progression.h"
#include "defs/stages/wave_level_progression_data.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(WaveLevelProgressionData, CountsWholeLevelsWhereTheRunningSumCrossesThem) {
    struct Case {
        std::vector<float> coefficients;
        std::vector<int> levelUps;
        int totalLevels;
    };
    // The second case sums to 0.5, 1.0 and 2.5, whose whole parts rise by 0, 1 and 1. In the last,
    // 2.0 gives two levels in one wave. These fractions are exact in binary, so a sum meant to
    // reach a whole number does not fall just short of it.
    const Case cases[] = {
        {{}, {}, 0},
        {{0.5f, 0.5f, 1.5f}, {0, 1, 1}, 2},
        {{0.75f, 0.75f, 0.75f, 0.75f}, {0, 1, 1, 1}, 3},
        {{0.25f, 0.25f, 0.25f}, {0, 0, 0}, 0},
        {{2.0f, 0.5f, 0.5f}, {2, 0, 1}, 3},
    };
    for (const Case& c : cases) {
        const WaveLevelProgressionData data(c.coefficients);
        EXPECT_EQ(data.GetLevelUpsPerWave(), c.levelUps);
        EXPECT_EQ(data.GetTotalLevels(), c.totalLevels);
        EXPECT_EQ(data.WavesCount(), static_cast<int>(c.coefficients.size()));
    }
}

TEST(WaveLevelProgressionData, CoefficientsOutsideTheListAreZero) {
    const WaveLevelProgressionData data({0.5f, 1.25f});
    EXPECT_EQ(data.GetCoefficient(1), 1.25f);
    EXPECT_EQ(data.GetCoefficient(-1), 0.0f);
    EXPECT_EQ(data.GetCoefficient(2), 0.0f);
    EXPECT_EQ(data.GetTotalCoefficientsSum(), 1.75f);
}

TEST(EnemyStatMultiplierSettings, WavesOutsideTheListsFallBack) {
    const EnemyStatMultiplierSettings plain({1.0f, 1.2f, 1.4f}, false, {9.0f}, 1.5f);
    EXPECT_EQ(plain.GetHealthMultiplier(2), 1.4f);
    EXPECT_EQ(plain.GetHealthMultiplier(3), 1.0f);
    EXPECT_EQ(plain.GetHealthMultiplier(-1), 1.0f);
    // Without the override the damage list is ignored.
    EXPECT_EQ(plain.GetDamageMultiplier(0), 1.0f);
    EXPECT_EQ(plain.GetDamageMultiplier(1), 1.2f);
    EXPECT_EQ(plain.CastleDamageMultiplier(), 1.5f);

    // A short damage list falls back to that wave's health value, not to 1.
    const EnemyStatMultiplierSettings overridden({1.0f, 1.2f, 1.4f}, true, {2.0f});
    EXPECT_EQ(overridden.GetDamageMultiplier(0), 2.0f);
    EXPECT_EQ(overridden.GetDamageMultiplier(2), 1.4f);
    EXPECT_EQ(overridden.GetDamageMultiplier(5), 1.0f);
    EXPECT_EQ(overridden.CastleDamageMultiplier(), 1.0f);
}

TEST(LoopedStageMultiplierProgression, ResolvesTheBandOfAWave) {
    const LoopedStageMultiplierProgression none;
    EXPECT_EQ(none.ResolveBandIndex(0), -1);
    EXPECT_EQ(none.GetDelta(3), 0.0f);

    // Widths add up: the first band covers waves 0 to 4, the band of width 0 covers none, the
    // third covers 5 to 9, and the last starts at 10 and holds on past its own width.
    const LoopedStageMultiplierProgression bands({{5, 0.1f}, {0, 9.0f}, {5, 0.2f}, {10, 0.3f}});
    const std::pair<int, int> waveToBand[] = {{0, 0},  {4, 0},  {5, 2},  {9, 2},
                                              {10, 3}, {19, 3}, {20, 3}, {99, 3}};
    for (auto [wave, band] : waveToBand)
        EXPECT_EQ(bands.ResolveBandIndex(wave), band) << "wave " << wave;
    EXPECT_EQ(bands.GetDelta(7), 0.2f);
    EXPECT_EQ(bands.GetDelta(50), 0.3f);
}

TEST(WaveBandDelta, DefaultsToFiveWavesWithoutGrowth) {
    const WaveBandDelta band;
    EXPECT_EQ(band.WaveCount(), 5);
    EXPECT_EQ(band.Delta(), 0.0f);
}

}  // namespace
}  // namespace quorvane
