#include "framework/io/XmlWriter.h"

#include "framework/io/XmlElement.h"

#include <cassert>

namespace Thalor::Framework::IO {

void XmlWriter::Start(std::string_view name)
{
    EnterContent();
    m_Text.append("<").append(name);
    m_NameStarts.push_back(m_OpenNames.size());
    m_OpenNames.append(name);
    m_IsStartTagOpen = true;
}

void XmlWriter::Attribute(std::string_view name, std::optional<std::string_view> value)
{
    assert(m_IsStartTagOpen);
    m_Text.append(" ").append(name).append("=\"");
    if (value)
        AppendEscaped(m_Text, *value, true);
    m_Text += '"';
}

void XmlWriter::Text(std::string_view text)
{
    if (text.empty())
        return;
    EnterContent();
    AppendEscaped(m_Text, text, false);
}

void XmlWriter::Markup(std::string_view markup)
{
    if (markup.empty())
        return;
    EnterContent();
    m_Text.append(markup);
}

void XmlWriter::End()
{
    assert(!m_NameStarts.empty());
    const size_t start = m_NameStarts.back();
    if (m_IsStartTagOpen)
        m_Text.append(" />");
    else
        m_Text.append("</").append(std::string_view(m_OpenNames).substr(start)).append(" >");
    m_OpenNames.resize(start);
    m_NameStarts.pop_back();
    m_IsStartTagOpen = false;
    if (m_Drain && m_Text.size() >= DrainSize)
        m_Drain(m_Text);
}

void XmlWriter::Write(const XmlElement& element)
{
    EnterContent();
    element.ToString(m_Text);
}

void XmlWriter::AppendEscaped(std::string& text, std::string_view raw, bool quotes)
{
    for (const char c : raw) {
        if (c == '&')
            text += "&amp;";
        else if (c == '<')
            text += "&lt;";
        else if (c == '"' && quotes)
            text += "&quot;";
        else
            text += c;
    }
}

void XmlWriter::EnterContent()
{
    if (m_IsStartTagOpen)
        m_Text.append(" >");
    m_IsStartTagOpen = false;
}

}  // namespace Thalor::Framework::IO
