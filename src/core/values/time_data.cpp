#include "core/values/time_data.h"

#include <cstdint>

namespace quorvane {

TimeData::TimeData(int hours, int minutes, int seconds)
    : _hours(hours), _minutes(minutes), _seconds(seconds) {
    Normalize();
}

void TimeData::Normalize() {
    if (_seconds >= 60) {
        _minutes += _seconds / 60;
        _seconds %= 60;
    }
    if (_minutes >= 60) {
        _hours += _minutes / 60;
        _minutes %= 60;
    }
}

TimeData operator-(const TimeData& first, const TimeData& second) {
    TimeSpan difference = first.ToTimeSpan() - second.ToTimeSpan();
    if (difference < TimeSpan())
        difference = TimeSpan();
    // Total hours, not the hours of the day: a difference of 25 hours is 25:00:00, not 1:00:00.
    const auto hours = static_cast<int>(difference.Ticks() / TimeSpan::TicksPerHour);
    return TimeData(hours, difference.Minutes(), difference.Seconds());
}

}  // namespace quorvane
