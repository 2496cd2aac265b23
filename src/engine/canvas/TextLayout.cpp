#include "engine/canvas/TextLayout.h"

#include "engine/canvas/Font.h"
#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace Thalor::Engine {
namespace {

// In ems. One line box serves both scripts, so that mixed texts share a baseline.
constexpr float Ascent = 0.97f;
constexpr float Descent = 0.33f;

/// Keeps a box made to a text's measured size from wrapping that text through rounding.
constexpr float FitTolerance = 0.01f;

constexpr char32_t Shadda = 0x0651;
/// Between a shadda and the vowel stacked over it.
constexpr float MarkGap = 0.04f;

constexpr std::string_view BoldOn = "<b>";
constexpr std::string_view BoldOff = "</b>";

/// Fathatan, dammatan, fatha, damma and sukun, which are written above the letter.
bool IsVowelAbove(char32_t code)
{
    return code == 0x064B || code == 0x064C || code == 0x064E || code == 0x064F || code == 0x0652;
}

bool HasStyle(FontStyle style, FontStyle wanted)
{
    return (static_cast<int>(style) & static_cast<int>(wanted)) != 0;
}

/// The form that a variation selector asks for of the character before it; none for any other character.
std::optional<Presentation> PresentationOf(char32_t selector)
{
    return selector == Unicode::EmojiPresentationSelector  ? std::optional(Presentation::Emoji)
           : selector == Unicode::TextPresentationSelector ? std::optional(Presentation::Text)
                                                           : std::nullopt;
}

using Unicode::BidiClass;

/// A letter of a right-to-left script, in any of its forms, or a right-to-left mark.
bool IsRightToLeft(const TextLayout::Character& character)
{
    const BidiClass type = Unicode::BidiClassOf(character.Code);
    return type == BidiClass::R || type == BidiClass::AL;
}

/// What a drawn character says of the direction of the stretch it stands in.
enum class Kind : std::uint8_t { RightToLeft, LeftToRight, Number, Terminator, Separator, Neutral };

Kind KindOf(char32_t code)
{
    switch (Unicode::BidiClassOf(code)) {
    case BidiClass::R:
    case BidiClass::AL: return Kind::RightToLeft;
    case BidiClass::L: return Kind::LeftToRight;
    case BidiClass::EN:
    case BidiClass::AN: return Kind::Number;
    case BidiClass::ET: return Kind::Terminator;
    case BidiClass::ES:
    case BidiClass::CS: return Kind::Separator;
    default: return Kind::Neutral;
    }
}

}  // namespace

// The drawn order keeps each left-to-right stretch in its own order, so within one the characters to the left of a
// number are those written before it. A number after a Latin word belongs to its stretch, as in "v1.2" or "Gold 3";
// one after a right-to-left word stands alone, so that signs and spaces beside it are read from the right.
void TextLayout::ReadingLevels(std::span<const char32_t> drawn, std::span<std::uint8_t> levels)
{
    const std::size_t size = drawn.size();
    const auto runsLeftToRight = [](char32_t code) {
        const Kind kind = KindOf(code);
        return kind == Kind::LeftToRight || kind == Kind::Number;
    };
    if (std::ranges::none_of(drawn, runsLeftToRight)) {
        std::ranges::fill(levels.first(size), 1);
        return;
    }
    // First the letters and numbers, each number with the direction it leans to in its units: 12 after a Latin letter,
    // else 11. The signs that go with a number take 20 and its lean.
    constexpr std::uint8_t Open = 0;
    std::uint8_t lean = 1;
    for (std::size_t i = 0; i < size; ++i) {
        const Kind kind = KindOf(drawn[i]);
        if (kind == Kind::RightToLeft || kind == Kind::LeftToRight)
            lean = kind == Kind::LeftToRight ? 2 : 1;
        levels[i] = kind == Kind::RightToLeft   ? 1
                    : kind == Kind::LeftToRight ? 2
                    : kind == Kind::Number      ? 10 + lean
                                                : Open;
    }
    // Signs that belong to a number: a terminator beside one, a single separator between two.
    for (std::size_t i = 0; i < size; ++i) {
        if (levels[i] != Open)
            continue;
        const Kind kind = KindOf(drawn[i]);
        if (kind == Kind::Separator && i > 0 && i + 1 < size && levels[i - 1] >= 10 && levels[i + 1] >= 10 &&
            KindOf(drawn[i - 1]) == Kind::Number && KindOf(drawn[i + 1]) == Kind::Number)
            levels[i] = levels[i - 1] + 10;
    }
    for (std::size_t i = 0; i < size;) {
        if (levels[i] != Open || KindOf(drawn[i]) != Kind::Terminator) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < size && levels[end] == Open && KindOf(drawn[end]) == Kind::Terminator)
            ++end;
        const std::uint8_t number = i > 0 && levels[i - 1] >= 10      ? levels[i - 1] % 10
                                    : end < size && levels[end] >= 10 ? levels[end] % 10
                                                                      : Open;
        for (; i < end; ++i)
            levels[i] = number == Open ? Open : 20 + number;
    }
    // The rest lie within a left-to-right stretch only between two characters that lean left to right.
    const auto leansLeftToRight = [&](std::size_t i) { return levels[i] % 10 == 2; };
    for (std::size_t i = 0; i < size;) {
        if (levels[i] != Open) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < size && levels[end] == Open)
            ++end;
        const bool inside = i > 0 && end < size && leansLeftToRight(i - 1) && leansLeftToRight(end);
        for (; i < end; ++i)
            levels[i] = inside ? 2 : 1;
    }
    for (std::uint8_t& level : levels.first(size)) {
        if (level >= 10)
            level = 2;
    }
}

