#pragma once

#include <array>
#include <string_view>

namespace Thalor {

/// A character as a reader sees it that is written with several codes, so that a field must step over it whole.
struct WholeCharacter {
    std::string_view Name;
    std::u32string_view Codes;
};

inline constexpr std::array WholeCharacters{
    WholeCharacter{"family", U"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"},
    WholeCharacter{"flag", U"\U0001F1EE\U0001F1F7"},
    WholeCharacter{"keycap", U"1\uFE0F\u20E3"},
    WholeCharacter{"tone", U"\U0001F44D\U0001F3FD"},
    WholeCharacter{"tag flag", U"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
    WholeCharacter{"emoji form", U"\u263A\uFE0F"},
    // Beh with a shadda and a fatha, yeh with a superscript alef, heh with a hamza above, alef with fathatan, and a
    // trailing joiner or non-joiner, which the layout draws nothing for.
    WholeCharacter{"marks", U"\u0628\u0651\u064E"},
    WholeCharacter{"superscript alef", U"\u06CC\u0670"},
    WholeCharacter{"hamza above", U"\u0647\u0654"},
    WholeCharacter{"tanwin", U"\u0627\u064B"},
    WholeCharacter{"mark and non-joiner", U"\u0645\u0650\u200C"},
    WholeCharacter{"joiner after", U"\U0001F468\u200D"},
};

}  // namespace Thalor
