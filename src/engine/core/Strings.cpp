/*
 * Handles ASCII text, reads and writes numbers, and fills patterns whose form is known only at run
 * time. FormatList walks a pattern and hands each braced field to Fill, which picks the argument
 * and lets ArgumentWriter turn it into text. A number with a style goes on through ReadStyle and
 * Styled, one without to the plain conversion. Parse serves callers and also reads the indices and
 * digit counts inside patterns, so both allow white space and a sign.
 */
#include "engine/core/Strings.h"

#include <charconv>

namespace Thalor::Engine::Strings {
namespace {

// Moves only the 26 letters from `fromA` on; other bytes, those of multi-byte UTF-8 characters
// among them, stay as they are.
std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= fromA && c <= fromA + ('z' - 'a'))
            c = char(c - fromA + toA);
    return shifted;
}

std::string WithSignificantDigits(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // -0 equals 0, so this test also keeps its sign out of the text.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

[[noreturn]] void ThrowBadPattern(std::string_view part)
{
    throw std::invalid_argument(fmt::format("Bad format pattern \"{}\"", part));
}

struct NumberStyle {
    size_t WholeDigits = 1;
    int Decimals = 0;
    bool Grouped = false;
};

NumberStyle ReadStyle(std::string_view style)
{
    // "00.0" has its point at 2, which gives two whole digits and 4 - 3 = 1 decimal; "000" has no
    // point, so three and none. An empty style ends here too, which keeps style[0] below in range.
    if (style.find_first_not_of("0.") == std::string_view::npos) {
        const size_t point = std::min(style.find('.'), style.size());
        return {.WholeDigits = point, .Decimals = int(style.size() - std::min(point + 1, style.size()))};
    }

    // A letter alone takes its default count. Anything after it must parse as 0 to 255, or the
    // pattern is refused.
    const std::optional<uint8_t> count = Parse<uint8_t>(style.substr(1));
    if (!count && style.size() > 1)
        ThrowBadPattern(style);
    switch (style[0]) {
    case 'D':
    case 'd': return {.WholeDigits = count.value_or(1)};
    case 'F':
    case 'f': return {.Decimals = count.value_or(2)};
    case 'N':
    case 'n': return {.Decimals = count.value_or(2), .Grouped = true};
    default: ThrowBadPattern(style);
    }
}

// Works on the absolute value and puts the sign on last, so that padding and commas count digits
// only: -1234.5 as "N0" rounds to 1235, becomes "1,235", then "-1,235".
std::string Styled(double value, const NumberStyle& style)
{
    if (!std::isfinite(value))
        return ToString(value);

    // Halves go away from zero, as people round, where the C library would take them to even.
    const double scale = std::pow(10.0, style.Decimals);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, style.Decimals);

    const size_t whole = std::min(text.find('.'), text.size());
    // Goes from right to left, so an insertion never shifts a place still to come: 1234567 gets
    // commas at 4, then at 1.
    if (style.Grouped)
        for (size_t at = whole; at > 3;)
            text.insert(at -= 3, 1, ',');
    if (whole < style.WholeDigits)
        text.insert(0, style.WholeDigits - whole, '0');
    // What rounds to zero loses its sign: -0.4 as "F0" is "0".
    return value < 0 && rounded != 0 ? '-' + text : text;
}

// One overload for each kind of argument that std::visit may find. Text ignores the style.
struct ArgumentWriter {
    std::string_view Style;

    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(int64_t number) const
    {
        return Style.empty() ? std::to_string(number) : Styled(double(number), ReadStyle(Style));
    }
    // A template, so that a float stays a float and gets 7 significant digits, not a double's 15.
    std::string operator()(std::floating_point auto number) const
    {
        return Style.empty() ? ToString(number) : Styled(number, ReadStyle(Style));
    }
};

/// `field` is what stands between the braces.
std::string Fill(std::string_view field, std::span<const FormatArgument> arguments)
{
    // "1:F2" splits into index 1 and style "F2". Without a colon, substr takes the whole field as
    // the index.
    const size_t colon = field.find(':');
    const std::optional<uint32_t> index = Parse<uint32_t>(field.substr(0, colon));
    if (!index || *index >= arguments.size())
        ThrowBadPattern(field);
    const std::string_view style = colon == std::string_view::npos ? "" : field.substr(colon + 1);
    return std::visit(ArgumentWriter{style}, arguments[*index].Value);
}

}  // namespace

// Gives a view into the caller's text, valid only as long as that is. In blank text the first
// search finds nothing and all of it is removed; the second then gives npos, and npos + 1 is 0.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Space = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece makes a separator at either end give an empty one: ",a" is "" and
    // "a".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 for ever, so it leaves the text unchanged. The search goes
    // on after each match and never looks into `to`: "aaa" with "aa" to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped here, but "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses "12px", where reading stops early, and "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The template's body is visible only in this file, so a type not listed here would not link
// elsewhere.
template std::optional<int8_t> Parse(std::string_view);
template std::optional<uint8_t> Parse(std::string_view);
template std::optional<int16_t> Parse(std::string_view);
template std::optional<uint16_t> Parse(std::string_view);
template std::optional<int32_t> Parse(std::string_view);
template std::optional<uint32_t> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

std::string ToString(float value)
{
    return WithSignificantDigits(value, 7);
}

std::string ToString(double value)
{
    return WithSignificantDigits(value, 15);
}

// With 7 as the argument, "{{{0}}}" gives "{", then "7", then "}". Text that an argument brings in
// is not searched for braces.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else {
            const size_t close = pattern.find('}', i);
            // A lone closing brace finds itself, so `close == i`; an opening one without an end
            // finds npos.
            if (close == i || close == std::string_view::npos)
                ThrowBadPattern(pattern);
            text += Fill(pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return text;
}

}  // namespace Thalor::Engine::Strings
