#include "engine/canvas/TextEditor.h"

#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace Thalor::Engine {

namespace {

using Starts = std::span<const size_t>;

/// The place in `starts` of the first character that begins at or after `offset`.
size_t IndexOf(Starts starts, size_t offset)
{
    return size_t(std::ranges::lower_bound(starts, offset) - starts.begin());
}

size_t Before(Starts starts, size_t offset)
{
    const size_t index = IndexOf(starts, offset);
    return index > 0 ? starts[index - 1] : 0;
}

size_t After(Starts starts, size_t offset)
{
    const size_t index = IndexOf(starts, offset);
    return index + 1 < starts.size() ? starts[index + 1] : starts.back();
}

size_t StartOfLine(std::string_view text, size_t offset)
{
    const size_t lineFeed = text.substr(0, offset).rfind('\n');
    return lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
}

size_t EndOfLine(std::string_view text, size_t offset)
{
    return std::min(text.find('\n', offset), text.size());
}

/// The place in the line round `inOtherLine` that is as many characters from its start as the caret is in its own. A
/// line feed is a character of its own, so every line begins and ends at one.
size_t SameColumn(std::string_view text, Starts starts, size_t caret, size_t inOtherLine)
{
    const size_t column = IndexOf(starts, caret) - IndexOf(starts, StartOfLine(text, caret));
    const size_t lineStart = StartOfLine(text, inOtherLine);
    const size_t lineEnd = EndOfLine(text, lineStart);
    return starts[std::min(IndexOf(starts, lineStart) + column, IndexOf(starts, lineEnd))];
}

std::optional<size_t> CaretAfterKey(std::string_view text, Starts starts, size_t caret, Key key)
{
    switch (key) {
    case Key::LeftArrow: return Before(starts, caret);
    case Key::RightArrow: return After(starts, caret);
    case Key::Home: return StartOfLine(text, caret);
    case Key::End: return EndOfLine(text, caret);
    case Key::UpArrow: return SameColumn(text, starts, caret, Before(starts, StartOfLine(text, caret)));
    case Key::DownArrow: return SameColumn(text, starts, caret, After(starts, EndOfLine(text, caret)));
    default: return std::nullopt;
    }
}

}  // namespace

void TextEditor::FindCharacters(std::string_view text) const
{
    m_Codes.clear();
    m_Starts.clear();
    for (size_t offset = 0; offset < text.size();) {
        m_Starts.push_back(offset);
        m_Codes.push_back(Utf8::Next(text, offset));
    }
    // Each character's first code keeps its place; the others go.
    size_t kept = 0;
    for (size_t i = 0; i < m_Codes.size(); i += Unicode::ClusterLength(std::u32string_view(m_Codes).substr(i)))
        m_Starts[kept++] = m_Starts[i];
    m_Starts.resize(kept);
    m_Starts.push_back(text.size());
}

// A caret that a click put inside a character, on one of its marks, say, goes after it: the click was past the middle
// of the letter that they are drawn over.
size_t TextEditor::CaretIn(std::string_view text) const
{
    FindCharacters(text);
    return m_Starts[IndexOf(m_Starts, std::min(m_Caret, text.size()))];
}

void TextEditor::MoveCaret(size_t offset)
{
    m_Caret = offset;
    m_RefusedSize.reset();
}

void TextEditor::Type(std::string& text, char32_t character)
{
    constexpr char32_t DeleteCode = 0x7F;
    if (character >= U' ' && character != DeleteCode)
        Insert(text, character);
}

bool TextEditor::Press(std::string& text, Key key)
{
    const size_t caret = CaretIn(text);
    const std::optional<size_t> refusedSize = std::exchange(m_RefusedSize, std::nullopt);
    if (const std::optional<size_t> moved = CaretAfterKey(text, m_Starts, caret, key)) {
        m_Caret = *moved;
    } else if (key == Key::Backspace) {
        m_Caret = Before(m_Starts, caret);
        text.erase(m_Caret, caret - m_Caret);
    } else if (key == Key::Delete) {
        text.erase(caret, After(m_Starts, caret) - caret);
    } else if (IsMultiline && (key == Key::Return || key == Key::KeypadEnter)) {
        Insert(text, U'\n');
    } else {
        m_RefusedSize = refusedSize;
        return false;
    }
    return true;
}

// A character typed next to another may join it, as a mark, a joiner or a flag's second letter does, so the limit is
// checked on the text as it would become.
void TextEditor::Insert(std::string& text, char32_t character)
{
    if (m_RefusedSize == text.size())
        return;
    m_RefusedSize.reset();
    std::string encoded;
    Utf8::Append(encoded, character);
    const size_t caret = CaretIn(text);
    text.insert(caret, encoded);
    if (MaxLength > 0) {
        FindCharacters(text);
        if (m_Starts.size() - 1 > size_t(MaxLength)) {
            text.erase(caret, encoded.size());
            m_RefusedSize = text.size();
            return;
        }
    }
    m_Caret = caret + encoded.size();
}

}  // namespace Thalor::Engine
