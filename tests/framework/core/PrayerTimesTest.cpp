/*
 * Checks a prayer time calculator from two sides: whole timetables for Tehran and Oslo, and the
 * static date, sun and clock steps against known numbers. The public settings of a calculator take
 * effect at the next GetPrayerTimes call, so the tests change them in place and compare again. A
 * time that does not occur on the given day comes back empty.
 */
#include "framework/core/time/PrayerTimesCalculator.h"

#include <gtest/gtest.h>

namespace Thalor::Framework {
namespace {

using namespace std::chrono;

// The clock stands at 23:00, later than the times expected from it: they belong to the whole local
// date and are not the next prayers after that moment.
const DateTimeOffset Equinox{local_days(2021y / March / 21) + 23h, 3h + 30min};

auto InOrder(const PrayerTimesCalculator::Times& times)
{
    return std::vector{times.Fajr, times.Sunrise, times.Dhuhr, times.Asr, times.Sunset, times.Maghrib, times.Isha};
}

TEST(PrayerTimes, FollowTheChosenMethodsInTehran)
{
    using List = std::vector<PrayerTimesCalculator::TimeOfDay>;
    PrayerTimesCalculator tehran(35.7, 51.4);
    EXPECT_EQ(InOrder(tehran.GetPrayerTimes(Equinox)),
              (List{4h + 21min, 5h + 37min, 11h + 42min, 15h + 9min, 17h + 47min, 18h + 3min, 18h + 52min}));

    tehran.CalculationMethod = CalculationMethods::MWL;
    tehran.AsrJurusticMethod = AsrJuristicMethods::Hanafi;
    EXPECT_EQ(InOrder(tehran.GetPrayerTimes(Equinox)),
              (List{4h + 11min, 5h + 37min, 11h + 42min, 16h + 2min, 17h + 47min, 17h + 47min, 19h + 7min}));

    tehran.AsrJurusticMethod = AsrJuristicMethods::Shafii;
    EXPECT_EQ(tehran.GetPrayerTimes(Equinox).Asr, 15h + 9min);
    EXPECT_EQ(tehran.GetPrayerTimes(Equinox).Isha, 19h + 7min);

    // Only the Jafari method sets Maghrib apart from sunset; Makkah counts Isha in minutes.
    tehran.CalculationMethod = CalculationMethods::Makkah;
    // The explicit 4 puts sunset at 18:47, an hour after the 17:47 found without it, and the 90
    // minutes then make Isha 20:17.
    const auto makkah = tehran.GetPrayerTimes(Equinox, 4);
    EXPECT_EQ(makkah.Maghrib, makkah.Sunset);
    EXPECT_EQ(makkah.Isha, 18h + 47min + 90min);
    EXPECT_EQ(makkah.Date.LocalTime, Equinox.LocalTime);
}

TEST(PrayerTimes, CalendarSunAndClockStepsMatchTheAlmanac)
{
    using Calculator = PrayerTimesCalculator;
    // 1 January 2000 at 0 h is Julian day 2451544.5; March comes 60 days later in a leap year, 59 in a common one.
    EXPECT_EQ(Calculator::JulianDate(2000, 1, 1), 2451544.5);
    EXPECT_EQ(Calculator::JulianDate(2000, 3, 1) - Calculator::JulianDate(2000, 1, 1), 60);
    EXPECT_EQ(Calculator::JulianDate(2021, 3, 1) - Calculator::JulianDate(2021, 1, 1), 59);

    const auto winter = Calculator::SunPosition(2451545);
    EXPECT_NEAR(winter.Declination, -23.034, 0.001);
    EXPECT_NEAR(winter.EquationOfTime, -0.0551, 0.0001);
    const auto summer = Calculator::SunPosition(2451545 + 172);
    EXPECT_NEAR(summer.Declination, 23.438, 0.001);
    EXPECT_NEAR(summer.EquationOfTime, -0.0305, 0.0001);

    EXPECT_EQ(Calculator::TimeDiff(22, 2), 4);
    // 23.995 hours are 1439.7 minutes, which round to 1440 and wrap to midnight; 11.99 hours are
    // 719.4 minutes and round down to 719.
    EXPECT_EQ(Calculator::FloatToTimeSpan(23.995), 0min);
    EXPECT_EQ(Calculator::FloatToTimeSpan(11.99), 11h + 59min);
    EXPECT_EQ(Calculator::FloatToTimeSpan(std::nan("")), std::nullopt);
}

TEST(PrayerTimes, ANightWithoutDarknessNeedsAnAdjustment)
{
    const DateTimeOffset midsummer{local_days(2021y / June / 21), 2h};
    PrayerTimesCalculator oslo(59.9, 10.7);
    EXPECT_FALSE(oslo.GetPrayerTimes(midsummer).Fajr);

    oslo.HighLatitudeAdjustmentMethod = HighLatitudeAdjustmentMethods::OneSeventh;
    const auto times = oslo.GetPrayerTimes(midsummer);
    // The night spans midnight: a sunset at 22:40 and a sunrise at 4:00 would give 80 + 240 = 320
    // minutes, a seventh of which is 45. The minute of slack below absorbs rounding.
    const minutes night = 24h - *times.Sunset + *times.Sunrise;
    EXPECT_LE(abs(*times.Sunrise - times.Fajr.value() - night / 7), 1min);
    EXPECT_LE(abs(times.Isha.value() - *times.Sunset - night / 7), 1min);
}

}  // namespace
}  // namespace Thalor::Framework
