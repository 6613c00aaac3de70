#pragma once
// The arena's leaderboard. There are no other players: a fixed population of 10000 places has ratings that
// fall along a curve from 8000 at the top, each with a small noise of its own and a generated name, and the
// player's rating takes its place among them. Every place always has the same rating and name, so nothing
// is stored.
//
// The rows are the top place, the three places above the player, the player and the three below. Near the
// top those windows meet, and each place is listed once: the places above the player start after the top
// row, and a player in first place is the top row.

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class ArenaSystem;

struct ArenaLeaderboardEntry {
    int Position = 0;  // 1-based, as shown
    std::string Name;
    int Rating = 0;
    bool IsPlayer = false;
};

struct ArenaLeaderboardData {
    int PlayerPosition = 0;                      // 1-based
    std::vector<ArenaLeaderboardEntry> Entries;  // in display order
};

class ArenaLeaderboardProvider {
  public:
    static constexpr int TOTAL_PLAYERS = 10000;
    static constexpr int MAX_RATING = 8000;
    static constexpr int NEARBY_COUNT = 3;
    static constexpr int PLAYER_ROW_INDEX = 4;
    static constexpr const char* PLAYER_NAME = "YOU";

    explicit ArenaLeaderboardProvider(const ArenaSystem& arenaSystem) : _arenaSystem(arenaSystem) {}

    ArenaLeaderboardData GetLeaderboardData() const;
    static ArenaLeaderboardData GetLeaderboardData(int playerRating);
    // The first place whose rating is at or below the player's, 0-based.
    static int FindPlayerPosition(int playerRating);
    static ArenaLeaderboardEntry CreateEntry(int position);
    static int GetRatingForPosition(int position);
    static int GetNoisyRating(int position, int baseRating);

  private:
    const ArenaSystem& _arenaSystem;
};

}  // namespace quorvane
