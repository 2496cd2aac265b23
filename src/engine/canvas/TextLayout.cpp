#include "engine/canvas/TextLayout.h"

#include "engine/canvas/Font.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <limits>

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
    m_Characters.clear();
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
        m_Characters.push_back({&font.GlyphFor(shown, bold), shown, offset});
    }
}

void TextLayout::Arrange(const TextFormat& format, Vector2 box)
{
    box += FitTolerance;
    const float maxWidth = format.Wrap && m_FontSize > 0 ? box.x / m_FontSize : std::numeric_limits<float>::max();
    const auto count = static_cast<std::uint32_t>(m_Characters.size());

    m_Lines.clear();
    bool wordsAreWhole = true;
    for (std::uint32_t begin = 0, end = 0; end <= count; ++end) {
        if (end == count || m_Characters[end].Code == U'\n') {
            wordsAreWhole &= BreakParagraph(begin, end, maxWidth);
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
    // Places below count from the end of the paragraph at which reading starts.
    const std::uint32_t length = end - begin;
    const bool fromRight = std::ranges::any_of(std::span(m_Characters).subspan(begin, length), IsRightToLeftLetter);
    const auto at = [&](std::uint32_t place) -> const Character& {
        return m_Characters[fromRight ? end - 1 - place : begin + place];
    };
    const auto addLine = [&](std::uint32_t first, std::uint32_t last) {
        while (last < length && last > first && at(last - 1).Code == U' ')
            --last;
        fromRight ? AddLine(end - last, end - first) : AddLine(begin + first, begin + last);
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

void TextLayout::AddLine(std::uint32_t begin, std::uint32_t end)
{
    Line& line = m_Lines.emplace_back(begin, end, 0.0f, Vector2(0));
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
    // The line that starts nearest before the caret; wrapping from the right leaves lines out of text order.
    const Line* found = nullptr;
    for (const Line& line : m_Lines) {
        if (OffsetOf(line.Begin) <= offset && (!found || line.Begin >= found->Begin))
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
