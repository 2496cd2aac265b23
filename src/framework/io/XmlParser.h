#pragma once

#include "framework/io/IOErrors.h"
#include "framework/io/IXmlContentHandler.h"

namespace Thalor::Framework::IO {

/// Malformed XML. The message is the reason followed by the place: "Whitespace is expected.. At (1,9)".
class XmlParserException : public DataFormatError {
public:
    XmlParserException(std::string_view reason, int line, int column);

    const int Line;
    const int Column;
};

/// Reads UTF-8 XML in one pass and tells a handler what it finds. It is safe on text from the network: time and
/// memory grow no faster than the text, and every fault is an XmlParserException.
class XmlParser {
public:
    static constexpr size_t MaxDepth = 256;
    static constexpr size_t MaxAttributes = 256;  ///< On one tag.

    void Parse(std::string_view text, IXmlContentHandler& handler);

    /// Parse in steps, for a reader that takes what it needs as it goes: Begin, then Step until it gives false. Each
    /// step reads one item of content (a tag, a section, a run of text), and the last one the end of the text. The
    /// handler hears the same as from Parse, and the same errors are thrown.
    void Begin(std::string_view text, IXmlContentHandler& handler);
    bool Step();

private:
    void ReadContent();
    void ReadWhitespace();
    void ReadCharacters();
    void ReadMarkup();
    void ReadDeclaration();
    void ReadCDataSection();
    void ReadComment();
    void ReadProcessingInstruction();
    void ReadStartTag();
    void ReadAttribute();
    void ReadEndTag();
    void ReadReference(std::string& target);
    char32_t ReadCharacterReference();
    std::string_view ReadName();
    std::string_view ReadUntil(std::string_view terminator);
    std::string_view SkipWhitespace();
    std::string_view ReadRun(std::string_view stops);
    void ReportText();

    bool AtEnd() const { return m_Position == m_Text.size(); }
    bool NextIs(char c) const { return !AtEnd() && m_Text[m_Position] == c; }
    bool Accept(char c);
    void Expect(char expected);
    char ReadByte();

    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void FailAtUnexpectedEnd() const;

    IXmlContentHandler* m_Handler = nullptr;
    std::string_view m_Text;
    size_t m_Position = 0;
    std::vector<std::string_view> m_OpenNames;
    XmlAttributeList m_Attributes;
    std::string m_Buffer;  ///< Character data that has not been reported yet.
    bool m_BufferIsWhitespace = false;
    bool m_Ended = false;
};

}  // namespace Thalor::Framework::IO
