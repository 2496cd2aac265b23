/*
 * Works out a day's prayer times for one place from the position of the sun. GetPrayerTimes turns
 * the date into a Julian day shifted by the longitude, ComputeDayTimes refines rough hours over
 * NumIterations passes, and the adjusting steps move them to the clock's zone and apply the
 * method's minutes and the high-latitude limits. Until the final formatting a time is a plain
 * number of hours, and one that the sun does not reach is not a number.
 */
#include "framework/core/time/PrayerTimesCalculator.h"

#include <cmath>

namespace Thalor::Framework {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr int Fajr = 0, Sunrise = 1, Dhuhr = 2, Asr = 3, Sunset = 4, Maghrib = 5, Isha = 6;
/// Places in a method's parameters.
constexpr int FajrAngle = 0, MaghribSelector = 1, MaghribValue = 2, IshaSelector = 3, IshaValue = 4;

double dtr(double d)
{
    return d * Pi / 180.0;
}

double rtd(double r)
{
    return r * 180.0 / Pi;
}

double dsin(double d)
{
    return std::sin(dtr(d));
}

double dcos(double d)
{
    return std::cos(dtr(d));
}

double dtan(double d)
{
    return std::tan(dtr(d));
}

double darcsin(double x)
{
    return rtd(std::asin(x));
}

double darccos(double x)
{
    return rtd(std::acos(x));
}

double darctan(double x)
{
    return rtd(std::atan(x));
}

double darctan2(double y, double x)
{
    return rtd(std::atan2(y, x));
}

double darccot(double x)
{
    return darctan(1.0 / x);
}

double Wrap(double a, double period)
{
    // floor also lifts negative values: -3 with a period of 24 gives -3 + 24 = 21.
    a = a - period * std::floor(a / period);
    return a < 0 ? a + period : a;
}

double fixangle(double a)
{
    return Wrap(a, 360.0);
}

double fixhour(double a)
{
    return Wrap(a, 24.0);
}

}  // namespace

// A selector of 0 makes the value after it an angle in degrees; 1 makes it minutes, counted from
// sunset for Maghrib and from Maghrib for Isha. Makkah's {19, 1, 0, 1, 90} means Fajr at 19
// degrees, Maghrib at sunset and Isha 90 minutes later.
PrayerTimesCalculator::PrayerTimesCalculator(double latitude, double longitude)
    : m_methodParams{
          {CalculationMethods::Jafari, {16, 0, 4, 0, 14}},   {CalculationMethods::Karachi, {18, 1, 0, 0, 18}},
          {CalculationMethods::ISNA, {15, 1, 0, 0, 15}},     {CalculationMethods::MWL, {18, 1, 0, 0, 17}},
          {CalculationMethods::Makkah, {19, 1, 0, 1, 90}},   {CalculationMethods::Egypt, {19.5, 1, 0, 0, 17.5}},
          {CalculationMethods::Custom, {18, 1, 0, 0, 17}},
      },
      m_latitude(latitude), m_longitude(longitude)
{}

PrayerTimesCalculator::Times PrayerTimesCalculator::GetPrayerTimes(const DateTimeOffset& date,
                                                                   std::optional<int> timeZone) const
{
    const int tz = EffectiveTimeZone(date, timeZone);
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date.LocalTime)};
    // The shift makes jd + t a moment in universal time when t is local solar time; at longitude
    // 90 it is a quarter of a day.
    const double jd =
        JulianDate(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day()))) - m_longitude / 360.0;
    Times result = ComputeDayTimes(jd, tz);
    result.Date = date;
    return result;
}

/// The offset of a date is its local clock's, daylight saving included, so its whole hours are already the zone
/// that the day's times are reported in.
int PrayerTimesCalculator::EffectiveTimeZone(const DateTimeOffset& date, std::optional<int> timeZone)
{
    if (timeZone) {
        return *timeZone;
    }
    return int(std::chrono::duration_cast<std::chrono::hours>(date.Offset).count());
}

