#pragma once

#include <cstdint>
#include <string>

namespace Thalor::Game {

/// Numbers, levels and durations as the menus and the HUD show them.
struct Format {
    /// Plain Latin digits in every language.
    static std::string Convert(int64_t value) { return std::to_string(value); }
    /// With a comma between groups of three digits.
    static std::string ConvertPrice(int32_t value);

    /// A shown word and its number in the order of the selected language: "Wave 3".
    static std::string WithNumber(std::string_view word, int64_t number);
    static std::string GetLevel(int64_t level);
    /// The text of `key` with `count` as {0}. For a count of 1 it is the text of `key` + "One", where the language
    /// has one: English names one thing otherwise than many.
    static std::string Counted(std::string_view key, int64_t count);

    /// "01:02:05". Whole days are not shown, and a negative duration reads as none.
    static std::string Time(double seconds);
    /// With the milliseconds as a fourth field.
    static std::string TimeFull(float seconds);
};

}  // namespace Thalor::Game
