#pragma once

#include <chrono>
#include <cstdint>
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

/// Computes the seven times of the prayer day at one place from the sun's position.
class PrayerTimesCalculator {
public:
    /// Since local midnight. None when the sun never reaches the angle on that day.
    using TimeOfDay = std::optional<std::chrono::minutes>;

    struct Times {
        DateTimeOffset Date;
        TimeOfDay Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha;
    };

    CalculationMethods CalculationMethod = CalculationMethods::Jafari;
    AsrJuristicMethods AsrJurusticMethod = AsrJuristicMethods::Shafii;
    HighLatitudeAdjustmentMethods HighLatitudeAdjustmentMethod = HighLatitudeAdjustmentMethods::None;

    /// Degrees, north and east positive.
    PrayerTimesCalculator(double latitude, double longitude) : m_Latitude(latitude), m_Longitude(longitude) {}

    /// The times of the date's own calendar day, in the zone given in hours or else in the whole hours of its offset.
    Times GetPrayerTimes(const DateTimeOffset& date, std::optional<int> timeZone = {}) const;

private:
    struct DayTimes;

    DayTimes ComputeTimes(double julianDate) const;
    double ComputeTime(double julianDate, double angle, double hour) const;
    double ComputeAsr(double julianDate, double hour) const;
    void AdjustTimes(int timeZone, DayTimes& times) const;
    void AdjustHighLatTimes(DayTimes& times) const;
    double NightPortion(double angle) const;

    double m_Latitude;
    double m_Longitude;
};

}  // namespace Thalor::Framework
