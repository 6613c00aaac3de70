#include "meta/endless/endless_leaderboard.h"

#include "core/formats/fake_player_name_generator.h"
#include "engine/content/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quorvane {
namespace {

using Waves = std::vector<std::int32_t>;

EndlessModeConfig ReadConfig(const std::string& botSettings) {
    EndlessModeConfig config;
    ReadContext context("endless/test.json");
    EXPECT_TRUE(
        ReadRecord(R"({"guid": "endless.test", "botSettings": )" + botSettings + "}", config, context));
    return config;
}

// Six bots on a curve with knots at ranks 1, 3 and 6; the other settings keep their defaults.
const char* kSixBots = R"({
  "botCount": 6,
  "dayBands": [{"knots": [{"rank": 6, "waveMin": 2, "waveMax": 5}, {"rank": 1, "waveMin": 20, "waveMax": 30},
                          {"rank": 3, "waveMin": 10, "waveMax": 14}]}]
})";

class EndlessLeaderboardTest : public ::testing::Test {
  protected:
    EndlessModeConfig config = ReadConfig(kSixBots);
    EndlessLeaderboardProvider board{config};
};

// The expected waves were worked out from the seeds and the generator's steps as the rules lay them out.
TEST_F(EndlessLeaderboardTest, TheSeedsGiveTheSameBoardOnEveryDevice) {
    EXPECT_EQ(board.NaturalWaves(2, 0), (Waves{27, 19, 10, 7, 7, 3}));
    EXPECT_EQ(board.NaturalWaves(2, 1), (Waves{28, 26, 13, 6, 5, 5}));
    // Day 1 keeps day 0's waves where they were higher, and its leader pulls ahead of the runner-up.
    EXPECT_EQ(board.NaturalBoard(2, 1), (Waves{40, 26, 13, 7, 7, 5}));

    const EndlessLeaderboardDayState day0 = board.RollDayState(2, 0, EndlessLeaderboardDayState::Empty(), 12);
    EXPECT_EQ(day0, (EndlessLeaderboardDayState{Waves{33, 19, 10, 7, 7, 3}, 0, 33, 3, 3, 12}));
    EXPECT_EQ(board.RollDayState(2, 1, day0, 12),
              (EndlessLeaderboardDayState{Waves{40, 26, 16, 7, 7, 5}, 1, 40, 5, 4, 12}));
    EXPECT_EQ(board.RollDayState(2, 1, day0, 35),
              (EndlessLeaderboardDayState{Waves{49, 31, 28, 27, 26, 5}, 1, 49, 5, 2, 35}));
    EXPECT_EQ(board.RollDayState(2, 1, day0, 35), board.RollDayState(2, 1, day0, 35));
}

TEST_F(EndlessLeaderboardTest, EqualWavesRankThePlayerFirstAndAWinningWaveLeadsTheBoard) {
    EndlessLeaderboardDayState state;
    state.DayIndex = 3;
    state.BotWaves = Waves{300, 40, 20, 20, 9, 1};
    EXPECT_EQ(board.GetPlayerRank(0, state, 20), 3);
    EXPECT_EQ(board.GetPlayerRank(0, state, 0), 7);

    const auto entries = board.BuildEntries(0, state, 20);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[2], (EndlessLeaderboardEntry{3, "YOU", 20, true}));
    EXPECT_EQ(entries[3].Wave, 20);
    // A bot's name belongs to its place: the bot at index 2 is the fourth row, below the player.
    EXPECT_EQ(entries[3].Name, FakePlayerNameGenerator::Generate(0 * 7919 + 2 * 31 + 1));
    EXPECT_EQ(entries[0].Name, FakePlayerNameGenerator::Generate(1));
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].Position, static_cast<int>(i) + 1);

    // Above the winning wave every bot is capped at the player's wave, so the player comes first.
    const auto winning = board.BuildEntries(0, state, 251);
    EXPECT_TRUE(winning.front().IsPlayer);
    EXPECT_EQ(winning[1].Wave, 251);
    EXPECT_EQ(board.GetPlayerRank(0, state, 251), 1);
}

TEST_F(EndlessLeaderboardTest, APlayerWithoutAWaveIsLastAndHasNoPosition) {
    const EndlessLeaderboardDayState day = board.RollDayState(0, 0, EndlessLeaderboardDayState::Empty(), 0);
    EXPECT_EQ(day.PlayerPosition, EndlessLeaderboardDayState::NO_PLAYER_POSITION);
    EXPECT_EQ(day.AnchorWave, 0);
    // Unshaped, the day is the natural board.
    EXPECT_EQ(*day.BotWaves, board.NaturalBoard(0, 0));
    EXPECT_TRUE(board.BuildEntries(0, day, 0).back().IsPlayer);
    // An unrolled state shows day 0's natural board.
    EXPECT_EQ(board.VisibleWaves(0, EndlessLeaderboardDayState::Empty(), 5), board.NaturalBoard(0, 0));
}

