#include "framework/io/XmlParser.h"

#include "engine/core/Utf8.h"
#include "framework/io/XmlNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Thalor::Framework::IO {
namespace {

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The ASCII characters that may begin an XML name, and those that may go on with one.
const auto [AsciiNameStarts, AsciiNameCharacters] = [] {
    std::pair<std::array<bool, 0x80>, std::array<bool, 0x80>> tables{};
    for (char32_t c = 0; c < 0x80; ++c) {
        tables.first[c] = IsXmlNameStart(c);
        tables.second[c] = IsXmlNameCharacter(c);
    }
    return tables;
}();

constexpr std::pair<std::string_view, char> NamedReferences[] = {
    {"amp", '&'}, {"quot", '"'}, {"apos", '\''}, {"lt", '<'}, {"gt", '>'}};

bool IsUnicodeCharacter(uint32_t code)
{
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !isSurrogate;
}

}  // namespace

XmlParserException::XmlParserException(std::string_view reason, int line, int column)
    : DataFormatError(fmt::format("{}. At ({},{})", reason, line, column)), Line(line), Column(column)
{}

void XmlParser::Parse(std::string_view text, IXmlContentHandler& handler)
{
    Begin(text, handler);
    while (Step()) {
    }
}

void XmlParser::Begin(std::string_view text, IXmlContentHandler& handler)
{
    *this = XmlParser();
    m_Text = text;
    m_Handler = &handler;
    handler.OnStartParsing(*this);
}

bool XmlParser::Step()
{
    if (!AtEnd()) {
        ReadContent();
        return true;
    }
    if (m_Ended)
        return false;

    m_Ended = true;
    ReportText();
    if (!m_OpenNames.empty())
        Fail(fmt::format("Insufficient close tag: {}", m_OpenNames.back()));
    m_Handler->OnEndParsing(*this);
    return false;
}

void XmlParser::ReadContent()
{
    ReadWhitespace();
    if (Accept('<'))
        ReadMarkup();
    else if (!AtEnd())
        ReadCharacters();
}

void XmlParser::ReadWhitespace()
{
    const std::string_view whitespace = SkipWhitespace();
    if (m_Buffer.empty() && !whitespace.empty())
        m_BufferIsWhitespace = true;
    m_Buffer += whitespace;
}

void XmlParser::ReadCharacters()
{
    m_BufferIsWhitespace = false;
    while (!AtEnd() && !NextIs('<')) {
        if (Accept('&'))
            ReadReference(m_Buffer);
        else
            m_Buffer += ReadRun("<&");
    }
}

void XmlParser::ReadMarkup()
{
    if (Accept('!'))
        ReadDeclaration();
    else if (Accept('?'))
        ReadProcessingInstruction();
    else if (Accept('/'))
        ReadEndTag();
    else
        ReadStartTag();
}

void XmlParser::ReadDeclaration()
{
    if (Accept('['))
        ReadCDataSection();
    else if (Accept('-'))
        ReadComment();
    else if (ReadName() == "DOCTYPE")
        Fail("This parser does not support document type.");
    else
        Fail("Invalid declaration markup.");
}

void XmlParser::ReadCDataSection()
{
    if (ReadName() != "CDATA")
        Fail("Invalid declaration markup");
    Expect('[');
    m_Buffer += ReadUntil("]]>");
    m_BufferIsWhitespace = false;
}

void XmlParser::ReadComment()
{
    Expect('-');
    ReadUntil("--");
    if (ReadByte() != '>')
        Fail("'--' is not allowed inside comment markup.");
}

void XmlParser::ReadProcessingInstruction()
{
    ReportText();
    const std::string_view name = ReadName();
    SkipWhitespace();
    m_Handler->OnProcessingInstruction(name, ReadUntil("?>"));
}

void XmlParser::ReadStartTag()
{
    ReportText();
    const std::string_view name = ReadName();
    if (m_OpenNames.size() >= MaxDepth)
        Fail("Elements are nested too deeply.");

    while (!NextIs('>') && !NextIs('/'))
        ReadAttribute();
    m_Handler->OnStartElement(name, m_Attributes);
    m_Attributes.Clear();

    if (Accept('/'))
        m_Handler->OnEndElement(name);
    else
        m_OpenNames.push_back(name);
    Expect('>');
}

void XmlParser::ReadAttribute()
{
    if (SkipWhitespace().empty())
        Fail("Whitespace is expected.");
    if (NextIs('>') || NextIs('/'))
        return;
    if (m_Attributes.Length() >= MaxAttributes)
        Fail("Too many attributes.");

    const std::string_view name = ReadName();
    SkipWhitespace();
    Expect('=');
    SkipWhitespace();
    const char quote = ReadByte();
    if (quote != '"' && quote != '\'')
        Fail("Invalid attribute value markup.");

    std::string value;
    const char stops[] = {quote, '&', '\0'};
    while (!Accept(quote)) {
        if (AtEnd())
            FailAtUnexpectedEnd();
        if (Accept('&'))
            ReadReference(value);
        else
            value += ReadRun(stops);
    }
    m_Attributes.Add(name, std::move(value));
}

