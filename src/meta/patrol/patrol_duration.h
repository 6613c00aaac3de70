#pragma once
// Patrol time booked on one stage: the stage's index and the seconds. Kept as it is in "GameData"
// (member "PatrolDurationPerStage").

#include "engine/base/date_time.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace quorvane {

struct PatrolDuration {
    std::int32_t StageIndex = 0;
    float Seconds = 0;

    TimeSpan ToTimeSpan() const { return TimeSpan::FromSeconds(Seconds); }
    float TotalHours() const { return Seconds / 3600.0f; }
};
BOOST_DESCRIBE_STRUCT(PatrolDuration, (), (StageIndex, Seconds))

}  // namespace quorvane
