/*
 * Turns tick counts into calendar fields, text and zone times, and back. Calendar work goes
 * through whole days counted from 1970-01-01, and DaysFrom0001To1970 links those to the ticks,
 * which start in year 1. ParseIso8601 and AddMonths build their dates through FromDate, which
 * checks the fields, while the DateTime constructor clamps what tick arithmetic yields. Zone
 * conversions ask the given TimeZone for its offset at a UTC instant.
 */
#include "engine/base/date_time.h"

#include "engine/base/clock.h"
#include "engine/base/numbers.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

namespace quorvane {
namespace {

constexpr std::int64_t DaysFrom0001To1970 = 719'162;

// Days from 1970-01-01 of a proleptic Gregorian date, and back; valid for every year of a DateTime.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Years run from 1 March here, so a leap day comes last and January and February belong to the
    // year before.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years, or 146097 days; 719468 is the day count from 0000-03-01 to 1970-01-01,
    // so that 1970-01-01 gives 0.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: day 30 gives 152 / 153 = 0, still March, and day
    // 31 gives 157 / 153 = 1, April.
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

Civil CivilOf(std::int64_t ticks) {
    // The ticks of a DateTime are never negative, so this division rounds down to the start of the
    // day.
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysFrom0001To1970);
}

TimeSpan FromUnits(double amount, std::int64_t ticksPerUnit) {
    const double ticks = RoundHalfEven(amount * static_cast<double>(ticksPerUnit));
    constexpr double limit = 9.2e18;
    // The clamp must come before the cast, because converting a double beyond the int64 range is
    // undefined. The limit lies just under the largest int64, about 9.22e18.
    return TimeSpan(static_cast<std::int64_t>(ticks < -limit ? -limit : ticks > limit ? limit : ticks));
}

std::string FormatOffset(TimeSpan offset) {
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is written once and the parts use the magnitude, so -30 minutes becomes "-00:30"
    // and -90 becomes "-01:30".
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::llabs(minutes) / 60,
                       std::llabs(minutes) % 60);
}

// A cursor over ISO 8601 text.
struct Scanner {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at == text.size(); }
    // Moves on only when the character matches, so callers can try one alternative after another.
    bool Take(char c) {
        if (at < text.size() && text[at] == c)
            return ++at, true;
        return false;
    }
    // Reads exactly count digits. On failure the cursor stays at the character that stopped it,
    // not where it began.
    bool Digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i, ++at) {
            if (at >= text.size() || text[at] < '0' || text[at] > '9')
                return false;
            out = out * 10 + (text[at] - '0');
        }
        return true;
    }
};

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // Negated as unsigned, since the magnitude of the smallest int64 does not fit a signed one.
    const std::uint64_t magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : _ticks;
    const std::uint64_t days = magnitude / TicksPerDay;
    std::string text = _ticks < 0 ? "-" : "";
    if (days > 0)
        text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", magnitude / TicksPerHour % 24, magnitude / TicksPerMinute % 60,
                        magnitude / TicksPerSecond % 60);
    if (const std::uint64_t fraction = magnitude % TicksPerSecond)
        text += fmt::format(".{:07}", fraction);
    return text;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::FromDate(int year, int month, int day, int hour, int minute, int second,
                                           int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysFrom0001To1970;
    // The leading zero for days selects the TimeSpan constructor that also takes milliseconds.
    return DateTime(days * TimeSpan::TicksPerDay + TimeSpan(0, hour, minute, second, millisecond).Ticks(),
                    kind);
}

int DateTime::Year() const {
    return CivilOf(_ticks).year;
}
int DateTime::Month() const {
    return CivilOf(_ticks).month;
}
int DateTime::Day() const {
    return CivilOf(_ticks).day;
}

