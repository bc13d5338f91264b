#pragma once

// Dates and spans of time, counted in ticks of 100 ns. Dates run from the year 1 to the year 9999; one beyond
// that range is clamped to it, so that a wild time stamp cannot overflow.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Stonefray {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// These round to the millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    /// The parts of the span; all have its sign.
    int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    /// [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

/// A reading of a clock. Comparing and subtracting look only at the readings: convert both to one kind first.
class DateTime {
public:
    enum class Kind { Utc, Local };

    /// The first moment of the year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             Kind kind = Kind::Utc);

    static DateTime FromTicks(std::int64_t ticks, Kind kind = Kind::Utc);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime MaxValue() { return FromTicks(INT64_MAX); }
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// Reads "2024-03-07", optionally followed by "T" or a blank and "09:05[:02[.045]]", then "Z" or "+01:00".
    /// The result is in UTC, which is also assumed when the text names no zone.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return m_Ticks; }
    Kind GetKind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::TicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// Both round down.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Runs of y, M, d, H, h, m, s, f and t stand for the parts ("dddd, dd MMMM yyyy"); 'quoted' text is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks(), m_Kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    Kind m_Kind = Kind::Utc;
};

} // namespace Stonefray
