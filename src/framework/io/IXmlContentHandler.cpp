/*
 * Keeps a start tag's attributes in two parallel vectors, where one index means one attribute, and
 * finds values by a linear scan over the names.
 */
#include "framework/io/IXmlContentHandler.h"

namespace Thalor::Framework::IO {

std::optional<std::string_view> IXmlAttributeList::GetValue(std::string_view name) const
{
    for (size_t i = 0; i < Length(); ++i) {
        if (GetName(i) == name)
            return GetValue(i);
    }
    return std::nullopt;
}

void XmlAttributeList::Add(std::string_view name, std::string value)
{
    // Both vectors grow together, or an index would pair a name with another attribute's value.
    m_Names.emplace_back(name);
    m_Values.push_back(std::move(value));
}

void XmlAttributeList::Clear()
{
    m_Names.clear();
    m_Values.clear();
}

}  // namespace Thalor::Framework::IO
