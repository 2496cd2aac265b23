#pragma once

#include "framework/core/text/PersianCharacter.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Thalor::Framework::Text {

/// The working record of one character of a text that is being converted.
struct CharInfo {
    char32_t SourceChar = 0;
    const PersianCharacter* Character = nullptr;  ///< Null when the map does not know the character.
    PersianCharacterForm Form = PersianCharacterForm::Isolated;
    bool IsReversed = false;  ///< While typing: already stands in its display place.

    bool IsLeftToRight() const { return !Character || Character->LeftToRight; }
};

/// A run of display codes, the left-hand one first, that is drawn as another.
struct Ligature {
    std::u32string Source;
    std::u32string Replace;
};

/// The steps that the display converter and the typing converter share.
namespace Shaping {

/// The least capacity of a converter's record buffer.
inline constexpr int MinimumCapacity = 10;

/// Joins the letters on both sides of it, and is not drawn.
inline constexpr char32_t ZeroWidthJoiner = 0x200D;

/// A vowel mark, the shadda or another mark that a letter carries, which letters join across.
bool IsTransparent(char32_t code);

/// Passes the map through; throws when there is none.
std::shared_ptr<const IPersianCharacterMap> RequireMap(std::shared_ptr<const IPersianCharacterMap> map);

/// Fills the front of `buffer`, which only ever grows, with fresh records of `text` and returns those.
std::span<CharInfo> Describe(std::u32string_view text, const IPersianCharacterMap& map, std::vector<CharInfo>& buffer);

/// Gives every record the form that its neighbours call for. The records are in display order, so the logically
/// previous character is the right-hand one. Marks between two letters are passed over; a zero-width joiner joins.
void ChooseForms(std::span<CharInfo> displayed);

/// The display codes of the records, with the ligatures applied in order.
std::u32string Compose(std::span<const CharInfo> displayed, std::span<const Ligature> ligatures);

/// Lam with alef in both its forms, and the word Allah.
const std::vector<Ligature>& DefaultLigatures();

}  // namespace Shaping
}  // namespace Thalor::Framework::Text
