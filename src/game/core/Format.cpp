/*
 * Builds the texts for numbers, counts and durations, choosing word order and digits by the
 * selected language. Both time formats share Clock and differ only in their pattern.
 */
#include "game/core/Format.h"

#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "framework/core/localization/Format.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/text/Persian.h"

namespace Thalor::Game {
namespace {

using Framework::Localization;

bool IsPersian()
{
    return Localization::SelectedLanguage() == Framework::Language::Persian;
}

std::string Clock(std::string_view pattern, double seconds)
{
    // Anything not above zero, NaN included, counts as zero.
    const TimeSpan span = TimeSpan::FromSeconds(seconds > 0 ? seconds : 0);
    // All four fields are passed each time; a pattern without {3} simply leaves out the
    // milliseconds.
    const std::string text =
        Strings::Format(pattern, span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds());
    return IsPersian() ? Framework::Text::Persian::Convert(text) : text;
}

}  // namespace

std::string Format::ConvertPrice(int32_t value)
{
    return Framework::Format::ConvertPrice(value);
}

std::string Format::WithNumber(std::string_view word, int64_t number)
{
    // The arguments stay put and only the placeholders swap, so Persian gets the number first.
    return Strings::Format(IsPersian() ? "{1} {0}" : "{0} {1}", word, number);
}

std::string Format::GetLevel(int64_t level)
{
    return WithNumber(Localization::GetText("LevelShort"), level);
}

std::string Format::Counted(std::string_view key, int64_t count)
{
    // The singular is looked up only for exactly 1. An empty result falls back to the plain key,
    // so 0 and 1 can share the text for many.
    const std::string one = count == 1 ? Localization::GetText(std::string(key) + "One") : std::string();
    return Strings::Format(one.empty() ? Localization::GetText(key) : one, Convert(count));
}

std::string Format::Time(double seconds)
{
    return Clock("{0:D2}:{1:D2}:{2:D2}", seconds);
}

std::string Format::TimeFull(float seconds)
{
    return Clock("{0:D2}:{1:D2}:{2:D2}:{3:D3}", seconds);
}

}  // namespace Thalor::Game
