#include "engine/canvas/TextEditor.h"

#include "engine/core/Utf8.h"

namespace Thalor::Engine {

namespace {

bool IsInsideCharacter(std::string_view text, size_t offset)
{
    return offset < text.size() && (text[offset] & 0xC0) == 0x80;
}

size_t StartOfCharacter(std::string_view text, size_t offset)
{
    while (offset > 0 && IsInsideCharacter(text, offset))
        --offset;
    return offset;
}

size_t Before(std::string_view text, size_t offset)
{
    return offset > 0 ? StartOfCharacter(text, offset - 1) : 0;
}

size_t After(std::string_view text, size_t offset)
{
    if (offset < text.size())
        Utf8::Next(text, offset);
    return offset;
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

/// The place in the line round `inOtherLine` that is as many characters from its start as the caret is in its own.
size_t SameColumn(std::string_view text, size_t caret, size_t inOtherLine)
{
    const size_t lineStart = StartOfLine(text, caret);
    size_t offset = StartOfLine(text, inOtherLine);
    const size_t end = EndOfLine(text, offset);
    for (size_t column = Utf8::Length(text.substr(lineStart, caret - lineStart)); column > 0 && offset < end; --column)
        offset = After(text, offset);
    return offset;
}

std::optional<size_t> CaretAfterKey(std::string_view text, size_t caret, Key key)
{
    switch (key) {
    case Key::LeftArrow: return Before(text, caret);
    case Key::RightArrow: return After(text, caret);
    case Key::Home: return StartOfLine(text, caret);
    case Key::End: return EndOfLine(text, caret);
    case Key::UpArrow: return SameColumn(text, caret, Before(text, StartOfLine(text, caret)));
    case Key::DownArrow: return SameColumn(text, caret, After(text, EndOfLine(text, caret)));
    default: return std::nullopt;
    }
}

}  // namespace

size_t TextEditor::CaretIn(std::string_view text) const
{
    return StartOfCharacter(text, std::min(m_Caret, text.size()));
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
    if (const std::optional<size_t> moved = CaretAfterKey(text, caret, key)) {
        m_Caret = *moved;
    } else if (key == Key::Backspace) {
        m_Caret = Before(text, caret);
        text.erase(m_Caret, caret - m_Caret);
    } else if (key == Key::Delete) {
        text.erase(caret, After(text, caret) - caret);
    } else if (IsMultiline && (key == Key::Return || key == Key::KeypadEnter)) {
        Insert(text, U'\n');
    } else {
        return false;
    }
    return true;
}

void TextEditor::Insert(std::string& text, char32_t character)
{
    if (MaxLength > 0 && Utf8::Length(text) >= size_t(MaxLength))
        return;
    std::string encoded;
    Utf8::Append(encoded, character);
    const size_t caret = CaretIn(text);
    text.insert(caret, encoded);
    m_Caret = caret + encoded.size();
}

}  // namespace Thalor::Engine
