#pragma once

#include <compare>
#include <cstdint>

namespace Thalor::Engine {

/// A signed length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    /// Rounds to whole milliseconds, halves away from zero. Throws std::out_of_range for NaN or too long a span.
    static TimeSpan FromSeconds(double seconds);
    static constexpr TimeSpan FromDays(int days) { return {days * TicksPerDay}; }

    double TotalSeconds() const { return double(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return double(Ticks) / TicksPerMinute; }
    double TotalHours() const { return double(Ticks) / TicksPerHour; }
    double TotalDays() const { return double(Ticks) / TicksPerDay; }

    /// The parts of the span, each with its sign.
    int Days() const { return int(Ticks / TicksPerDay); }
    int Hours() const { return int(Ticks / TicksPerHour % 24); }
    int Minutes() const { return int(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return int(Ticks / TicksPerMillisecond % 1000); }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment of the Gregorian years 1 to 9999, with no time zone. Leaving that range throws std::out_of_range.
class CalendarTime {
public:
    /// The first moment of year 1.
    CalendarTime() = default;
    /// Throws std::out_of_range for a date or time of day that does not exist.
    CalendarTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static CalendarTime FromTicks(int64_t ticks);
    static CalendarTime UnixEpoch() { return {1970, 1, 1}; }

    /// Since the first moment of year 1.
    int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const { return int((m_Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {m_Ticks % TimeSpan::TicksPerDay}; }
    /// The midnight that begins this day.
    CalendarTime Date() const { return *this - TimeOfDay(); }

    CalendarTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    CalendarTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks); }
    CalendarTime operator-(TimeSpan span) const { return FromTicks(m_Ticks - span.Ticks); }
    TimeSpan operator-(CalendarTime other) const { return {m_Ticks - other.m_Ticks}; }
    auto operator<=>(const CalendarTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

/// The device's date and time.
namespace Calendar {

CalendarTime UtcNow();
CalendarTime LocalNow();
/// Local time less universal time.
TimeSpan LocalOffset();

/// Replaces the device's calendar for this run: it reads `utcNow` now and moves on with Time::RealNow().
void Set(CalendarTime utcNow, TimeSpan localOffset = {});

}  // namespace Calendar
}  // namespace Thalor::Engine
