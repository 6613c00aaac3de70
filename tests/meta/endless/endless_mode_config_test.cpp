/*
 * Checks how the endless mode config reads its JSON: defaults for absent fields, out-of-range
 * values corrected, and ranks matched to placement rewards. Each test parses its own text through
 * ReadEndlessConfig and then asks the getters, so the expectations are about what callers see
 * rather than what the JSON says.
 */
#include "endless_fixture.h"

namespace quorvane::test {
namespace {

TEST(EndlessModeConfigTest, ANewAssetHoldsTheDefaults) {
    const EndlessModeConfig config = ReadEndlessConfig(R"({"guid": "endless.empty"})");
    EXPECT_EQ(config.LoopWaveCount(), 20);
    EXPECT_EQ(config.DurationDays(), 7);
    EXPECT_EQ(config.DailyTickets(), 2);
    EXPECT_EQ(config.RunRewardSettings().BaseRewardWave(), 20);
    EXPECT_EQ(config.GuaranteedCoinsUpgradeAfterWave(), 50);
    EXPECT_EQ(config.MaxRewardedRank(), 0);
    EXPECT_TRUE(config.GetPlacementRewards(1).empty());
    const EndlessBotSettings& bots = config.BotSettings();
    EXPECT_EQ(bots.BotCount(), 49);
    EXPECT_EQ(bots.DailyRankDropMax(), 3);
    EXPECT_EQ(bots.ChaserCountMax(), 4);
    EXPECT_EQ(bots.LeaderGapMin(), 6);
    EXPECT_EQ(bots.MaxDailyWaveGain(), 100);
    EXPECT_FALSE(bots.IsWinningWave(250));
    // The winning test is strict: 250 itself is still an ordinary wave.
    EXPECT_TRUE(bots.IsWinningWave(251));
    // With no day bands configured, asking for a day still gives an empty band whose leader wave
    // reads 1.
    EXPECT_TRUE(bots.GetDayBand(3).Knots().empty());
    EXPECT_EQ(bots.GetDayBand(3).RangeLabel(), "No knots");
    EXPECT_EQ(bots.GetDayBand(3).LeaderWaveMax(), 1);
}

TEST(EndlessModeConfigTest, PropertiesKeepCarelessValuesInRange) {
    const EndlessModeConfig config = ReadEndlessConfig(R"({
      "statGrowthTiers": [{"fromWave": 120, "addPerWave": 0.25, "growthPercentPerWave": 5},
                          {"fromWave": -4, "addPerWave": -1, "growthPercentPerWave": -3}],
      "runRewardSettings": {"baseRewardWave": 0},
      "botSettings": {"botCount": -2, "dailyRankDropMin": 4, "dailyRankDropMax": 2, "chaseGapMax": 0,
        "leaderGapMin": 9, "leaderGapMax": 3, "maxDailyWaveGain": -5,
        "dayBands": [{"knots": [{"rank": 12, "waveMin": 8, "waveMax": 3}, {"rank": 0, "waveMin": 40, "waveMax": 55},
                                {"rank": 12, "waveMin": 2, "waveMax": 6}]},
                     {"knots": [{"rank": 1, "waveMin": 90, "waveMax": 99}]}],
        "rankGuarantees": [{"minWave": 30, "bestRank": 15, "worstRank": 25}, {"minWave": 40, "bestRank": 8, "worstRank": 4},
                           {"minWave": 40, "bestRank": 1, "worstRank": 2}]}})");
    const auto& tiers = config.StatGrowthTiers();
    EXPECT_FLOAT_EQ(tiers[0].GrowthPerWave(), 0.05f);
    EXPECT_EQ(tiers[0].RangeLabel(), "Wave 120+: +0.25 then +5% per wave");
    EXPECT_EQ(tiers[1].FromWave(), 1);
    EXPECT_EQ(tiers[1].AddPerWave(), 0.0f);
    EXPECT_EQ(tiers[1].GrowthPerWave(), 0.0f);
    EXPECT_EQ(config.RunRewardSettings().BaseRewardWave(), 1);

