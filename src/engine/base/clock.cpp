#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

namespace quorvane {
namespace {

// 1970-01-01 in ticks from year 1.
constexpr std::int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

}  // namespace

TimeSpan SystemTimeZone::UtcOffset(DateTime utc) const {
    // Rules are only known for the years that the C library covers; outside them the nearest rule holds.
    std::int64_t seconds = (utc.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr std::int64_t limit = std::int64_t{1} << 40;
    seconds = seconds < -limit ? -limit : seconds > limit ? limit : seconds;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return {};
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

DateTime SystemClock::UtcNow() const {
    // The present always fits the system clock; only stored dates may be "never".
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

}  // namespace quorvane
