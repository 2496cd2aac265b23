#pragma once

#include "engine/canvas/TextAnchor.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Thalor::Engine {

class Font;
struct Glyph;

/// Everything besides the words and the box that decides where glyphs go.
struct TextFormat {
    std::shared_ptr<Engine::Font> Font{};  ///< None is the default font.
    float Size = 24;
    float MinSize = 0;  ///< Above 0, text that does not fit its box shrinks as far as this size.
    float LineSpacing = 1;
    FontStyle Style = FontStyle::Normal;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    bool RichText = true;  ///< Reads `<b>` and `</b>` as marks.
    /// When set, every character is shown as this one, an emoji sequence or a letter with its marks as one.
    char32_t Mask = 0;

    bool operator==(const TextFormat&) const = default;
};

/// Places the glyphs of a text in a box. Needs no GL, and allocates only to hold a longer text than before.
///
/// Glyphs run left to right exactly as given. A paragraph with right-to-left letters arrives shaped and reordered, so
/// it is read from its right end, except that its Latin words and numbers keep their own order: it is broken into lines
/// in that reading order, and each line then shows its characters in the order given. `ReadingLevels` tells which
/// characters belong to those left-to-right stretches; a direction mark, which is not drawn, settles the few places
/// where the drawn order alone cannot.
///
/// Positions are in the box's units, from its top left corner, y down.
class TextLayout {
public:
    struct Character {
        const Glyph* Shape;
        char32_t Code;
        std::uint32_t Offset;  ///< Of its first byte in the text.
        float Rise = 0;        ///< In ems: a mark stacked over another is drawn this much higher.
    };

    struct Line {
        std::uint32_t Begin;  ///< Index of the leftmost character.
        std::uint32_t End;
        float Width;     ///< In ems.
        Vector2 Origin;  ///< The left end of the baseline.
    };

    void Build(std::string_view text, const TextFormat& format, Vector2 box);

    /// For each character of a drawn right-to-left paragraph, 2 when it belongs to a stretch that is read from the
    /// left, as Latin words and numbers are, else 1. Letters and digits say so themselves, signs between them as they
    /// would in writing, and a left-to-right or right-to-left mark stands for a letter of its direction.
    static void ReadingLevels(std::span<const char32_t> drawn, std::span<std::uint8_t> levels);

    /// Gives every character of each emoji sequence in `drawn` the code of its first, so that `ReadingLevels` reads the
    /// sequence as the one character that it is drawn as.
    static void ReadSequencesAsOne(std::span<char32_t> drawn);

    /// The room that the lines take.
    Vector2 Size() const { return m_Size; }

    /// The size in use after shrinking.
    float FontSize() const { return m_FontSize; }
    float LineHeight() const;
    bool IsItalic() const { return m_IsItalic; }

    /// False when the text leaves its box or a word had to be cut in two.
    bool Fits() const { return m_Fits; }

    /// Top to bottom; there is always at least one.
    std::span<const Line> Lines() const { return m_Lines; }
    std::span<const Character> CharactersOf(const Line& line) const;

    /// The top of a caret that stands before the byte at `offset`.
    Vector2 CaretPosition(std::size_t offset) const;

    /// How far the text must move left and up for that caret to lie inside the box.
    Vector2 SlideToShow(std::size_t offset, Vector2 box) const;

    /// The byte before which a caret stands nearest to the point.
    std::size_t OffsetAt(Vector2 point) const;

private:
    void Decode(std::string_view text, const TextFormat& format);
    /// Gives a sequence of characters that the emoji face draws as one picture that picture.
    void JoinSequences(const Font& font);
    /// Keeps, of each character as the reader sees it, the first code's mask alone.
    void MaskWholeCharacters();
    void Arrange(const TextFormat& format, Vector2 box);
    bool BreakParagraph(std::uint32_t begin, std::uint32_t end, float maxWidth);
    void FindReadingOrder(std::span<const Character> paragraph);
    void AddLine(std::span<const Character> paragraph, std::uint32_t first, std::uint32_t shown, std::uint32_t last);
    void StackMarks(const Line& line);
    void PlaceLines(const TextFormat& format, Vector2 box);
    std::size_t OffsetOf(std::uint32_t index) const;

    std::vector<Character> m_Written;      ///< In the text's order.
    std::vector<char32_t> m_WrittenCodes;  ///< Of those characters as written, in which emoji sequences are sought.
    std::vector<Character> m_Characters;   ///< Line by line.
    std::vector<std::uint32_t> m_Reading;  ///< The places in a paragraph in the order in which they are read.
    std::vector<char32_t> m_Codes;         ///< Of the paragraph whose reading order is sought.
    std::vector<std::uint8_t> m_Levels;
    std::vector<Line> m_Lines;
    std::size_t m_TextLength = 0;
    Vector2 m_Size{0};
    float m_FontSize = 0;
    bool m_IsItalic = false;
    bool m_Fits = true;
};

}  // namespace Thalor::Engine