void TextLayout::ReadSequencesAsOne(std::span<char32_t> drawn)
{
    for (std::size_t start = 0; start < drawn.size();) {
        const std::size_t end = start + Unicode::EmojiSequenceLength(drawn.subspan(start));
        std::fill(drawn.begin() + std::ptrdiff_t(start) + 1, drawn.begin() + std::ptrdiff_t(end), drawn[start]);
        start = end;
    }
}

void TextLayout::Build(std::string_view text, const TextFormat& format, Vector2 box)
{
    Decode(text, format);
    m_IsItalic = HasStyle(format.Style, FontStyle::Italic);
    m_FontSize = std::max(format.Size, 0.0f);
    Arrange(format, box);
    while (!m_Fits && format.MinSize > 0 && m_FontSize > format.MinSize) {
        m_FontSize = std::max(m_FontSize - 1, format.MinSize);
        Arrange(format, box);
    }
    PlaceLines(format, box);
}

float TextLayout::LineHeight() const
{
    return (Ascent + Descent) * m_FontSize;
}

std::span<const TextLayout::Character> TextLayout::CharactersOf(const Line& line) const
{
    return std::span(m_Characters).subspan(line.Begin, line.End - line.Begin);
}

void TextLayout::Decode(std::string_view text, const TextFormat& format)
{
    const Font& font = format.Font ? *format.Font : *Font::Default();
    m_Written.clear();
    m_WrittenCodes.clear();
    m_TextLength = text.size();
    bool inBoldMarks = false;
    bool mayHoldSequences = false;
    std::size_t previousEnd = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::string_view mark = inBoldMarks ? BoldOff : BoldOn;
        if (format.RichText && text.substr(position).starts_with(mark)) {
            inBoldMarks = !inBoldMarks;
            position += mark.size();
            continue;
        }
        const auto offset = static_cast<std::uint32_t>(position);
        const char32_t written = Utf8::Next(text, position);
        const char32_t shown = format.Mask != 0 ? format.Mask : written;
        const bool bold = inBoldMarks || HasStyle(format.Style, FontStyle::Bold);
        if (Unicode::MayContinueEmojiSequence(shown)) {
            mayHoldSequences = true;
            const std::optional<Presentation> presentation = PresentationOf(shown);
            if (presentation && !m_Written.empty() && previousEnd == offset) {
                Character& previous = m_Written.back();
                previous.Shape = &font.GlyphFor(previous.Code, bold, *presentation);
            }
        }
        m_Written.push_back({&font.GlyphFor(shown, bold), shown, offset});
        m_WrittenCodes.push_back(written);
        previousEnd = position;
    }
    if (format.Mask != 0)
        MaskWholeCharacters();
    else if (mayHoldSequences)
        JoinSequences(font);
}

void TextLayout::MaskWholeCharacters()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_Written.size(); i += Unicode::ClusterLength(std::span(m_WrittenCodes).subspan(i)))
        m_Written[kept++] = m_Written[i];
    m_Written.resize(kept);
}

