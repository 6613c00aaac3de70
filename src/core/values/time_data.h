#pragma once
// A duration as content writes it, in hours, minutes and seconds, such as a purchase's cooldown; turned into
// seconds or a span where the rules count.

#include "engine/base/date_time.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class TimeData {
  public:
    TimeData() = default;
    TimeData(int hours, int minutes, int seconds) : _hours(hours), _minutes(minutes), _seconds(seconds) {}

    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }
    int TotalSeconds() const { return _hours * 3600 + _minutes * 60 + _seconds; }
    bool HasCooldown() const { return _hours > 0 || _minutes > 0 || _seconds > 0; }
    TimeSpan ToTimeSpan() const { return TimeSpan(_hours, _minutes, _seconds); }

  private:
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    BOOST_DESCRIBE_CLASS(TimeData, (), (), (), (_hours, _minutes, _seconds))
};

}  // namespace quorvane
