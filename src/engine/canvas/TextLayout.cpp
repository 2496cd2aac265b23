#include "engine/canvas/TextLayout.h"

#include "engine/canvas/Font.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Thalor::Engine {
namespace {

// In ems. One line box serves both scripts, so that mixed texts share a baseline.
constexpr float Ascent = 0.97f;
constexpr float Descent = 0.33f;

/// Keeps a box made to a text's measured size from wrapping that text through rounding.
constexpr float FitTolerance = 0.01f;

constexpr std::string_view BoldOn = "<b>";
constexpr std::string_view BoldOff = "</b>";

bool HasStyle(FontStyle style, FontStyle wanted)
{
    return (static_cast<int>(style) & static_cast<int>(wanted)) != 0;
}

bool IsRightToLeftLetter(const TextLayout::Character& character)
{
    const char32_t code = character.Code;
    return (code >= 0x0621 && code <= 0x064A) || (code >= 0x0671 && code <= 0x06D3) ||
           (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

/// Latin, Greek and Cyrillic letters.
bool IsLatinLetter(char32_t code)
{
    const bool isArithmetic = code == 0x00D7 || code == 0x00F7;
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') ||
           (code >= 0x00C0 && code <= 0x052F && !isArithmetic);
}

bool IsLeftToRight(const TextLayout::Character& character)
{
    const char32_t code = character.Code;
    const bool isDigit =
        (code >= U'0' && code <= U'9') || (code >= 0x0660 && code <= 0x0669) || (code >= 0x06F0 && code <= 0x06F9);
    return isDigit || IsLatinLetter(code);
}

/// The length of what joins two left-to-right words into one phrase, as in 1.5, 12:30, name@host or Google Play: a
/// space only after a Latin word, so that numbers side by side are still read from the right.
std::size_t GapLength(std::span<const TextLayout::Character> rest, bool hasLatin)
{
    constexpr std::u32string_view Connectors = U".,:/-_@&'\u066B\u066C";
    constexpr std::u32string_view Scheme = U"://";
    if (rest.size() >= Scheme.size() &&
        std::ranges::equal(rest.first(Scheme.size()), Scheme, {}, &TextLayout::Character::Code))
        return Scheme.size();
    if (rest.empty())
        return 0;
    const char32_t code = rest.front().Code;
    return Connectors.find(code) != std::u32string_view::npos || (hasLatin && code == U' ') ? 1 : 0;
}

/// The length of the left-to-right phrase that begins the text, or 0.
std::size_t LeftToRightRunLength(std::span<const TextLayout::Character> text)
{
    std::size_t length = 0;
    bool hasLatin = false;
    for (std::size_t gap = 0; length + gap < text.size() && IsLeftToRight(text[length + gap]);) {
        for (length += gap; length < text.size() && IsLeftToRight(text[length]); ++length)
            hasLatin = hasLatin || IsLatinLetter(text[length].Code);
        gap = GapLength(text.subspan(length), hasLatin);
        if (gap == 0)
            break;
    }
    return length;
}

}  // namespace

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
    m_TextLength = text.size();
    bool inBoldMarks = false;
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
        m_Written.push_back({&font.GlyphFor(shown, bold), shown, offset});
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

/// A right-to-left paragraph is read from its right end, each left-to-right phrase in it from its own left end.
void TextLayout::FindReadingOrder(std::span<const Character> paragraph)
{
    const auto length = static_cast<std::uint32_t>(paragraph.size());
    m_Reading.resize(length);
    if (std::ranges::none_of(paragraph, IsRightToLeftLetter)) {
        std::iota(m_Reading.begin(), m_Reading.end(), 0u);
        return;
    }
    for (std::uint32_t begin = 0; begin < length;) {
        const auto end = begin + std::max<std::uint32_t>(1, LeftToRightRunLength(paragraph.subspan(begin)));
        std::iota(m_Reading.begin() + (length - end), m_Reading.begin() + (length - begin), begin);
        begin = end;
    }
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
