#include "framework/core/time/PrayerTimesCalculator.h"

#include <gtest/gtest.h>

namespace Thalor::Framework {
namespace {

using namespace std::chrono;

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

    tehran.CalculationMethod = CalculationMethods::Makkah;
    EXPECT_EQ(tehran.GetPrayerTimes(Equinox, 4).Isha, 18h + 47min + 90min);
}

TEST(PrayerTimes, ANightWithoutDarknessNeedsAnAdjustment)
{
    const DateTimeOffset midsummer{local_days(2021y / June / 21), 2h};
    PrayerTimesCalculator oslo(59.9, 10.7);
    EXPECT_FALSE(oslo.GetPrayerTimes(midsummer).Fajr);

    oslo.HighLatitudeAdjustmentMethod = HighLatitudeAdjustmentMethods::OneSeventh;
    const auto times = oslo.GetPrayerTimes(midsummer);
    const minutes night = 24h - *times.Sunset + *times.Sunrise;
    EXPECT_LE(abs(*times.Sunrise - times.Fajr.value() - night / 7), 1min);
    EXPECT_LE(abs(times.Isha.value() - *times.Sunset - night / 7), 1min);
}

}  // namespace
}  // namespace Thalor::Framework
