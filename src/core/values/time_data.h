#pragma once
// A duration typed into authored data, such as a purchase's cooldown: whole hours, minutes and seconds as
// a designer writes them, turned into seconds or a span where the rules count.

#include "engine/base/date_time.h"

#include <boost/describe/class.hpp>

namespace quorvane {

struct TimeData {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    int TotalSeconds() const { return hours * 3600 + minutes * 60 + seconds; }
    bool HasCooldown() const { return hours > 0 || minutes > 0 || seconds > 0; }
    TimeSpan ToTimeSpan() const { return TimeSpan(hours, minutes, seconds); }
};
BOOST_DESCRIBE_STRUCT(TimeData, (), (hours, minutes, seconds))

}  // namespace quorvane
