#pragma once

#include "engine/canvas/FontFace.h"

#include <memory>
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
};

}  // namespace Thalor::Engine
