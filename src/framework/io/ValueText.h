#pragma once

#include "engine/core/Strings.h"

namespace Thalor::Framework::IO {

/// A truth value, or a number of a fixed width. Characters are neither.
template <class T>
concept Primitive = std::is_arithmetic_v<T> && !std::same_as<T, char>;

/// The stored text of a value, whatever the locale: "True" or "False", exact integers, floats cut to 7 significant
/// digits and doubles to 15 ("1.234568E+07", "NaN", "-Infinity").
template <Primitive T>
std::string ToValueText(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::integral<T>)
        return std::to_string(value);
    else
        return Strings::ToString(value);
}

/// The value that the whole of `text` spells, with any whitespace around it; none when it spells no value of type T.
/// Truth values may have any letter case, and reals may have commas in their integer part.
template <Primitive T>
std::optional<T> ParseValueText(std::string_view text)
{
    return Strings::Parse<T>(text);
}

template <>
std::optional<bool> ParseValueText(std::string_view text);
template <>
std::optional<float> ParseValueText(std::string_view text);
template <>
std::optional<double> ParseValueText(std::string_view text);

}  // namespace Thalor::Framework::IO