TEST(EndlessLeaderboardShapes, KnotsAndBotCountsShapeTheNaturalBoard) {
    const EndlessModeConfig none = ReadConfig(R"({"botCount": 0, "dayBands": [{"knots": [{"rank": 1}]}]})");
    const EndlessLeaderboardProvider empty(none);
    const EndlessLeaderboardDayState day = empty.RollDayState(0, 0, EndlessLeaderboardDayState::Empty(), 7);
    EXPECT_EQ(day, (EndlessLeaderboardDayState{Waves{}, 0, 1, 1, 1, 7}));
    EXPECT_EQ(empty.BuildEntries(0, day, 7), (std::vector<EndlessLeaderboardEntry>{{1, "YOU", 7, true}}));

    // A single knot at rank 1 gives every bot its wave, then the leader gap (6 … 15) lifts the first.
    const EndlessModeConfig single =
        ReadConfig(R"({"botCount": 5, "dayBands": [{"knots": [{"rank": 1, "waveMin": 8, "waveMax": 8}]}]})");
    const Waves flat = EndlessLeaderboardProvider(single).NaturalBoard(4, 0);
    EXPECT_EQ(Waves(flat.begin() + 1, flat.end()), (Waves{8, 8, 8, 8}));
    EXPECT_GE(flat[0], 14);
    EXPECT_LE(flat[0], 23);

    // Knots at ranks 1, 10 and 49 fill the ranks between them as falling segments; a knot past the
    // bot count takes the last place, and a later knot whose place is taken draws nothing.
    const EndlessModeConfig wide = ReadConfig(R"({"botCount": 49, "dayBands": [{"knots": [
        {"rank": 1, "waveMin": 90, "waveMax": 120}, {"rank": 10, "waveMin": 40, "waveMax": 60},
        {"rank": 70, "waveMin": 3, "waveMax": 9}, {"rank": 80, "waveMin": 500, "waveMax": 500}]}]})");
    const Waves waves = EndlessLeaderboardProvider(wide).NaturalWaves(1, 0);
    ASSERT_EQ(waves.size(), 49u);
    EXPECT_TRUE(std::is_sorted(waves.rbegin(), waves.rend()));
    EXPECT_GE(waves[0], 90);
    EXPECT_LE(waves[9], 60);
    EXPECT_GE(waves[9], 40);
    EXPECT_LE(waves[48], 9);
    EXPECT_GE(waves[48], 3);
}

// A week of days played with a best wave that climbs: the player falls at most the drawn daily drop
// (3 places by default), and no bot gains more than the daily cap over its place the day before.
TEST(EndlessLeaderboardShapes, AWeekKeepsTheDailyDropAndTheDailyGainCap) {
    const EndlessModeConfig config = ReadConfig(R"({"botCount": 49, "maxDailyWaveGain": 25, "dayBands": [
        {"knots": [{"rank": 1, "waveMin": 40, "waveMax": 60}, {"rank": 49, "waveMin": 1, "waveMax": 5}]},
        {"knots": [{"rank": 1, "waveMin": 150, "waveMax": 200}, {"rank": 49, "waveMin": 20, "waveMax": 40}]},
        {"knots": [{"rank": 1, "waveMin": 400, "waveMax": 500}, {"rank": 25, "waveMin": 90, "waveMax": 120},
                   {"rank": 49, "waveMin": 50, "waveMax": 70}]}],
      "rankGuarantees": [{"minWave": 30, "bestRank": 10, "worstRank": 20}]})");
    const EndlessLeaderboardProvider board(config);
    for (std::int32_t cycle = 0; cycle < 6; ++cycle) {
        EndlessLeaderboardDayState previous = EndlessLeaderboardDayState::Empty();
        std::int32_t previousRank = 0;
        for (std::int32_t day = 0; day < 7; ++day) {
            const std::int32_t wave = 10 + day * 12 + cycle * 5;
            const EndlessLeaderboardDayState state = board.RollDayState(cycle, day, previous, wave);
            const Waves& waves = *state.BotWaves;
            ASSERT_EQ(waves.size(), 49u);
            EXPECT_EQ(state.PlayerPosition, board.GetPlayerRank(cycle, state, wave));
            if (previous.IsRolled()) {
                const Waves before = board.VisibleWaves(cycle, previous, wave);
                for (std::size_t i = 0; i < waves.size(); ++i)
                    EXPECT_LE(waves[i], before[i] + 25)
                        << "cycle " << cycle << " day " << day << " bot " << i;
                // The player's wave only rose, so yesterday's place is at most yesterday's rank.
                EXPECT_LE(state.PlayerPosition, previousRank + 3) << "cycle " << cycle << " day " << day;
            }
            previous = state;
            previousRank = state.PlayerPosition;
        }
    }
}

}  // namespace
}  // namespace quorvane
