#pragma once
// The device's clock: UTC, in 100 ns ticks from the start of year 1, the unit dates are kept in.
//
// Headless runs use a virtual clock that moves only as frames pass, so that a run is the same however
// fast it goes; a window uses the system's. Either can be set to a given time (`--now`) and moved forwards
// or back (the `clock` script command), after which it goes on from there.

#include "engine/base/clock.h"
#include "engine/base/date_time.h"

#include <cstdint>

namespace quorvane {

inline constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00Z

class DeviceClock : public Clock {
  public:
    std::int64_t NowTicks() const { return ReadTicks() + _offset; }
    DateTime UtcNow() const override { return DateTime(NowTicks(), DateTimeKind::Utc); }
    void SetNow(std::int64_t ticks) { _offset = ticks - ReadTicks(); }
    void SetNow(DateTime now) { SetNow(now.Ticks()); }
    // Moves the clock by that many seconds; false, and the clock as it was, when that would take it
    // outside the dates it keeps (year 1 to year 9999).
    [[nodiscard]] bool Shift(double seconds);

    // A frame that took this many real seconds has passed.
    virtual void Advance(double seconds) = 0;

  protected:
    virtual std::int64_t ReadTicks() const = 0;

  private:
    std::int64_t _offset = 0;
};

class VirtualDeviceClock final : public DeviceClock {
  public:
    explicit VirtualDeviceClock(std::int64_t startTicks) : _ticks(startTicks) {}
    void Advance(double seconds) override;

  protected:
    std::int64_t ReadTicks() const override { return _ticks; }

  private:
    std::int64_t _ticks;
    double _fraction = 0;  // of a tick, carried so that frames of 1/60 s add up exactly
};

class SystemDeviceClock final : public DeviceClock {
  public:
    void Advance(double) override {}

  protected:
    std::int64_t ReadTicks() const override;
};

}  // namespace quorvane
