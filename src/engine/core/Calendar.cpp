/*
 * Converts between calendar fields and ticks counted from the start of year 1, with std::chrono
 * doing the Gregorian arithmetic, and reads the present time. Calendar::Set stores a replacement
 * clock that UtcNow and LocalOffset consult first, so LocalNow follows it too. Arithmetic that
 * yields a moment passes through FromTicks, which checks the range.
 */
#include "engine/core/Calendar.h"

#include "engine/core/RunWide.h"
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace Thalor::Engine {
namespace {

namespace chrono = std::chrono;

constexpr int MaxYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// Exclusive: the first tick of year 10000.
constexpr int64_t TickLimit =
    (chrono::sys_days(chrono::year(MaxYear + 1) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay;

chrono::year_month_day DateOf(int64_t ticks)
{
    // Ticks are never negative here, so the division rounds down to the day.
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

bool IsWithin(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The replaced clock reads UtcWhenSet plus the real time since RealTimeWhenSet: set at 100 s and
// read at 130 s, it has moved on by 30 s.
struct Replacement {
    CalendarTime UtcWhenSet;
    double RealTimeWhenSet;
    TimeSpan LocalOffset;
};

RunWide<std::optional<Replacement>> g_Replacement;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Half of what the ticks can hold, so that the sum of a span and a moment cannot overflow.
    constexpr double MaxSeconds = double(std::numeric_limits<int64_t>::max() / 2 / TicksPerSecond);
    // Written as a negation because NaN fails every comparison and must throw too.
    if (!(std::abs(seconds) <= MaxSeconds))
        throw std::out_of_range("The time span is too long");
    // 1.0625 s is 1062.5 ms, which becomes 1063 ms or 10,630,000 ticks.
    return {std::llround(seconds * 1000) * TicksPerMillisecond};
}

CalendarTime::CalendarTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (!IsValid(year, month, day, hour, minute, second, millisecond))
        throw std::out_of_range("There is no such date and time");
    m_Ticks = (chrono::sys_days(chrono::year(year) / month / day) - FirstDay).count() * TimeSpan::TicksPerDay +
              hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
              millisecond * TimeSpan::TicksPerMillisecond;
}

bool CalendarTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // The plain ranges come first because chrono's month and day hold small unsigned values that a
    // wild int would not survive. The ok() test then rejects days such as 29 February 2023. A leap
    // second, 60, is not accepted.
    return IsWithin(year, 1, MaxYear) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31) &&
           (chrono::year(year) / month / day).ok() && IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) &&
           IsWithin(second, 0, 59) && IsWithin(millisecond, 0, 999);
}

CalendarTime CalendarTime::FromTicks(int64_t ticks)
{
    if (ticks < 0 || ticks >= TickLimit)
        throw std::out_of_range("The time lies outside the years 1 to 9999");
    CalendarTime time;
    time.m_Ticks = ticks;
    return time;
}

int CalendarTime::Year() const
{
    return int(DateOf(m_Ticks).year());
}

int CalendarTime::Month() const
{
    return int(unsigned(DateOf(m_Ticks).month()));
}

int CalendarTime::Day() const
{
    return int(unsigned(DateOf(m_Ticks).day()));
}

CalendarTime Calendar::UtcNow()
{
    if (const auto& replacement = *g_Replacement)
        return replacement->UtcWhenSet.AddSeconds(Time::RealNow() - replacement->RealTimeWhenSet);

    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // The system clock counts from 1970, hence the shift by UnixEpoch below.
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return CalendarTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

CalendarTime Calendar::LocalNow()
{
    return UtcNow() + LocalOffset();
}

TimeSpan Calendar::LocalOffset()
{
    if (const auto& replacement = *g_Replacement)
        return replacement->LocalOffset;

    // The offset is the one in force now, summer time included, in seconds east of UTC. If the
    // conversion fails, local time equals UTC.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond} : TimeSpan{};
}

void Calendar::Set(CalendarTime utcNow, TimeSpan localOffset)
{
    *g_Replacement = Replacement{utcNow, Time::RealNow(), localOffset};
}

}  // namespace Thalor::Engine
