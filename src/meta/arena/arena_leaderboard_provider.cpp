/*
 * The player's rating is turned into a 0-based place by a binary search over computed ratings, and
 * the rows around that place are then generated on the spot. Ratings and names are seeded by the
 * place alone, so the static methods need no shared state.
 */
#include "meta/arena/arena_leaderboard_provider.h"

#include "core/formats/fake_player_name_generator.h"
#include "core/random/seeded_random.h"
#include "meta/arena/arena_system.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

ArenaLeaderboardData ArenaLeaderboardProvider::GetLeaderboardData() const {
    return GetLeaderboardData(_arenaSystem.Rating());
}

ArenaLeaderboardData ArenaLeaderboardProvider::GetLeaderboardData(int playerRating) {
    const int s = FindPlayerPosition(playerRating);
    ArenaLeaderboardData data;
    data.PlayerPosition = s + 1;
    if (s > 0)
        data.Entries.push_back(CreateEntry(0));
    // Place 0 is the top row already.
    for (int place = std::max(1, s - NEARBY_COUNT); place < s; ++place)
        data.Entries.push_back(CreateEntry(place));
    data.Entries.push_back({s + 1, PLAYER_NAME, playerRating, true});
    // The player takes place s, whose bot is not shown; the places below keep their own.
    for (int place = s + 1; place <= std::min(TOTAL_PLAYERS - 1, s + NEARBY_COUNT); ++place)
        data.Entries.push_back(CreateEntry(place));
    return data;
}

int ArenaLeaderboardProvider::FindPlayerPosition(int playerRating) {
    int low = 0;
    int high = TOTAL_PLAYERS - 1;
    while (high > low) {
        const int mid = (low + high) / 2;
        if (playerRating < GetRatingForPosition(mid))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

ArenaLeaderboardEntry ArenaLeaderboardProvider::CreateEntry(int position) {
    return {position + 1, FakePlayerNameGenerator::Generate(position * 31 + 7),
            GetRatingForPosition(position), false};
}

int ArenaLeaderboardProvider::GetRatingForPosition(int position) {
    int base = MAX_RATING;
    if (position > 0) {
        // Falls from 1 at the top to 0 at place 9999; place 5000 gets a base of about 2828. A
        // larger position would make this negative, and pow would give NaN.
        const float left = 1.0f - static_cast<float>(position) / static_cast<float>(TOTAL_PLAYERS - 1);
        base = static_cast<int>(MAX_RATING * std::pow(static_cast<double>(left), 1.5));
    }
    return GetNoisyRating(position, base);
}

int ArenaLeaderboardProvider::GetNoisyRating(int position, int baseRating) {
    SeededRandom random(position * 17 + 31);
    return std::max(0, baseRating + random.Next(-20, 21));
}

}  // namespace quorvane
