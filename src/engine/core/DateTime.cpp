/*
 * Does calendar arithmetic, parsing and formatting on times held as a count of ticks since 1
 * January of year 1. Calendar fields are worked out from the ticks on request, through the chrono
 * calendar types. FromTicks keeps the count within the years 1 to 9999. A local time holds the
 * ticks of the local clock, so conversions shift the count by the zone's offset, and the Unix
 * conversions go to UTC first.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Regex.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Stonefray {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysBeforeEpoch = 719'162;
constexpr std::int64_t EpochTicks = DaysBeforeEpoch * TimeSpan::TicksPerDay;
// The last tick of the year 9999.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
// Indexed by DayOfWeek, so the order must begin with the day it numbers 0.
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeEpoch));
}

// The result may be a date that does not exist, such as 30 February; Parse checks it with ok().
chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Takes UTC ticks, as the offset depends on the instant. If the system cannot convert the time,
// the offset is zero.
TimeSpan LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - EpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    return TimeSpan::FromTicks(localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

// `length` is how often the letter is repeated. It sets the zero padding of numbers, and for
// months and days 3 gives the short name and more the full one: M is "3", MM "03", MMM "Mar", MMMM
// "March".
std::string PatternField(const DateTime& time, char letter, size_t length) {
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, length); };
    const auto name = [&](std::string_view full) { return std::string(length == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
    case 'y': return number(length <= 2 ? time.Year() % 100 : time.Year());
    case 'M': return length <= 2 ? number(time.Month()) : name(MonthNames[time.Month() - 1]);
    case 'd': return length <= 2 ? number(time.Day()) : name(DayNames[time.DayOfWeek()]);
    case 'H': return number(time.Hour());
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'h': return number((time.Hour() + 11) % 12 + 1);
    case 'm': return number(time.Minute());
    case 's': return number(time.Second());
    // Cut off rather than rounded, so a fraction never carries into the seconds.
    case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, length);
    case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, length);
    default: return std::string(length, letter);
    }
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The clamp must come before llround, whose result is unspecified for values that do not fit,
    // and it also keeps the product within MaxTicks. NaN would pass through the clamp, so it is
    // handled apart.
    constexpr double Limit = MaxTicks / TicksPerMillisecond;
    if (std::isnan(milliseconds))
        return {};
    return TimeSpan(std::llround(std::clamp(milliseconds, -Limit, Limit)) * TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    if (m_Ticks < 0)
        return "-" + (-*this).ToString();
    const std::int64_t fraction = m_Ticks % TicksPerSecond;
    return fmt::format("{}{:02}:{:02}:{:02}{}", Days() ? fmt::format("{}.", Days()) : "", Hours(), Minutes(), Seconds(),
                       fraction ? fmt::format(".{:07}", fraction) : "");
}

// The time of day is added as one sum of milliseconds, so its parts may be negative or beyond
// their usual range, which Parse relies on for zones. A day past the end of its month runs on into
// the next: 31 April becomes 1 May.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind) {
    const std::int64_t days =
        chrono::sys_days(CalendarDate(std::clamp(year, 1, 9999), month, day)).time_since_epoch().count();
    *this = FromTicks(EpochTicks + days * TimeSpan::TicksPerDay, kind)
                .AddMilliseconds(((hour * 60.0 + minute) * 60 + second) * 1000 + millisecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks, Kind kind) {
    DateTime time;
    time.m_Ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    time.m_Kind = kind;
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromTicks(EpochTicks).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::UtcNow() {
    using Tick = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return FromTicks(EpochTicks + chrono::floor<Tick>(Time::WallClock().time_since_epoch()).count());
}

// Groups 1 to 3 are the date, 4 to 7 the time with its fraction, 8 to 10 the zone. Groups that did
// not take part count as 0, so a bare date means midnight, and a text without a zone is read as if
// it ended in Z.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    static const Regex pattern(R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(\.\d+)?)?)?)"
                               R"((?:Z|([+-])(\d\d):?(\d\d))?$)");
    const std::optional<RegexMatch> match = pattern.Match(Text::Trim(text));
    if (!match)
        return std::nullopt;
    const auto part = [&](size_t group) { return Text::ParseInt(match->Group(group)).value_or(0); };
    // The pattern checks only the digits; this refuses month 13 or 30 February.
    if (!CalendarDate(part(1), part(2), part(3)).ok())
        return std::nullopt;
    // The offset is subtracted to reach UTC: 10:30+02:00 passes 30 - 120 = -90 as the minute,
    // which comes to 08:30.
    const int zoneMinutes = (match->Group(8) == "-" ? -1 : 1) * (part(9) * 60 + part(10));
    return DateTime(part(1), part(2), part(3), part(4), part(5) - zoneMinutes, part(6))
        .AddSeconds(Text::ParseDouble(match->Group(7)).value_or(0));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_Ticks).day()));
}

DateTime DateTime::ToLocalTime() const {
    return m_Kind == Kind::Local ? *this : FromTicks(m_Ticks + LocalOffsetAt(m_Ticks).Ticks(), Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == Kind::Utc)
        return *this;
    // The offset depends on the answer; a second look settles it around a change of the clocks.
    const std::int64_t guess = m_Ticks - LocalOffsetAt(m_Ticks).Ticks();
    // Say the clocks go from +2 to +1 at 01:00 UTC and the local time is 01:30. The offset at
    // 01:30 UTC is +1, so the guess is 00:30; at that instant it is still +2, which gives 23:30 on
    // the day before.
    return FromTicks(m_Ticks - LocalOffsetAt(guess).Ticks());
}

// Both counts are divided before the subtraction. Neither is negative, so times before 1970 round
// down too: half a second before the epoch is -1, not 0.
std::int64_t DateTime::ToUnixSeconds() const {
    return ToUniversalTime().m_Ticks / TimeSpan::TicksPerSecond - EpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUniversalTime().m_Ticks / TimeSpan::TicksPerMillisecond - EpochTicks / TimeSpan::TicksPerMillisecond;
}

// Runs of one letter become fields, and text in single quotes is copied: "d MMM 'at' h:mm tt"
// gives "5 Mar at 2:07 PM". A quote that is never closed reaches to the end of the pattern.
std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        if (pattern[at] == '\'') {
            const size_t close = std::min(pattern.find('\'', at + 1), pattern.size());
            text += pattern.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            const size_t end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
            text += PatternField(*this, pattern[at], end - at);
            at = end;
        }
    }
    return text;
}

} // namespace Stonefray
