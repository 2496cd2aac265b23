#include "framework/io/XmlDocument.h"

#include "framework/io/XmlParser.h"

namespace Thalor::Framework::IO {
namespace {

/// Builds a document's tree from what the parser reads.
class XmlDocumentContentHandler final : public IXmlContentHandler {
public:
    explicit XmlDocumentContentHandler(XmlDocument& document) : m_Document(document) {}

    void OnStartParsing(XmlParser&) override { m_Innermost = nullptr; }

    void OnStartElement(std::string_view name, const IXmlAttributeList& attributes) override
    {
        auto element = std::make_unique<XmlElement>(name);
        for (size_t i = 0; i < attributes.Length(); ++i)
            element->SetAttributeValue(attributes.GetName(i), attributes.GetValue(i));

        XmlNode& parent = m_Innermost ? static_cast<XmlNode&>(*m_Innermost) : m_Document;
        m_Innermost = &parent.AppendChild(std::move(element));
    }

    void OnEndElement(std::string_view) override { m_Innermost = m_Innermost->Parent; }

    void OnProcessingInstruction(std::string_view name, std::string_view text) override
    {
        if (name == "xml")
            m_Document.SetDeclaration(std::string("<?xml ").append(text).append("?>"));
    }

    void OnChars(std::string_view text) override
    {
        if (m_Innermost)
            m_Innermost->Value += text;
    }

private:
    XmlDocument& m_Document;
    XmlElement* m_Innermost = nullptr;  ///< The element that is open; its parents are the other open ones.
};

}  // namespace

std::string XmlDocument::OuterXml() const
{
    std::string text = m_Declaration;
    for (const XmlElement& element : *this)
        element.ToString(text);
    return text;
}

void XmlDocument::LoadXml(std::string_view text)
{
    RemoveChildren();
    XmlDocumentContentHandler handler(*this);
    XmlParser().Parse(text, handler);
}

}  // namespace Thalor::Framework::IO
