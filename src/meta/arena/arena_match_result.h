#pragma once
// How an arena match ended, and what it did to the player's standing.

#include <cstdint>

namespace quorvane {

enum class ArenaMatchOutcome : std::int32_t { Victory = 0, Defeat = 1, Draw = 2 };

struct ArenaMatchResult {
    ArenaMatchOutcome Outcome = ArenaMatchOutcome::Defeat;
    // The rating won on a victory, minus the stake taken at entry on a defeat, 0 on a draw.
    int RatingDelta = 0;
    int TotalRating = 0;
    // The matches entered, this one included.
    int Attempt = 0;
    // The tier of the rating that the match was fought at, after the entry's stake.
    int TierIndex = 0;
    int WinStreak = 0;
    float StreakMultiplier = 1;

    bool operator==(const ArenaMatchResult&) const = default;
};

}  // namespace quorvane