void TextLayout::JoinSequences(const Font& font)
{
    static const Glyph Taken;
    for (std::size_t i = 0; i < m_Written.size();) {
        const std::span<const char32_t> rest = std::span(m_WrittenCodes).subspan(i);
        const std::size_t length = Unicode::EmojiSequenceLength(rest);
        const auto sequence = length > 1 ? font.SequenceAt(rest.first(length)) : std::nullopt;
        if (!sequence) {
            ++i;
            continue;
        }
        // The picture stands at the first character; the others stay, for the caret, but draw nothing.
        m_Written[i].Shape = sequence->first;
        for (std::size_t j = 1; j < sequence->second; ++j)
            m_Written[i + j].Shape = &Taken;
        i += sequence->second;
    }
}

void TextLayout::Arrange(const TextFormat& format, Vector2 box)
{
    box += FitTolerance;
    const float maxWidth = format.Wrap && m_FontSize > 0 ? box.x / m_FontSize : std::numeric_limits<float>::max();
    const auto count = static_cast<std::uint32_t>(m_Written.size());

    m_Lines.clear();
    m_Characters.clear();
    m_Characters.reserve(count);
    bool wordsAreWhole = true;
    for (std::uint32_t begin = 0, end = 0; end <= count; ++end) {
        if (end == count || m_Written[end].Code == U'\n') {
            wordsAreWhole &= BreakParagraph(begin, end, maxWidth);
            if (end < count)
                m_Characters.push_back(m_Written[end]);
            begin = end + 1;
        }
    }

    m_Size.x = std::ranges::max(m_Lines, {}, &Line::Width).Width * m_FontSize;
    m_Size.y = LineHeight() * (1 + static_cast<float>(m_Lines.size() - 1) * format.LineSpacing);
    m_Fits = wordsAreWhole && m_Size.x <= box.x && m_Size.y <= box.y;
}

/// Returns false when a word was wider than a line.
bool TextLayout::BreakParagraph(std::uint32_t begin, std::uint32_t end, float maxWidth)
{
    // Places below count in reading order.
    const std::span<const Character> paragraph = std::span(m_Written).subspan(begin, end - begin);
    const auto length = static_cast<std::uint32_t>(paragraph.size());
    FindReadingOrder(paragraph);
    const auto at = [&](std::uint32_t place) -> const Character& { return paragraph[m_Reading[place]]; };
    const auto addLine = [&](std::uint32_t first, std::uint32_t last) {
        std::uint32_t shown = last;
        while (shown < length && shown > first && at(shown - 1).Code == U' ')
            --shown;
        AddLine(paragraph, first, shown, last);
    };

    bool wordsAreWhole = true;
    std::uint32_t lineStart = 0;
    std::uint32_t wordStart = 0;
    float width = 0;
    for (std::uint32_t place = 0; place < length;) {
        width += at(place).Shape->Advance;
        if (at(place).Code == U' ') {
            wordStart = ++place;
        } else if (width <= maxWidth || place == lineStart) {
            ++place;
        } else {
            if (wordStart > lineStart)
                place = wordStart;
            else
                wordsAreWhole = false;
            addLine(lineStart, place);
            lineStart = place;
            width = 0;
        }
    }
    addLine(lineStart, length);
    return wordsAreWhole;
}

/// A right-to-left paragraph is read from its right end, each left-to-right stretch in it from its own left end.
void TextLayout::FindReadingOrder(std::span<const Character> paragraph)
{
    const auto length = static_cast<std::uint32_t>(paragraph.size());
    m_Reading.resize(length);
    std::iota(m_Reading.begin(), m_Reading.end(), 0u);
    if (std::ranges::none_of(paragraph, IsRightToLeft))
        return;
    m_Codes.resize(length);
    std::ranges::transform(paragraph, m_Codes.begin(), &Character::Code);
    if (std::ranges::any_of(m_Codes, Unicode::MayContinueEmojiSequence))
        ReadSequencesAsOne(m_Codes);
    m_Levels.resize(length);
    ReadingLevels(m_Codes, m_Levels);
    for (auto run = m_Reading.begin(); run != m_Reading.end();) {
        if (m_Levels[*run] < 2) {
            ++run;
            continue;
        }
        const auto end = std::find_if(run, m_Reading.end(), [&](std::uint32_t place) { return m_Levels[place] < 2; });
        std::reverse(run, end);
        run = end;
    }
    std::ranges::reverse(m_Reading);
}

