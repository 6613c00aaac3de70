#pragma once
// The remaining time of a cooldown, an offer or an event, in its two largest units: "2d 5h", "3h 7m",
// "4m 05s", "09s". A span of zero or less reads "00s".

#include <string>

namespace quorvane {

class TimeSpan;

std::string ToCooldownString(const TimeSpan& span);

}  // namespace quorvane
