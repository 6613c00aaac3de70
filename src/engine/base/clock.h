#pragma once
// Where "now" and "here" come from. The application object is handed one clock and one time zone, so that a
// test, a simulator or --now can stand in for the device without touching anything that reads the time.

#include "engine/base/date_time.h"

namespace quorvane {

class TimeZone {
  public:
    virtual ~TimeZone() = default;
    // Local time minus UTC at the given UTC instant.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

// A zone with one offset all year; the zone of tests and of a device that reports no rules.
class FixedTimeZone final : public TimeZone {
  public:
    explicit FixedTimeZone(TimeSpan offset = {}) : _offset(offset) {}
    TimeSpan UtcOffset(DateTime) const override { return _offset; }

  private:
    TimeSpan _offset;
};

// The device's zone, daylight saving included.
class SystemTimeZone final : public TimeZone {
  public:
    TimeSpan UtcOffset(DateTime utc) const override;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public Clock {
  public:
    DateTime UtcNow() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime now) : _now(now.WithKind(DateTimeKind::Utc)) {}
    DateTime UtcNow() const override { return _now; }
    void Set(DateTime now) { _now = now.WithKind(DateTimeKind::Utc); }
    void Advance(TimeSpan span) { _now = _now + span; }

  private:
    DateTime _now;
};

}  // namespace quorvane