int DateTime::DayOfYear() const {
    const std::int64_t days = _ticks / TimeSpan::TicksPerDay - DaysFrom0001To1970;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

// 0001-01-01 was a Monday.
DayOfWeek DateTime::WeekDay() const {
    // DayOfWeek counts from Sunday as 0, so the + 1 gives the first day the value 1.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil civil = CivilOf(_ticks);
    // Counts months from year 0, so a carry into another year falls out of the division:
    // 2024-01-31 plus 1 is 24289, which is year 2024, month 2, and the day drops to 29.
    const int index = civil.year * 12 + (civil.month - 1) + months;
    const int year = index / 12;
    // January of year 1 is index 12, so anything lower lies before the first date.
    if (index < 12)
        return DateTime(0, _kind);
    if (year > 9999)
        return DateTime(MaxTicks, _kind);
    const int month = index % 12 + 1;
    const int day = civil.day < DaysInMonth(year, month) ? civil.day : DaysInMonth(year, month);
    // The fields are in range by now, so FromDate has a value. Adding the time of day back as
    // ticks keeps what is finer than a millisecond.
    return FromDate(year, month, day, 0, 0, 0, 0, _kind)->Add(TimeOfDay());
}

int DateTime::DaysUntil(const DateTime& other) const {
    // Each side is cut to its day first, so 23:59 to 00:01 the next day counts as 1; an earlier
    // day gives a negative count.
    return static_cast<int>(other._ticks / TimeSpan::TicksPerDay - _ticks / TimeSpan::TicksPerDay);
}

DateTime DateTime::ToLocal(const TimeZone& zone) const {
    if (_kind == DateTimeKind::Local)
        return *this;
    return DateTime(_ticks + zone.UtcOffset(WithKind(DateTimeKind::Utc)).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUtc(const TimeZone& zone) const {
    if (_kind == DateTimeKind::Utc)
        return *this;
    // The offset is a function of the UTC instant; guessing it from the local reading and asking again
    // settles on the right one everywhere but in the hour that a clock change skips or repeats.
    const TimeSpan guess = zone.UtcOffset(DateTime(_ticks, DateTimeKind::Utc));
    // Take a zone going from +1 to +2 at 01:00 UTC. For 01:30 local the guess is +2, but asking
    // again at 23:30 UTC the day before gives +1, and so 00:30 UTC.
    const TimeSpan offset = zone.UtcOffset(DateTime(_ticks - guess.Ticks(), DateTimeKind::Utc));
    return DateTime(_ticks - offset.Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToIso8601(const TimeZone* zone) const {
    const Civil civil = CivilOf(_ticks);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", civil.year, civil.month,
                                   civil.day, Hour(), Minute(), Second(), _ticks % TimeSpan::TicksPerSecond);
    if (_kind == DateTimeKind::Utc)
        text += 'Z';
    // UtcOffset expects a UTC instant, so the local reading is converted first.
    if (_kind == DateTimeKind::Local && zone != nullptr)
        text += FormatOffset(zone->UtcOffset(ToUtc(*zone)));
    return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text, const TimeZone* zone) {
    Scanner scan{text};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!scan.Digits(4, year) || !scan.Take('-') || !scan.Digits(2, month) || !scan.Take('-') ||
        !scan.Digits(2, day)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (scan.Take('T') || scan.Take(' ')) {
        if (!scan.Digits(2, hour) || !scan.Take(':') || !scan.Digits(2, minute))
            return std::nullopt;
        if (scan.Take(':')) {
            if (!scan.Digits(2, second))
                return std::nullopt;
            if (scan.Take('.') || scan.Take(',')) {
                int digits = 0;
                // Digits past the seventh are read but dropped, not rounded, since a tick is the
                // finest unit.
                for (; !scan.Done() && text[scan.at] >= '0' && text[scan.at] <= '9'; ++scan.at, ++digits) {
                    if (digits < 7)
                        fraction = fraction * 10 + (text[scan.at] - '0');
                }
                if (digits == 0)
                    return std::nullopt;
                // Pads to seven places so the number counts ticks: ".5" becomes 5000000, half a
                // second.
                for (; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
    }
    auto date = FromDate(year, month, day, hour, minute, second);
    if (!date)
        return std::nullopt;
    // Added after FromDate, which goes no finer than milliseconds.
    const std::int64_t ticks = date->Ticks() + fraction;
    if (scan.Done())
        return DateTime(ticks, DateTimeKind::Unspecified);
    if (scan.Take('Z'))
        return scan.Done() ? std::optional(DateTime(ticks, DateTimeKind::Utc)) : std::nullopt;

    // The end of the text was ruled out above, so this index is valid. The sign is read before
    // Take moves past it.
    const bool negative = text[scan.at] == '-';
    if (!scan.Take('+') && !scan.Take('-'))
        return std::nullopt;
    int offsetHours = 0, offsetMinutes = 0;
    if (!scan.Digits(2, offsetHours))
        return std::nullopt;
    // The colon is optional and so are the minutes: "+02:00", "+0200" and "+02" mean the same.
    if (!scan.Done() && (scan.Take(':'), !scan.Digits(2, offsetMinutes)))
        return std::nullopt;
    if (!scan.Done() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    const std::int64_t offset =
        (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
    // Local time is UTC plus the offset, so the offset is taken off: 13:05+02:00 is 11:05 UTC.
    const DateTime utc(ticks - (negative ? -offset : offset), DateTimeKind::Utc);
    return zone != nullptr ? utc.ToLocal(*zone) : utc;
}

}  // namespace quorvane
