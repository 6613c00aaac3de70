#pragma once
// The daily streak quest's save file, "DailyStreakQuestSave": when the current event started (local time;
// never, before the first event), what was claimed in it, its points, which event of the authored weeks it
// is, and the quest counters that the counting quests of the streak and of the quest chain share. The
// event's end is a cooldown, saved with the player's other cooldowns.

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

struct DailyStreakQuestSave {
    DateTime EventStartDate;
    std::vector<std::string> CompletedQuestGuids;       // in claim order
    std::vector<std::int32_t> ClaimedMilestoneIndices;  // in claim order
    std::int32_t TotalPoints = 0;
    std::int32_t CycleIndex = 0;
    OrderedMap<std::string, std::int32_t> QuestCounters;  // by quest guid, or "RewardedAdsWatched"
    bool operator==(const DailyStreakQuestSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(DailyStreakQuestSave, (),
                      (EventStartDate, CompletedQuestGuids, ClaimedMilestoneIndices, TotalPoints, CycleIndex,
                       QuestCounters))

}  // namespace quorvane
