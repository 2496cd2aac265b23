#pragma once

#include "engine/canvas/FontFace.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Thalor::Engine {

/// Which of a character's two forms a text asks for: Unicode gives each character that has both a default, and a
/// variation selector after it may choose the other.
enum class Presentation : std::uint8_t { Default, Text, Emoji };

/// A family in regular and bold. What it lacks is taken from Noto Sans, then from Noto Sans Arabic, then from the Noto
/// symbol faces, and emoji from Noto Color Emoji.
class Font {
public:
    /// Noto Sans, which with its fallback covers English and Persian, signs and emoji.
    static const std::shared_ptr<Font>& Default();

    /// `family` is the stem of the installed files: "NotoSansArabic" for NotoSansArabic-Regular.ttf and -Bold.ttf.
    explicit Font(const std::string& family);

    /// The first face's glyph that has the character, or else a box. A character that is shown as an emoji by default,
    /// or asked to be, comes from the emoji face first, and any other from it last.
    const Glyph& GlyphFor(char32_t character, bool bold, Presentation presentation = Presentation::Default) const;

    /// The emoji face's one picture for a sequence that `codes` begins with (emoji joined by zero-width joiners, with a
    /// skin tone, a flag's two letters, a keycap), and how many of `codes` it takes; none where it has none. Variation
    /// selectors within or right after it are taken with it.
    std::optional<std::pair<const Glyph*, std::size_t>> SequenceAt(std::span<const char32_t> codes) const;

private:
    /// The faces of one weight in fallback order, and what has been looked up in them.
    struct Weight {
        std::vector<FontFace*> Faces;
        FontFace* Emoji = nullptr;
        /// By the character, and in its lowest bit whether the emoji face came first.
        std::unordered_map<char32_t, Glyph> Glyphs;
    };

    mutable Weight m_Regular;
    mutable Weight m_Bold;
    /// The pictures of sequences, by their index in the emoji face.
    mutable std::unordered_map<std::uint32_t, Glyph> m_Sequences;
};

}  // namespace Thalor::Engine
