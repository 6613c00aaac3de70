#pragma once
// The endless mode's save file, "EndlessModeSave": the weekly cycle (its local start, index, best waves,
// claimed milestones and runs), the leaderboard's current day and the final day of a cycle whose placement
// reward waits, each stored field by field, and the endless tickets with the local date of their last
// daily grant. Dates of never are year 1; -1 marks a day or rank that is not there.

#include "engine/base/date_time.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace quorvane {

struct EndlessModeSave {
    DateTime CycleStartDate;
    std::int32_t CycleIndex = 0;
    std::int32_t BestWaveInCycle = 0;
    std::int32_t BestWaveAllTime = 0;
    std::vector<std::int32_t> ClaimedMilestoneIndices;
    std::vector<std::int32_t> LeaderboardBotWaves;       // best first
    std::vector<std::int32_t> PendingPlacementBotWaves;  // best first
    std::int32_t PendingPlacementRank = -1;
    std::int32_t PendingPlacementWave = 0;
    std::int32_t PendingPlacementRunAttempt = 1;
    std::int32_t RunsStartedInCycle = 0;
    std::int32_t LeaderboardDayIndex = -1;
    std::int32_t LeaderboardTopWave = 0;
    std::int32_t LeaderboardBottomWave = 0;
    std::int32_t LeaderboardPlayerPosition = 0;  // 1-based; 0 when the player is not on the board
    std::int32_t LeaderboardAnchorWave = 0;
    std::int32_t PendingPlacementCycleIndex = 0;
    std::int32_t PendingPlacementDayIndex = -1;
    std::int32_t PendingPlacementTopWave = 0;
    std::int32_t PendingPlacementBottomWave = 0;
    std::int32_t PendingPlacementPlayerPosition = 0;
    std::int32_t PendingPlacementAnchorWave = 0;
    DateTime LastTicketGrantDate;
    std::int32_t TicketAmount = 0;
    bool operator==(const EndlessModeSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(EndlessModeSave, (),
                      (CycleStartDate, CycleIndex, BestWaveInCycle, BestWaveAllTime, ClaimedMilestoneIndices,
                       LeaderboardBotWaves, PendingPlacementBotWaves, PendingPlacementRank,
                       PendingPlacementWave, PendingPlacementRunAttempt, RunsStartedInCycle,
                       LeaderboardDayIndex, LeaderboardTopWave, LeaderboardBottomWave,
                       LeaderboardPlayerPosition, LeaderboardAnchorWave, PendingPlacementCycleIndex,
                       PendingPlacementDayIndex, PendingPlacementTopWave, PendingPlacementBottomWave,
                       PendingPlacementPlayerPosition, PendingPlacementAnchorWave, LastTicketGrantDate,
                       TicketAmount))

}  // namespace quorvane