void XmlParser::ReadEndTag()
{
    ReportText();
    if (m_OpenNames.empty())
        FailAtUnexpectedEnd();

    const std::string_view name = ReadName();
    SkipWhitespace();
    if (name != m_OpenNames.back())
        Fail(fmt::format("End tag mismatch: expected {} but found {}", m_OpenNames.back(), name));
    m_OpenNames.pop_back();
    m_Handler->OnEndElement(name);
    Expect('>');
}

void XmlParser::ReadReference(std::string& target)
{
    if (Accept('#')) {
        Utf8::Append(target, ReadCharacterReference());
        return;
    }

    const std::string_view name = ReadName();
    Expect(';');
    const auto* reference = std::ranges::find(NamedReferences, name, &std::pair<std::string_view, char>::first);
    if (reference == std::end(NamedReferences))
        Fail("General non-predefined entity reference is not supported in this parser.");
    target += reference->second;
}

char32_t XmlParser::ReadCharacterReference()
{
    const int base = Accept('x') ? 16 : 10;
    uint32_t code = 0;
    const auto [end, error] = std::from_chars(m_Text.data() + m_Position, m_Text.data() + m_Text.size(), code, base);
    m_Position = static_cast<size_t>(end - m_Text.data());
    Expect(';');
    if (error != std::errc() || !IsUnicodeCharacter(code))
        Fail("Invalid character reference.");
    return code;
}

std::string_view XmlParser::ReadName()
{
    const size_t start = m_Position;
    while (!AtEnd()) {
        const auto byte = static_cast<unsigned char>(m_Text[m_Position]);
        if (byte < 0x80) {
            if (!(m_Position == start ? AsciiNameStarts : AsciiNameCharacters)[byte])
                break;
            ++m_Position;
            continue;
        }
        size_t next = m_Position;
        const char32_t character = Utf8::Next(m_Text, next);
        if (!(m_Position == start ? IsXmlNameStart(character) : IsXmlNameCharacter(character)))
            break;
        m_Position = next;
    }
    if (m_Position == start)
        Fail("XML name start character is expected.");
    return m_Text.substr(start, m_Position - start);
}

/// The text before the next `terminator`, which is read too.
std::string_view XmlParser::ReadUntil(std::string_view terminator)
{
    const size_t start = m_Position;
    const size_t end = m_Text.find(terminator, start);
    if (end == std::string_view::npos) {
        m_Position = m_Text.size();
        FailAtUnexpectedEnd();
    }
    m_Position = end + terminator.size();
    return m_Text.substr(start, end - start);
}

std::string_view XmlParser::SkipWhitespace()
{
    const size_t start = m_Position;
    while (!AtEnd() && IsWhitespace(m_Text[m_Position]))
        ++m_Position;
    return m_Text.substr(start, m_Position - start);
}

/// At least one character, and those after it up to one of `stops` or the end.
std::string_view XmlParser::ReadRun(std::string_view stops)
{
    const size_t start = m_Position++;
    while (!AtEnd() && stops.find(m_Text[m_Position]) == std::string_view::npos)
        ++m_Position;
    return m_Text.substr(start, m_Position - start);
}

void XmlParser::ReportText()
{
    if (m_Buffer.empty())
        return;
    if (m_BufferIsWhitespace)
        m_Handler->OnIgnorableWhitespace(m_Buffer);
    else
        m_Handler->OnChars(m_Buffer);
    m_Buffer.clear();
    m_BufferIsWhitespace = false;
}

bool XmlParser::Accept(char c)
{
    if (!NextIs(c))
        return false;
    ++m_Position;
    return true;
}

void XmlParser::Expect(char expected)
{
    if (Accept(expected))
        return;
    if (AtEnd())
        FailAtUnexpectedEnd();

    std::string found;
    Utf8::Append(found, Utf8::Next(m_Text, m_Position));
    Fail(fmt::format("Expected '{}' but got {}", expected, found));
}

char XmlParser::ReadByte()
{
    if (AtEnd())
        FailAtUnexpectedEnd();
    return m_Text[m_Position++];
}

/// The place is worked out only here, so that reading does not pay for it. A line feed is column 1 of its new line.
void XmlParser::Fail(std::string_view reason) const
{
    const std::string_view read = m_Text.substr(0, m_Position);
    const size_t lastLineFeed = read.rfind('\n');
    const size_t column = Utf8::Length(lastLineFeed == std::string_view::npos ? read : read.substr(lastLineFeed));
    throw XmlParserException(reason, static_cast<int>(1 + std::ranges::count(read, '\n')), static_cast<int>(column));
}

void XmlParser::FailAtUnexpectedEnd() const
{
    Fail(fmt::format("Unexpected end of stream. Element stack content is {}",
                     fmt::join(m_OpenNames.rbegin(), m_OpenNames.rend(), ",")));
}

}  // namespace Thalor::Framework::IO
