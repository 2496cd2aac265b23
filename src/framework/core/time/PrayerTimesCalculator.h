#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace Thalor::Framework {

/// Whose twilight angles define dawn and night.
enum class CalculationMethods : std::int32_t { Jafari, Karachi, ISNA, MWL, Makkah, Egypt, Custom };

/// Asr begins when a shadow has grown by once (Shafii) or twice (Hanafi) its object's height.
enum class AsrJuristicMethods : std::int32_t { Shafii, Hanafi };

/// The share of the night to which twilight is limited where it would otherwise never end.
enum class HighLatitudeAdjustmentMethods : std::int32_t { None, MidNight, OneSeventh, AngleBased };

/// A wall-clock reading and how far that clock is ahead of universal time, daylight saving included.
struct DateTimeOffset {
    std::chrono::local_seconds LocalTime;
    std::chrono::minutes Offset{};
};

/// Computes the seven times of the prayer day at one place from the sun's position. Angles are in degrees and times
/// inside the computation are hours of the day.
class PrayerTimesCalculator {
public:
    /// Since local midnight, whole minutes. None when the sun never reaches the angle on that day.
    using TimeOfDay = std::optional<std::chrono::minutes>;

    /// The times of one day at one place.
    struct Times {
        DateTimeOffset Date;
        TimeOfDay Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha;
    };

    /// The sun's declination in degrees and the equation of time in hours.
    struct SunPositionResult {
        double Declination;
        double EquationOfTime;
    };

    /// Passes of the time computation, each starting from the last one's times.
    static constexpr int NumIterations = 1;
    /// Minutes added to Dhuhr.
    static constexpr double dhuhrMinutes = 0;

    /// Whose twilight angles are used; takes effect at the next computation.
    CalculationMethods CalculationMethod = CalculationMethods::Jafari;
    /// Which shadow length starts Asr.
    AsrJuristicMethods AsrJurusticMethod = AsrJuristicMethods::Shafii;
    /// How dawn and night are limited where twilight lasts too long or never ends.
    HighLatitudeAdjustmentMethods HighLatitudeAdjustmentMethod = HighLatitudeAdjustmentMethods::None;

    /// Degrees, north and east positive.
    PrayerTimesCalculator(double latitude, double longitude);

    /// The times of the date's own calendar day, in the zone given in hours or else in the whole hours of its offset.
    Times GetPrayerTimes(const DateTimeOffset& date, std::optional<int> timeZone = {}) const;

    /// The Julian day of a Gregorian date at 0 h universal time.
    static double JulianDate(int year, int month, int day);
    /// The almanac's low-precision solar coordinates at a Julian date.
    static SunPositionResult SunPosition(double j);
    /// The hours from one time of day to the next occurrence of another.
    static double TimeDiff(double a, double b);
    /// Hours of the day rounded to the nearest minute and wrapped into the day; none for a time that does not occur.
    static TimeOfDay FloatToTimeSpan(double h);

private:
    /// Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha.
    using DayTimes = std::array<double, 7>;
    /// Fajr angle, Maghrib selector, Maghrib value, Isha selector, Isha value; a selector of 1 means minutes.
    using MethodParams = std::array<double, 5>;

    static int EffectiveTimeZone(const DateTimeOffset& date, std::optional<int> timeZone);
    Times ComputeDayTimes(double jd, int tz) const;
    DayTimes ComputeTimes(double jd, DayTimes times) const;
    static void DayPortion(DayTimes& times);
    static double SunDeclination(double j);
    static double EquationOfTime(double j);
    static double ComputeMidDay(double jd, double t);
    double ComputeTime(double jd, double g, double t) const;
    double ComputeAsr(AsrJuristicMethods juristic, double jd, double t) const;
    void AdjustTimes(int tz, DayTimes& times) const;
    void AdjustHighLatTimes(DayTimes& times) const;
    double NightPortion(double angle) const;
    static Times AdjustTimesFormat(const DayTimes& times);
    const MethodParams& Params() const;

    std::map<CalculationMethods, MethodParams> m_methodParams;
    double m_latitude;
    double m_longitude;
};

}  // namespace Thalor::Framework
