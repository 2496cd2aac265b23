#pragma once

#include "engine/canvas/FontFace.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Thalor::Engine {

/// A family in regular and bold. What it lacks is taken from Noto Sans, then from Noto Sans Arabic.
class Font {
public:
    /// Noto Sans, which with its fallback covers English and Persian.
    static const std::shared_ptr<Font>& Default();

    /// `family` is the stem of the installed files: "NotoSansArabic" for NotoSansArabic-Regular.ttf and -Bold.ttf.
    explicit Font(const std::string& family);

    /// The first face's glyph that has the character, or else a box.
    const Glyph& GlyphFor(char32_t character, bool bold) const;

private:
    /// The faces of one weight in fallback order, and what has been looked up in them.
    struct Weight {
        std::vector<FontFace*> Faces;
        std::unordered_map<char32_t, Glyph> Glyphs;
    };

    mutable Weight m_Regular;
    mutable Weight m_Bold;
};

}  // namespace Thalor::Engine
