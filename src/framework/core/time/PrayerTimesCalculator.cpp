#include "framework/core/time/PrayerTimesCalculator.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Thalor::Framework {
namespace {

constexpr double Radians = std::numbers::pi / 180;
constexpr double DegreesPerHour = 15;
constexpr double HoursPerDay = 24;
constexpr double MinutesPerHour = 60;
/// How far the sun's centre is below the horizon when its rim touches it, refraction included.
constexpr double HorizonAngle = 0.833;

/// An evening time: the sun's angle below the horizon, or the minutes after the time before it.
struct Twilight {
    bool IsMinutes;
    double Value;

    double AngleOr(double fallback) const { return IsMinutes ? fallback : Value; }
};

struct Method {
    double FajrAngle;
    Twilight Maghrib;
    Twilight Isha;
};

constexpr Twilight AtAngle(double degrees)
{
    return {false, degrees};
}

constexpr Twilight AfterMinutes(double minutes)
{
    return {true, minutes};
}

const Method& ParametersOf(CalculationMethods method)
{
    static constexpr std::array<Method, 7> methods = {{
        {16, AtAngle(4), AtAngle(14)},            // Jafari
        {18, AfterMinutes(0), AtAngle(18)},       // Karachi
        {15, AfterMinutes(0), AtAngle(15)},       // ISNA
        {18, AfterMinutes(0), AtAngle(17)},       // MWL
        {19, AfterMinutes(0), AfterMinutes(90)},  // Makkah
        {19.5, AfterMinutes(0), AtAngle(17.5)},   // Egypt
        {18, AfterMinutes(0), AtAngle(17)},       // Custom
    }};
    return methods.at(static_cast<std::size_t>(method));
}

double Sine(double degrees)
{
    return std::sin(degrees * Radians);
}

double Cosine(double degrees)
{
    return std::cos(degrees * Radians);
}

double Wrap(double value, double period)
{
    const double wrapped = value - period * std::floor(value / period);
    return wrapped < 0 ? wrapped + period : wrapped;
}

/// The hours from one time of day to the next occurrence of another.
double TimeDiff(double from, double to)
{
    return Wrap(to - from, HoursPerDay);
}

double JulianDate(std::chrono::local_days day)
{
    constexpr double JulianDateOf1970 = 2440587.5;
    return JulianDateOf1970 + static_cast<double>(day.time_since_epoch().count());
}

struct Sun {
    double Declination;     ///< Degrees.
    double EquationOfTime;  ///< Hours by which a sundial is ahead of the clock.
};

/// The almanac's low-precision solar coordinates, at a solar hour of a Julian day.
Sun SunPosition(double julianDate, double hour)
{
    constexpr double JulianDateOf2000 = 2451545;
    const double days = julianDate + hour / HoursPerDay - JulianDateOf2000;
    const double meanAnomaly = Wrap(357.529 + 0.98560028 * days, 360);
    const double meanLongitude = Wrap(280.459 + 0.98564736 * days, 360);
    const double longitude = Wrap(meanLongitude + 1.915 * Sine(meanAnomaly) + 0.020 * Sine(2 * meanAnomaly), 360);
    const double obliquity = 23.439 - 0.00000036 * days;
    const double rightAscension = std::atan2(Cosine(obliquity) * Sine(longitude), Cosine(longitude)) / Radians;
    return {std::asin(Sine(obliquity) * Sine(longitude)) / Radians,
            meanLongitude / DegreesPerHour - Wrap(rightAscension / DegreesPerHour, HoursPerDay)};
}

double ComputeMidDay(double julianDate, double hour)
{
    return Wrap(12 - SunPosition(julianDate, hour).EquationOfTime, HoursPerDay);
}

PrayerTimesCalculator::TimeOfDay FloatToTimeSpan(double hours)
{
    if (!std::isfinite(hours)) {
        return std::nullopt;
    }
    constexpr double HalfMinute = 0.5 / MinutesPerHour;
    return std::chrono::minutes(static_cast<int>(Wrap(hours + HalfMinute, HoursPerDay) * MinutesPerHour));
}

}  // namespace

/// Hours of the day; not a number for a time that does not occur.
struct PrayerTimesCalculator::DayTimes {
    double Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha;
};

PrayerTimesCalculator::Times PrayerTimesCalculator::GetPrayerTimes(const DateTimeOffset& date,
                                                                   std::optional<int> timeZone) const
{
    using namespace std::chrono;
    DayTimes times = ComputeTimes(JulianDate(floor<days>(date.LocalTime)) - m_Longitude / 360);
    AdjustTimes(timeZone.value_or(static_cast<int>(duration_cast<hours>(date.Offset).count())), times);
    return {date,
            FloatToTimeSpan(times.Fajr),
            FloatToTimeSpan(times.Sunrise),
            FloatToTimeSpan(times.Dhuhr),
            FloatToTimeSpan(times.Asr),
            FloatToTimeSpan(times.Sunset),
            FloatToTimeSpan(times.Maghrib),
            FloatToTimeSpan(times.Isha)};
}

