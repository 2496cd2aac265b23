/*
 * Builds display text for numbers, durations and prices, asking Localization for the selected
 * language on each call. Plain numbers and durations are written with ordinary digits first, and
 * the finished string then goes through the Persian converter when Persian is selected. Grouped
 * prices skip that last step.
 */
#include "framework/core/localization/Format.h"

#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/text/Persian.h"

namespace Thalor::Framework::Format {
namespace {

// The Persian words for the currency and for a discount, as the Latin keys that type them.
constexpr std::string_view PersianCurrency = "j,lhk";
constexpr std::string_view PersianDiscount = "jotdt";

bool IsPersian()
{
    return Localization::SelectedLanguage() == Language::Persian;
}

std::string Localized(const std::string& text)
{
    return IsPersian() ? Text::Persian::Convert(text) : text;
}

std::string Duration(std::string_view pattern, double seconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // The pattern picks the units it shows: 3725 seconds gives 1, 2 and 5, so TimeUnderHour prints
    // "02:05" and Time "01:02:05".
    return Localized(Strings::Format(pattern, span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()));
}

}  // namespace

std::string Convert(int32_t value)
{
    return Convert(int64_t(value));
}

std::string Convert(int64_t value)
{
    return Localized(std::to_string(value));
}

std::string Convert(uint32_t value)
{
    // Widened to 64 bits, so that 4294967295 keeps its value instead of turning negative.
    return Convert(int64_t(value));
}

std::string TimeUnderHour(double seconds)
{
    return Duration("{1:D2}:{2:D2}", seconds);
}

std::string Time(double seconds)
{
    return Duration("{0:D2}:{1:D2}:{2:D2}", seconds);
}

std::string TimeFull(float seconds)
{
    return Duration("{0:D2}:{1:D2}:{2:D2}:{3:D3}", seconds);
}

std::string ConvertPrice(int32_t value)
{
    return Strings::Format("{0:N0}", value);
}

std::string ConvertMoney(int32_t value)
{
    // Persian puts the currency word before the number, other languages put the sign after it:
    // 1500 gives "1,500$".
    return IsPersian() ? Text::Persian::Convert(PersianCurrency) + ConvertPrice(value) : ConvertPrice(value) + "$";
}

std::string GetExtra(int32_t value)
{
    return "+" + Convert(value);
}

std::string GetOff(int32_t value)
{
    return Convert(value) + "% " + (IsPersian() ? Text::Persian::Convert(PersianDiscount) : "off");
}

}  // namespace Thalor::Framework::Format
