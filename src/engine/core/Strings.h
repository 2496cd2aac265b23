#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Text helpers, free of the locale. Case and white space are ASCII's.
namespace Thalor::Engine::Strings {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Keeps empty pieces: the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal number, with white space round it and a sign allowed; none when it is anything else,
/// not finite or out of range. For the fixed-width integers, float and double.
template <class Number>
std::optional<Number> Parse(std::string_view text);

/// Up to 7 significant digits for a float and 15 for a double; "NaN", "Infinity" and "-Infinity"; "0" for -0.
std::string ToString(float value);
std::string ToString(double value);

/// One argument of Format. It refers to a text and does not copy it.
struct FormatArgument {
    FormatArgument(std::integral auto value) : Value(int64_t(value)) {}
    FormatArgument(float value) : Value(value) {}
    FormatArgument(double value) : Value(value) {}
    FormatArgument(std::string_view value) : Value(value) {}
    FormatArgument(const std::string& value) : Value(std::string_view(value)) {}
    FormatArgument(const char* value) : Value(std::string_view(value)) {}

    std::variant<int64_t, float, double, std::string_view> Value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that comes from data, such as a translated text. "{1}" is the second argument; "{0:F2}" has two
/// decimals, "{0:D2}" two digits at least, "{0:N0}" thousands separators, "{0:00.0}" as many digits as zeros;
/// "{{" and "}}" are braces. Throws std::invalid_argument for a malformed pattern or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

}  // namespace Thalor::Engine::Strings