    const EndlessBotSettings& bots = config.BotSettings();
    EXPECT_EQ(bots.BotCount(), 0);
    // A maximum below its minimum reads as the minimum: drops of 4 and 2 give 4, and leader gaps
    // of 9 and 3 give 9 below.
    EXPECT_EQ(bots.DailyRankDropMax(), 4);
    EXPECT_EQ(bots.ChaseGapMax(), 1);
    EXPECT_EQ(bots.LeaderGapMax(), 9);
    EXPECT_EQ(bots.MaxDailyWaveGain(), 1);

    // A knot whose most is below its least reads its least; rank 0 reads 1; equal ranks keep the first.
    const EndlessDayBandData& band = bots.GetDayBand(-3);
    EXPECT_EQ(band.Knots()[0].WaveMax(), 8);
    EXPECT_EQ(band.Knots()[0].RangeLabel(), "Rank 12: wave 8 - 8");
    // Knots stay in the order they were written, so leader and bottom are found by rank: rank 0
    // reads 1 and makes the second knot the leader.
    EXPECT_EQ(band.GetLeaderKnot(), &band.Knots()[1]);
    EXPECT_EQ(band.GetBottomKnot(), &band.Knots()[0]);
    EXPECT_EQ(band.RangeLabel(), "Leader 40 - 55 | Bottom 8 - 8");
    // Day indices are clamped to the bands there are: -3 above took the first, and 9 takes the
    // last of two, whose leader reaches 99.
    EXPECT_EQ(bots.GetDayBand(9).LeaderWaveMax(), 99);

    ASSERT_NE(bots.TryGetGuarantee(45), nullptr);
    // Wave 45 meets the minimums 30, 40 and 40. The highest wins, and the earlier of the equal
    // pair is kept, so the best rank is 8 and its worst rank of 4 is raised to 8.
    EXPECT_EQ(bots.TryGetGuarantee(45)->BestRank(), 8);
    EXPECT_EQ(bots.TryGetGuarantee(45)->WorstRank(), 8);
    EXPECT_EQ(bots.TryGetGuarantee(45)->RangeLabel(), "Wave 40+: rank 8 - 8");
    EXPECT_EQ(bots.TryGetGuarantee(39)->MinWave(), 30);
    // Wave 20 is below the lowest minimum, 30, so there is no guarantee and callers must handle
    // null.
    EXPECT_EQ(bots.TryGetGuarantee(20), nullptr);
}

TEST(EndlessModeConfigTest, PlacementBandsGiveTheFirstBandHoldingTheRank) {
    const EndlessModeConfig config = ReadEndlessConfig(R"({"placementRewards": [
        {"fromRank": 1, "toRank": 3, "rewards": [{"amount": 30}]},
        {"fromRank": 3, "toRank": 10, "rewards": [{"amount": 10}, {"amount": 11}]},
        {"fromRank": 12, "toRank": 12, "rewards": [{"amount": 5}]}]})");
    EXPECT_EQ(config.MaxRewardedRank(), 12);
    const auto amounts = [&](int rank) {
        std::vector<int> found;
        for (const auto& reward : config.GetPlacementRewards(rank))
            found.push_back(reward->Amount());
        return found;
    };
    // Rank 3 lies in both 1 - 3 and 3 - 10; the first band wins and the two are not added
    // together.
    EXPECT_EQ(amounts(3), (std::vector<int>{30}));
    EXPECT_EQ(amounts(4), (std::vector<int>{10, 11}));
    // Rank 11 falls in the gap between bands and earns nothing, although it is below
    // MaxRewardedRank.
    EXPECT_TRUE(amounts(11).empty());
    EXPECT_TRUE(amounts(13).empty());
    EXPECT_EQ(RangeLabel(config.PlacementRewards()[0]), "Rank 1 - 3");
    EXPECT_EQ(RangeLabel(config.PlacementRewards()[2]), "Rank 12");
}

}  // namespace
}  // namespace quorvane::test
