#pragma once

#include <cstdint>
#include <string>

namespace Thalor::Framework::Format {

// Numbers as they are shown in the selected language.

std::string Convert(int32_t value);
std::string Convert(int64_t value);
std::string Convert(uint32_t value);

// Durations are rounded to the millisecond, and larger units than those shown are dropped. One that is not a number,
// or longer than the calendar, throws std::out_of_range.

/// "02:05"
std::string TimeUnderHour(double seconds);
/// "01:02:05"
std::string Time(double seconds);
/// "01:02:05:500"
std::string TimeFull(float seconds);

/// "1,234,567" in every language.
std::string ConvertPrice(int32_t value);
/// The price with its currency.
std::string ConvertMoney(int32_t value);
/// "+20"
std::string GetExtra(int32_t value);
/// "20% off"
std::string GetOff(int32_t value);

}  // namespace Thalor::Framework::Format
