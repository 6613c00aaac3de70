/*
 * Moves the clock by adjusting an offset over ReadTicks, so the virtual and the system clock shift
 * alike.
 */
#include "engine/loop/device_clock.h"

#include <chrono>
#include <cmath>

namespace quorvane {

bool DeviceClock::Shift(double seconds) {
    // In doubles first: a move of many millennia does not fit the ticks it would be counted in.
    const double ticks = seconds * static_cast<double>(kTicksPerSecond);
    const double target = static_cast<double>(NowTicks()) + ticks;
    // Tested before _offset is touched, so a refused shift changes nothing; NaN and infinity are
    // refused too.
    if (!std::isfinite(ticks) || target < 0 || target > static_cast<double>(DateTime::MaxTicks))
        return false;
    _offset += static_cast<std::int64_t>(std::llround(ticks));
    return true;
}

void VirtualDeviceClock::Advance(double seconds) {
    _fraction += seconds * static_cast<double>(kTicksPerSecond);
    // A frame of 1/60 s is 166,666.67 ticks: 166,666 are added and the 0.67 waits for the next
    // frame.
    const double whole = std::floor(_fraction);
    _ticks += static_cast<std::int64_t>(whole);
    _fraction -= whole;
}

std::int64_t SystemDeviceClock::ReadTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

}  // namespace quorvane
