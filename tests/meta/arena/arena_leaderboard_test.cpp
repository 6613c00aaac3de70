/*
 * Checks the leaderboard that ArenaLeaderboardProvider builds around a player: a rating for each
 * bot's place, a search that turns the player's rating into a place, and the rows shown around it.
 * Most expectations come from the provider's own functions, so the tests pin how these agree with
 * each other, not exact bot data. The search and the rating formula count places from 0, while the
 * Position of an entry counts from 1; s and s + 1 therefore name the same place.
 */
#include "meta/arena/arena_leaderboard_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quorvane {
namespace {

using Board = ArenaLeaderboardProvider;

std::vector<int> Positions(const ArenaLeaderboardData& data) {
    std::vector<int> positions;
    for (const ArenaLeaderboardEntry& entry : data.Entries)
        positions.push_back(entry.Position);
    return positions;
}

// The row index counts from 0 and is not the place; -1 means that no row is marked as the
// player's.
int PlayerRow(const ArenaLeaderboardData& data) {
    for (std::size_t i = 0; i < data.Entries.size(); ++i)
        if (data.Entries[i].IsPlayer)
            return static_cast<int>(i);
    return -1;
}

TEST(ArenaLeaderboard, ThePopulationFallsFromTheTopWithAFixedNoise) {
    EXPECT_NEAR(Board::GetRatingForPosition(0), 8000, 20);
    EXPECT_LE(Board::GetRatingForPosition(9999), 20);
    EXPECT_NEAR(Board::GetRatingForPosition(5000), 2828, 21);  // 8000 x 0.5^1.5
    // The noise has to depend on the place alone, or a bot's rating and name would change between
    // two looks at the board.
    EXPECT_EQ(Board::GetRatingForPosition(1234), Board::GetRatingForPosition(1234));
    EXPECT_EQ(Board::CreateEntry(42).Name, Board::CreateEntry(42).Name);
    EXPECT_EQ(Board::CreateEntry(42).Position, 43);
}

TEST(ArenaLeaderboard, ThePlayerTakesTheSearchedPlaceAndTheBotsBelowMoveDown) {
    const int s = Board::FindPlayerPosition(2500);
    EXPECT_NEAR(Board::GetRatingForPosition(s), 2500, 45);
    const ArenaLeaderboardData data = Board::GetLeaderboardData(2500);
    EXPECT_EQ(data.PlayerPosition, s + 1);
    // Eight rows: the top place, three bots above the player, the player and three below. With s =
    // 3000 they would be 1, 2998, 2999, 3000, 3001 for the player, then 3002 to 3004.
    EXPECT_THAT(Positions(data), ::testing::ElementsAre(1, s - 2, s - 1, s, s + 1, s + 2, s + 3, s + 4));
    EXPECT_EQ(PlayerRow(data), Board::PLAYER_ROW_INDEX);
    EXPECT_EQ(data.Entries[4].Name, "YOU");
    EXPECT_EQ(data.Entries[4].Rating, 2500);
    // Bots above the player keep their own number: CreateEntry(s - 1) has Position s, which is
    // what row 3 shows.
    EXPECT_EQ(data.Entries[3].Name, Board::CreateEntry(s - 1).Name);
    EXPECT_EQ(data.Entries[5].Name, Board::CreateEntry(s + 1).Name);  // place s + 1's bot, shown one lower
    EXPECT_EQ(data.Entries[5].Rating, Board::GetRatingForPosition(s + 1));
    EXPECT_EQ(Positions(Board::GetLeaderboardData(2500)), Positions(data));
}

// Near the top the window above the player reaches the top row: each place is listed once, and a player
// in first place is the top row.
TEST(ArenaLeaderboard, NearTheTopEachPlaceIsListedOnce) {
    // Since emplace keeps the first rating stored for a place, each place gets the highest rating
    // that leads to it. The map's order by place lets the loop below stop at the first place past
    // 4.
    std::map<int, int> ratingForPlace;  // the first rating, from the top down, that the search puts there
    for (int rating = 8100; rating > 7000; --rating)
        ratingForPlace.emplace(Board::FindPlayerPosition(rating), rating);
    ASSERT_TRUE(ratingForPlace.contains(0));
    int nearTop = 0;
    for (const auto& [place, rating] : ratingForPlace) {
        if (place > 4)
            break;
        ++nearTop;
        // The player stands at place + 1 with three rows below, so the list ends at place + 4.
        // Place 0 gives 1 to 4 and place 4 gives 1 to 8, the last window that joins the top row
        // without a gap.
        std::vector<int> expected;
        for (int position = 1; position <= place + 4; ++position)
            expected.push_back(position);
        EXPECT_EQ(Positions(Board::GetLeaderboardData(rating)), expected) << "search position " << place;
    }
    // The noise may leave some places that no rating leads to; this keeps the loop from passing
    // after checking hardly any.
    EXPECT_GE(nearTop, 3);
    EXPECT_EQ(Board::GetLeaderboardData(9000).Entries[0].Name, "YOU");
    EXPECT_EQ(Board::GetLeaderboardData(9000).PlayerPosition, 1);
}

TEST(ArenaLeaderboard, AtTheBottomTheRowsStopAtTheLastPlace) {
    const ArenaLeaderboardData data = Board::GetLeaderboardData(0);
    EXPECT_GT(data.PlayerPosition, 9900);
    // Fewer than three rows follow when the board ends first: a player two places above the last
    // has 2 rows below.
    EXPECT_EQ(Positions(data).back() - data.PlayerPosition,
              std::min(3, Board::TOTAL_PLAYERS - data.PlayerPosition));
    EXPECT_LE(Positions(data).back(), Board::TOTAL_PLAYERS);
}

}  // namespace
}  // namespace quorvane
