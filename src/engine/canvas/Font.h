#pragma once

#include "engine/canvas/FontFace.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Thalor::Engine {

/// Which of a character's two forms a text asks for: Unicode gives each character that has both a default, and a
/// variation selector after it may choose the other.
enum class Presentation : std::uint8_t { Default, Text, Emoji };

/// A family in regular and bold. What it lacks is taken from Noto Sans, then from Noto Sans Arabic, then from the Noto
/// symbol faces and Noto Sans Math, and emoji from Noto Color Emoji.
class Font {
public:
    /// Noto Sans, which with its fallback covers English and Persian, signs and emoji.
    static const std::shared_ptr<Font>& Default();

    /// `family` is the stem of the installed files: "NotoSansArabic" for NotoSansArabic-Regular.ttf and -Bold.ttf.
    explicit Font(const std::string& family);

    /// The first face's glyph that has the character, or else a box. A character that is shown as an emoji by default,
    /// or asked to be, comes from the emoji face first, and any other from it last.
    const Glyph& GlyphFor(char32_t character, bool bold, Presentation presentation = Presentation::Default) const;

    /// The emoji face's one picture for an emoji sequence (see `Unicode::EmojiSequenceLength`), or for as much of its
    /// start as the face has one for, and how many of its codes that takes; none where it has none, or where the text
    /// form is asked for. Variation selectors within or right after it are taken with it. Looked up once for each
    /// sequence.
    std::optional<std::pair<const Glyph*, std::size_t>> SequenceAt(std::span<const char32_t> sequence) const;

private:
    /// The faces of one weight in fallback order, and what has been looked up in them.
    struct Weight {
        std::vector<FontFace*> Faces;
        FontFace* Emoji = nullptr;
        /// By the character, and in its lowest two bits the form asked for.
        std::unordered_map<char32_t, Glyph> Glyphs;
    };

    /// The picture of a sequence, and how many of its codes it stands for.
    struct Picture {
        Glyph Shape;
        std::size_t Length = 0;
    };
    std::optional<Picture> FindPicture(std::span<const char32_t> sequence) const;

    /// Finds a sequence by its codes without copying them.
    struct SequenceHash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view codes) const { return std::hash<std::u32string_view>{}(codes); }
    };

    mutable Weight m_Regular;
    mutable Weight m_Bold;
    /// What each sequence met so far is drawn as.
    mutable std::unordered_map<std::u32string, std::optional<Picture>, SequenceHash, std::equal_to<>> m_Sequences;
};

}  // namespace Thalor::Engine
