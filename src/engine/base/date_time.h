#pragma once
// Dates and durations as 100 ns ticks, the unit of the save files.
//
// A DateTime counts ticks from 0001-01-01T00:00:00 and carries a kind: UTC, local, or unspecified (a
// calendar time with no zone). "Never" is the first tick of year 1, far outside what std::chrono's system
// clock can hold, so nothing here goes through it; the clock and the time zone come from clock.h. Two
// DateTimes compare by their ticks alone, whatever their kinds.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class TimeZone;

class TimeSpan {
  public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + TimeSpan(hours, minutes, seconds)._ticks +
                 milliseconds * TicksPerMillisecond) {}

    // Rounded to the nearest tick, halves to even.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Components, each truncated towards zero and signed like the span: 1.02:03:04 has Hours() 2.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return _ticks += other._ticks, *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return _ticks -= other._ticks, *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the fraction only when there is one.
    std::string ToString() const;

  private:
    std::int64_t _ticks = 0;
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    static constexpr std::int64_t MaxTicks =
        3'652'059 * TimeSpan::TicksPerDay - 1;  // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks are clamped into year 1 to year 9999.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < 0          ? 0
                 : ticks > MaxTicks ? MaxTicks
                                    : ticks),
          _kind(kind) {}
    // A calendar date; nullopt when a field is out of range (month 13, February 30, hour 24).
    static std::optional<DateTime> FromDate(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0, int millisecond = 0,
                                            DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime Never() { return DateTime(0, DateTimeKind::Utc); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Utc); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr bool IsNever() const { return _ticks == 0; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // 1 on January 1st
    DayOfWeek WeekDay() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }  // midnight
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    // Calendar months and years: the day is clamped to the length of the month reached (Jan 31 + 1 = Feb 28).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    // Whole calendar days from this date to the other's (midnight to midnight).
    int DaysUntil(const DateTime& other) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // Between zones. A UTC time made local, or the reverse; an unspecified time is taken to be of the
    // kind it is converted from.
    DateTime ToLocal(const TimeZone& zone) const;
    DateTime ToUtc(const TimeZone& zone) const;

    // ISO 8601 with seven fractional digits: "2024-02-29T13:05:00.0000000Z" for UTC, no suffix for
    // unspecified, and for local the zone's offset ("+02:00") when a zone is given, else none.
    std::string ToIso8601(const TimeZone* zone = nullptr) const;
    // Accepts a date ("2024-02-29"), or a date and time with up to seven fractional digits, then "Z" (UTC),
    // an offset (a local time of the zone when one is given, else its UTC instant) or nothing (unspecified).
    static std::optional<DateTime> ParseIso8601(std::string_view text, const TimeZone* zone = nullptr);

  private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace quorvane
