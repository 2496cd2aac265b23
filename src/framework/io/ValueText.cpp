#include "framework/io/ValueText.h"

#include <algorithm>
#include <limits>

namespace Thalor::Framework::IO {
namespace {

/// The text without the commas that follow a digit of its integer part.
std::string DropGroupSeparators(std::string_view text)
{
    const size_t start = std::min(text.find_first_not_of("+-"), text.size());
    if (text.substr(start).starts_with(','))
        return std::string(text);

    const size_t end = std::min(text.find_first_not_of("0123456789,", start), text.size());
    return Strings::Replace(text.substr(0, end), ",", "").append(text.substr(end));
}

template <std::floating_point T>
std::optional<T> ParseReal(std::string_view text)
{
    text = Strings::Trim(text);
    if (text == "NaN")
        return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity")
        return std::numeric_limits<T>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<T>::infinity();
    return Strings::Parse<T>(DropGroupSeparators(text));
}

}  // namespace

template <>
std::optional<bool> ParseValueText(std::string_view text)
{
    for (const bool value : {true, false}) {
        if (Strings::EqualsIgnoringCase(Strings::Trim(text), ToValueText(value)))
            return value;
    }
    return std::nullopt;
}

template <>
std::optional<float> ParseValueText(std::string_view text)
{
    return ParseReal<float>(text);
}

template <>
std::optional<double> ParseValueText(std::string_view text)
{
    return ParseReal<double>(text);
}

}  // namespace Thalor::Framework::IO