/// The sun moves so slowly that one pass from a rough guess of each time is exact to the minute.
PrayerTimesCalculator::DayTimes PrayerTimesCalculator::ComputeTimes(double julianDate) const
{
    constexpr DayTimes Guess = {5, 6, 12, 13, 18, 18, 18};
    const Method& method = ParametersOf(CalculationMethod);
    return {
        .Fajr = ComputeTime(julianDate, 180 - method.FajrAngle, Guess.Fajr),
        .Sunrise = ComputeTime(julianDate, 180 - HorizonAngle, Guess.Sunrise),
        .Dhuhr = ComputeMidDay(julianDate, Guess.Dhuhr),
        .Asr = ComputeAsr(julianDate, Guess.Asr),
        .Sunset = ComputeTime(julianDate, HorizonAngle, Guess.Sunset),
        .Maghrib = ComputeTime(julianDate, method.Maghrib.Value, Guess.Maghrib),
        .Isha = ComputeTime(julianDate, method.Isha.Value, Guess.Isha),
    };
}

/// When the sun stands `angle` degrees below the evening horizon; angles above 90 come round to the morning one.
double PrayerTimesCalculator::ComputeTime(double julianDate, double angle, double hour) const
{
    const double declination = SunPosition(julianDate, hour).Declination;
    const double cosine =
        (-Sine(angle) - Sine(declination) * Sine(m_Latitude)) / (Cosine(declination) * Cosine(m_Latitude));
    const double fromNoon = std::acos(cosine) / Radians / DegreesPerHour;
    return ComputeMidDay(julianDate, hour) + (angle > 90 ? -fromNoon : fromNoon);
}

double PrayerTimesCalculator::ComputeAsr(double julianDate, double hour) const
{
    const double growth = AsrJurusticMethod == AsrJuristicMethods::Hanafi ? 2 : 1;
    const double noonShadow = std::tan(std::abs(m_Latitude - SunPosition(julianDate, hour).Declination) * Radians);
    return ComputeTime(julianDate, -std::atan(1 / (growth + noonShadow)) / Radians, hour);
}

void PrayerTimesCalculator::AdjustTimes(int timeZone, DayTimes& times) const
{
    for (double* time :
         {&times.Fajr, &times.Sunrise, &times.Dhuhr, &times.Asr, &times.Sunset, &times.Maghrib, &times.Isha}) {
        *time += timeZone - m_Longitude / DegreesPerHour;
    }
    const Method& method = ParametersOf(CalculationMethod);
    if (method.Maghrib.IsMinutes) {
        times.Maghrib = times.Sunset + method.Maghrib.Value / MinutesPerHour;
    }
    if (method.Isha.IsMinutes) {
        times.Isha = times.Maghrib + method.Isha.Value / MinutesPerHour;
    }
    if (HighLatitudeAdjustmentMethod != HighLatitudeAdjustmentMethods::None) {
        AdjustHighLatTimes(times);
    }
}

void PrayerTimesCalculator::AdjustHighLatTimes(DayTimes& times) const
{
    constexpr double UsualIshaAngle = 18;
    constexpr double UsualMaghribAngle = 4;
    const Method& method = ParametersOf(CalculationMethod);
    const double night = TimeDiff(times.Sunset, times.Sunrise);

    const double longestDawn = NightPortion(method.FajrAngle) * night;
    if (std::isnan(times.Fajr) || TimeDiff(times.Fajr, times.Sunrise) > longestDawn) {
        times.Fajr = times.Sunrise - longestDawn;
    }
    const auto limitEvening = [&](double& time, double angle) {
        const double longestDusk = NightPortion(angle) * night;
        if (std::isnan(time) || TimeDiff(times.Sunset, time) > longestDusk) {
            time = times.Sunset + longestDusk;
        }
    };
    limitEvening(times.Isha, method.Isha.AngleOr(UsualIshaAngle));
    limitEvening(times.Maghrib, method.Maghrib.AngleOr(UsualMaghribAngle));
}

double PrayerTimesCalculator::NightPortion(double angle) const
{
    constexpr double DegreesPerNight = 60;
    switch (HighLatitudeAdjustmentMethod) {
    case HighLatitudeAdjustmentMethods::MidNight: return 1.0 / 2;
    case HighLatitudeAdjustmentMethods::OneSeventh: return 1.0 / 7;
    case HighLatitudeAdjustmentMethods::AngleBased: return angle / DegreesPerNight;
    case HighLatitudeAdjustmentMethods::None: break;
    }
    return 0;
}

}  // namespace Thalor::Framework
