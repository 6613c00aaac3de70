#pragma once
// The project's clock for the endless tests: a manual clock and a zone that leaves winter time (UTC+1) for
// summer time (UTC+2) at 01:00 UTC on the last Sunday of March 2027, so local midnights can be crossed and
// a night of 23 hours tried.

#include "core/time/time_service.h"
#include "engine/base/clock.h"
#include "engine/content/record.h"
#include "meta/endless/endless_mode_config.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::test {

class SpringForwardZone final : public TimeZone {
  public:
    static DateTime ChangeUtc() { return *DateTime::FromDate(2027, 3, 28, 1, 0, 0, 0, DateTimeKind::Utc); }
    TimeSpan UtcOffset(DateTime utc) const override { return TimeSpan(utc < ChangeUtc() ? 1 : 2, 0, 0); }
};

// Local time in the zone: the UTC instant that shows it.
inline DateTime LocalToUtc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    const DateTime wall = *DateTime::FromDate(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
    const DateTime winter = wall - TimeSpan(1, 0, 0);
    return winter < SpringForwardZone::ChangeUtc() ? winter : wall - TimeSpan(2, 0, 0);
}

inline EndlessModeConfig ReadEndlessConfig(const std::string& json) {
    EndlessModeConfig config;
    ReadContext context("endless/test.json");
    EXPECT_TRUE(ReadRecord(json, config, context)) << json;
    return config;
}

class EndlessClock {
  public:
    explicit EndlessClock(DateTime utc) : clock(utc) {}
    void SetLocal(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        clock.Set(LocalToUtc(year, month, day, hour, minute, second));
    }

    ManualClock clock;
    SpringForwardZone zone;
    TimeService time{clock, zone};
};

}  // namespace quorvane::test
