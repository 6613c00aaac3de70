/*
 * Checks calendar arithmetic, time spans, ISO 8601 text and time zone conversion against dates
 * worked out by hand. Most expected values are built with the Utc helper, and failures to build or
 * parse a date show as an empty result rather than a wrong date. Zones are passed in as fixed
 * offsets, so the results do not depend on the zone of the machine. The one check that reads the
 * real time is the SystemClock comparison at the end.
 */
#include "engine/base/date_time.h"
#include "engine/base/clock.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Takes the value without checking for an empty result, so it is meant for dates that exist; tests
// of invalid dates call FromDate themselves.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromDate(year, month, day, hour, minute, second, 0, DateTimeKind::Utc).value();
}

TEST(DateTime, LeapYearsAndCalendarFields) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // A century year is a leap year only when 400 divides it: 2000 is one, 1900 and 2100 are not.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_FALSE(DateTime::FromDate(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromDate(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromDate(0, 12, 31));

    const DateTime leapDay = Utc(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    // 31 days of January plus 29.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.WeekDay(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Second(), 9);
    EXPECT_EQ(Utc(2024, 12, 31).DayOfYear(), 366);
    // A tick is 100 ns, counted from the start of year 1: 719,162 days of 864,000,000,000 ticks
    // each.
    EXPECT_EQ(Utc(1970, 1, 1).Ticks(), 621'355'968'000'000'000);  // the Unix epoch, as saves count it
}

TEST(DateTime, YearOneIsNeverAndStaysInRange) {
    const DateTime never = DateTime::Never();
    EXPECT_TRUE(never.IsNever());
    EXPECT_EQ(never.Year(), 1);
    EXPECT_EQ(never.Month(), 1);
    EXPECT_EQ(never.Day(), 1);
    EXPECT_EQ(never.WeekDay(), DayOfWeek::Monday);
    EXPECT_EQ(never.ToIso8601(), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(never.AddDays(-1), never);  // clamped, not wrapped
    EXPECT_LT(never, Utc(1, 1, 1, 0, 0, 1));
    // The upper end clamps in the same way as the lower one.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
}

TEST(DateTime, SpansAndDayArithmetic) {
    const DateTime start = Utc(2024, 2, 28, 22, 0, 0);
    EXPECT_EQ(start.AddDays(1), Utc(2024, 2, 29, 22, 0, 0));
    EXPECT_EQ(start.AddHours(3), Utc(2024, 2, 29, 1, 0, 0));
    // Four arguments are days, hours, minutes and seconds; three start at hours, and a single one
    // is a count of ticks.
    EXPECT_EQ(start + TimeSpan(2, 0, 0, 0), Utc(2024, 3, 1, 22, 0, 0));
    EXPECT_EQ(Utc(2023, 2, 28).AddDays(1), Utc(2023, 3, 1));
    // A day the target month lacks becomes that month's last day instead of spilling into the next
    // month.
    EXPECT_EQ(Utc(2024, 1, 31).AddMonths(1), Utc(2024, 2, 29));
    EXPECT_EQ(Utc(2024, 2, 29).AddYears(1), Utc(2025, 2, 28));
    EXPECT_EQ(start.Date(), Utc(2024, 2, 28));
    // Counts changes of date, not elapsed time: only 26.5 hours pass here, but midnight is crossed
    // twice.
    EXPECT_EQ(start.DaysUntil(Utc(2024, 3, 1, 0, 30)), 2);

    const TimeSpan span = Utc(2024, 3, 2, 3, 4, 5) - Utc(2024, 3, 1);
    // Days, Hours, Minutes and Seconds are the separate parts of the span, while TotalHours is the
    // whole of it, so the one day counts there as 24 of the 27 hours.
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 27 + 4 / 60.0 + 5 / 3600.0);
    EXPECT_EQ(span.ToString(), "1.03:04:05");
    // One minus sign covers the whole text, and the seven-digit fraction appears here but not
    // above, where the span has whole seconds.
    EXPECT_EQ((-TimeSpan::FromMilliseconds(1500)).ToString(), "-00:00:01.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(2.5e-7).Ticks(), 2);  // halves of a tick go to even
    EXPECT_EQ(TimeSpan(0, 0, 90), TimeSpan(0, 1, 30));
}

TEST(DateTime, Iso8601RoundTripsAndReadsTheCommonForms) {
    // 1,234,567 ticks fill all seven decimals, so a digit lost in writing or reading would break
    // the round trip.
    const DateTime utc = Utc(2024, 2, 29, 23, 59, 59) + TimeSpan(1234567);
    EXPECT_EQ(utc.ToIso8601(), "2024-02-29T23:59:59.1234567Z");
    EXPECT_EQ(DateTime::ParseIso8601(utc.ToIso8601()), utc);
    EXPECT_EQ(DateTime::ParseIso8601(utc.ToIso8601())->Kind(), DateTimeKind::Utc);

    const auto unspecified = DateTime::ParseIso8601("2024-03-01T08:15:00");
    ASSERT_TRUE(unspecified);
    EXPECT_EQ(unspecified->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(unspecified->ToIso8601(), "2024-03-01T08:15:00.0000000");
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-01"), Utc(2024, 3, 1));
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-01T08:15Z"), Utc(2024, 3, 1, 8, 15));
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-01T08:15:00.5Z")->Millisecond(), 500);
    // An offset names an instant: 01:30 at +02:00 is 23:30 UTC the day before.
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-01T01:30:00+02:00"), Utc(2024, 2, 29, 23, 30));
    // The colon in an offset may be left out. A negative offset is added to reach UTC: 01:30 plus
    // 5:30 is 07:00.
    EXPECT_EQ(DateTime::ParseIso8601("2024-03-01T01:30:00-0530"), Utc(2024, 3, 1, 7, 0));
    // Covers missing parts, a day or hour that does not exist, trailing characters, a point
    // without digits, a two-digit year and a one-digit offset.
    for (const char* bad : {"", "2024", "2024-02-30", "2024-03-01T25:00:00Z", "2024-03-01T08:15:00Zx",
                            "2024-03-01T08:15:00.", "24-03-01", "2024-03-01T08:15:00+2"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
    }
}

TEST(DateTime, LocalTimeGoesThroughTheGivenZone) {
    const FixedTimeZone tokyo(TimeSpan(9, 0, 0));
    const FixedTimeZone newYork(-TimeSpan(5, 0, 0));
    const DateTime utc = Utc(2024, 12, 31, 20, 0, 0);

    const DateTime inTokyo = utc.ToLocal(tokyo);
    EXPECT_EQ(inTokyo.Kind(), DateTimeKind::Local);
    EXPECT_EQ(inTokyo.Year(), 2025);  // already the new year there
    EXPECT_EQ(inTokyo.Hour(), 5);
    EXPECT_EQ(inTokyo.ToUtc(tokyo), utc);
    // The offset in the text comes from the zone passed in.
    EXPECT_EQ(inTokyo.ToIso8601(&tokyo), "2025-01-01T05:00:00.0000000+09:00");
    EXPECT_EQ(utc.ToLocal(newYork).ToIso8601(&newYork), "2024-12-31T15:00:00.0000000-05:00");

    // Read back in another zone, the same instant becomes that zone's local time.
    const auto read = DateTime::ParseIso8601("2025-01-01T05:00:00+09:00", &newYork);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    // 05:00 at +09:00 is 20:00 UTC the day before, which is 15:00 at -05:00.
    EXPECT_EQ(read->Hour(), 15);
    EXPECT_EQ(read->ToUtc(newYork), utc);

    ManualClock clock(utc);
    clock.Advance(TimeSpan(1, 0, 0, 0));
    // The clock now stands at 20:00 UTC on 1 January, already 05:00 on the 2nd in Tokyo.
    EXPECT_EQ(clock.UtcNow().ToLocal(tokyo).Day(), 2);
    EXPECT_GT(SystemClock().UtcNow(), Utc(2024, 1, 1));
}

}  // namespace
}  // namespace quorvane