/// Makes a line of the reading places `first` to `shown`, drawn in the order given, and keeps the spaces up to `last`
/// at which it was broken after it.
void TextLayout::AddLine(std::span<const Character> paragraph, std::uint32_t first, std::uint32_t shown,
                         std::uint32_t last)
{
    const std::span<std::uint32_t> places = std::span(m_Reading).subspan(first, last - first);
    std::ranges::sort(places.first(shown - first));
    const auto begin = static_cast<std::uint32_t>(m_Characters.size());
    for (const std::uint32_t place : places)
        m_Characters.push_back(paragraph[place]);

    Line& line = m_Lines.emplace_back(begin, begin + (shown - first), 0.0f, Vector2(0));
    for (const Character& character : CharactersOf(line))
        line.Width += character.Shape->Advance;
    StackMarks(line);
}

// Marks take no room, so all those on one letter are drawn at one place. The font draws a vowel above a letter at the
// height of a shadda, so a vowel that goes with a shadda is lifted until it clears it, as a writer puts it.
void TextLayout::StackMarks(const Line& line)
{
    const std::span<Character> characters = std::span(m_Characters).subspan(line.Begin, line.End - line.Begin);
    const auto isMark = [](const Character& character) {
        return character.Shape->Advance == 0 && character.Shape->Face != nullptr;
    };
    for (std::size_t i = 0; i < characters.size();) {
        if (!isMark(characters[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < characters.size() && isMark(characters[end]))
            ++end;
        const std::span<Character> marks = characters.subspan(i, end - i);
        const auto shadda = std::ranges::find(marks, Shadda, &Character::Code);
        if (shadda != marks.end()) {
            for (Character& mark : marks) {
                if (IsVowelAbove(mark.Code))
                    mark.Rise = std::max(0.0f, shadda->Shape->Top - mark.Shape->Bottom + MarkGap);
            }
        }
        i = end;
    }
}

void TextLayout::PlaceLines(const TextFormat& format, Vector2 box)
{
    const Vector2 share = SpareShare(format.Alignment);
    float baseline = (box.y - m_Size.y) * share.y + Ascent * m_FontSize;
    for (Line& line : m_Lines) {
        line.Origin = {(box.x - line.Width * m_FontSize) * share.x, baseline};
        baseline += LineHeight() * format.LineSpacing;
    }
}

std::size_t TextLayout::OffsetOf(std::uint32_t index) const
{
    return index < m_Characters.size() ? m_Characters[index].Offset : m_TextLength;
}

Vector2 TextLayout::CaretPosition(std::size_t offset) const
{
    // The line whose left end is nearest before the caret; a right-to-left paragraph has its lines out of text order.
    const Line* found = nullptr;
    for (const Line& line : m_Lines) {
        if (OffsetOf(line.Begin) <= offset && (!found || OffsetOf(line.Begin) >= OffsetOf(found->Begin)))
            found = &line;
    }
    const Line& line = found ? *found : m_Lines.front();

    Vector2 position(line.Origin.x, line.Origin.y - Ascent * m_FontSize);
    for (const Character& character : CharactersOf(line)) {
        if (character.Offset < offset)
            position.x += character.Shape->Advance * m_FontSize;
    }
    return position;
}

Vector2 TextLayout::SlideToShow(std::size_t offset, Vector2 box) const
{
    const Vector2 top = CaretPosition(offset);
    const Vector2 bottom = top + Vector2(0, LineHeight());
    const Vector2 slide = glm::max(bottom - box, 0.0f) + glm::min(top, 0.0f);
    return {slide.x, m_Lines.size() > 1 ? slide.y : 0};
}

std::size_t TextLayout::OffsetAt(Vector2 point) const
{
    const auto reachesPoint = [&](const Line& line) { return point.y < line.Origin.y + Descent * m_FontSize; };
    const Line& line = *std::find_if(m_Lines.begin(), m_Lines.end() - 1, reachesPoint);

    float pen = line.Origin.x;
    for (const Character& character : CharactersOf(line)) {
        const float advance = character.Shape->Advance * m_FontSize;
        if (point.x < pen + advance / 2)
            return character.Offset;
        pen += advance;
    }
    return OffsetOf(line.End);
}

}  // namespace Thalor::Engine
