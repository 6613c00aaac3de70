#pragma once
// A duration as content writes it, in hours, minutes and seconds: purchase cooldowns, simulator intervals.
// Made in code it is normalised (90 seconds read as 1:30); read from content it stays as written.

#include "engine/base/date_time.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class TimeData {
  public:
    TimeData() = default;
    TimeData(int hours, int minutes, int seconds);

    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }
    int TotalSeconds() const { return _hours * 3600 + _minutes * 60 + _seconds; }
    bool HasCooldown() const { return _hours > 0 || _minutes > 0 || _seconds > 0; }
    TimeSpan ToTimeSpan() const { return TimeSpan(_hours, _minutes, _seconds); }

    // Carries whole minutes out of the seconds and whole hours out of the minutes; negatives stay as they
    // are.
    void Normalize();

    // The time left of the first after the second, never below zero. Whole days stay in the hours.
    friend TimeData operator-(const TimeData& first, const TimeData& second);
    bool operator==(const TimeData&) const = default;

  private:
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    BOOST_DESCRIBE_CLASS(TimeData, (), (), (), (_hours, _minutes, _seconds))
};

// A range of whole numbers that includes both ends; a random amount from it is GetInt(Min, Max + 1).
struct IntRangeValue {
    int min = 0;
    int max = 0;
    bool operator==(const IntRangeValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(IntRangeValue, (), (min, max))

}  // namespace quorvane
