#include "engine/loop/device_clock.h"

#include <chrono>
#include <cmath>

namespace quorvane {

void DeviceClock::Shift(double seconds) {
    _offset += static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

void VirtualDeviceClock::Advance(double seconds) {
    _fraction += seconds * static_cast<double>(kTicksPerSecond);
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