double PrayerTimesCalculator::JulianDate(int year, int month, int day)
{
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the year's end. 1 January 2000 becomes month 13 of 1999 and gives 2451544.5, the midnight
    // that starts the day.
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const double b = 2 - a + std::floor(a * 0.25);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

PrayerTimesCalculator::Times PrayerTimesCalculator::ComputeDayTimes(double jd, int tz) const
{
    // First guesses in hours, in the order of the index constants. Each pass takes the sun's
    // position at the times found by the pass before.
    DayTimes times = {5, 6, 12, 13, 18, 18, 18};
    for (int pass = 0; pass < NumIterations; ++pass) {
        times = ComputeTimes(jd, times);
    }
    AdjustTimes(tz, times);
    return AdjustTimesFormat(times);
}

PrayerTimesCalculator::DayTimes PrayerTimesCalculator::ComputeTimes(double jd, DayTimes times) const
{
    DayPortion(times);
    const MethodParams& p = Params();
    // Morning angles go in as 180 minus the angle, which keeps the sine and tells ComputeTime to
    // take the morning side. Where the method counts Maghrib or Isha in minutes, the value found
    // here is only a placeholder that AdjustTimes replaces.
    return {
        ComputeTime(jd, 180 - p[FajrAngle], times[Fajr]),
        ComputeTime(jd, 179.167, times[Sunrise]),
        ComputeMidDay(jd, times[Dhuhr]),
        ComputeAsr(AsrJurusticMethod, jd, times[Asr]),
        ComputeTime(jd, 0.833, times[Sunset]),
        ComputeTime(jd, p[MaghribValue], times[Maghrib]),
        ComputeTime(jd, p[IshaValue], times[Isha]),
    };
}

void PrayerTimesCalculator::DayPortion(DayTimes& times)
{
    for (double& time : times) {
        time /= 24;
    }
}

PrayerTimesCalculator::SunPositionResult PrayerTimesCalculator::SunPosition(double j)
{
    const double d = j - 2451545.0;
    const double g = fixangle(357.529 + 0.98560028 * d);
    const double q = fixangle(280.459 + 0.98564736 * d);
    const double l = fixangle(q + 1.915 * dsin(g) + 0.020 * dsin(2 * g));
    const double e = 23.439 - 0.00000036 * d;
    const double declination = darcsin(dsin(e) * dsin(l));
    const double ra = fixhour(darctan2(dcos(e) * dsin(l), dcos(l)) / 15.0);
    // Both terms lie within one day, so when only one has wrapped the difference is a whole day
    // off: 0.1 - 23.9 gives -23.8 instead of 0.2. The fixhour in ComputeMidDay takes that out.
    return {declination, q / 15.0 - ra};
}

double PrayerTimesCalculator::SunDeclination(double j)
{
    return SunPosition(j).Declination;
}

double PrayerTimesCalculator::EquationOfTime(double j)
{
    return SunPosition(j).EquationOfTime;
}

double PrayerTimesCalculator::ComputeMidDay(double jd, double t)
{
    return fixhour(12 - EquationOfTime(jd + t));
}

/// When the sun stands g degrees below the evening horizon; angles above 90 come round to the morning side, and a
/// negative angle is a height above the horizon.
double PrayerTimesCalculator::ComputeTime(double jd, double g, double t) const
{
    const double dec = SunDeclination(jd + t);
    const double z = ComputeMidDay(jd, t);
    // The hour angle, converted at 15 degrees to the hour. If the sun does not reach the angle
    // that day, the argument of the arc cosine leaves -1 to 1 and the result is not a number.
    const double v =
        darccos((-dsin(g) - dsin(dec) * dsin(m_latitude)) / (dcos(dec) * dcos(m_latitude))) * 0.066666666666666666;
    return g > 90 ? z - v : z + v;
}

double PrayerTimesCalculator::ComputeAsr(AsrJuristicMethods juristic, double jd, double t) const
{
    const double step = juristic == AsrJuristicMethods::Hanafi ? 2 : 1;
    const double dec = SunDeclination(jd + t);
    // The shadow has grown by `step` object lengths since noon. If the sun was overhead at noon
    // and the step is 1, arccot(1) puts it 45 degrees high, which is passed as -45.
    const double g = -darccot(step + dtan(std::abs(m_latitude - dec)));
    return ComputeTime(jd, g, t);
}

void PrayerTimesCalculator::AdjustTimes(int tz, DayTimes& times) const
{
    for (double& time : times) {
        time += tz - m_longitude / 15.0;
    }
    times[Dhuhr] += dhuhrMinutes / 60.0;
    const MethodParams& p = Params();
    // Sunset is in the clock's zone by now, and Maghrib must be settled before Isha, whose minutes
    // count from it.
    if (p[MaghribSelector] == 1) {
        times[Maghrib] = times[Sunset] + p[MaghribValue] / 60.0;
    }
    if (p[IshaSelector] == 1) {
        times[Isha] = times[Maghrib] + p[IshaValue] / 60.0;
    }
    if (HighLatitudeAdjustmentMethod != HighLatitudeAdjustmentMethods::None) {
        AdjustHighLatTimes(times);
    }
}

void PrayerTimesCalculator::AdjustHighLatTimes(DayTimes& times) const
{
    /// Twilight angles for evening times that are counted in minutes.
    constexpr double MinutesIshaAngle = 18;
    constexpr double MinutesMaghribAngle = 4;
    const MethodParams& p = Params();
    const double night = TimeDiff(times[Sunset], times[Sunrise]);

    const double fajrDiff = NightPortion(p[FajrAngle]) * night;
    // Comparisons with not-a-number are false, so that case is asked for by itself. With the
    // angle-based share, 18 degrees and a 12-hour night, Fajr comes at most 18 / 60 * 12 = 3.6
    // hours before sunrise.
    if (std::isnan(times[Fajr]) || TimeDiff(times[Fajr], times[Sunrise]) > fajrDiff) {
        times[Fajr] = times[Sunrise] - fajrDiff;
    }
    const auto limitEvening = [&](int which, double angle) {
        const double diff = NightPortion(angle) * night;
        if (std::isnan(times[which]) || TimeDiff(times[Sunset], times[which]) > diff) {
            times[which] = times[Sunset] + diff;
        }
    };
    limitEvening(Isha, p[IshaSelector] == 0 ? p[IshaValue] : MinutesIshaAngle);
    limitEvening(Maghrib, p[MaghribSelector] == 0 ? p[MaghribValue] : MinutesMaghribAngle);
}

/// The angle-based share gives a sixtieth of the night per degree of twilight.
double PrayerTimesCalculator::NightPortion(double angle) const
{
    switch (HighLatitudeAdjustmentMethod) {
    case HighLatitudeAdjustmentMethods::MidNight: return 0.5;
    case HighLatitudeAdjustmentMethods::OneSeventh: return 0.14285714285714285;
    case HighLatitudeAdjustmentMethods::AngleBased: return angle / 60.0;
    case HighLatitudeAdjustmentMethods::None: break;
    }
    return 0;
}

double PrayerTimesCalculator::TimeDiff(double a, double b)
{
    // The wrap carries the difference past midnight: from 22 to 4 is -18, which becomes 6 hours.
    return fixhour(b - a);
}

PrayerTimesCalculator::Times PrayerTimesCalculator::AdjustTimesFormat(const DayTimes& times)
{
    return {{},
            FloatToTimeSpan(times[Fajr]),
            FloatToTimeSpan(times[Sunrise]),
            FloatToTimeSpan(times[Dhuhr]),
            FloatToTimeSpan(times[Asr]),
            FloatToTimeSpan(times[Sunset]),
            FloatToTimeSpan(times[Maghrib]),
            FloatToTimeSpan(times[Isha])};
}

/// A time that does not occur (not a number) stays none rather than becoming an arbitrary hour.
PrayerTimesCalculator::TimeOfDay PrayerTimesCalculator::FloatToTimeSpan(double h)
{
    if (!std::isfinite(h)) {
        return std::nullopt;
    }
    // Half a minute is added before the split, so that flooring rounds to the nearest minute and
    // carries into the hour: 5.995 becomes 6:00, and 23.995 wraps to 0:00.
    const double wrapped = fixhour(h + 0.0083333333333333332);
    const double hours = std::floor(wrapped);
    const double minutes = std::floor((wrapped - hours) * 60);
    return std::chrono::hours(int(hours)) + std::chrono::minutes(int(minutes));
}

const PrayerTimesCalculator::MethodParams& PrayerTimesCalculator::Params() const
{
    return m_methodParams.at(CalculationMethod);
}

}  // namespace Thalor::Framework
