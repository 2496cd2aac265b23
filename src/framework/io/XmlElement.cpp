#include "framework/io/XmlElement.h"

#include "framework/io/XmlWriter.h"

#include <algorithm>
#include <stdexcept>

namespace Thalor::Framework::IO {
namespace {

template <Primitive T>
T AttributeOr(const XmlElement& element, std::string_view name, T fallback)
{
    return ParseValueText<T>(element.GetAttribute(name).value_or("")).value_or(fallback);
}

}  // namespace

std::string XmlAttribute::ToString() const
{
    std::string text;
    ToString(text);
    return text;
}

void XmlAttribute::ToString(std::string& buffer) const
{
    buffer.append(Name).append("=\"");
    if (Value)
        XmlWriter::AppendEscaped(buffer, *Value, true);
    buffer += '"';
}

XmlNode::XmlNode() = default;
XmlNode::~XmlNode() = default;

XmlElement& XmlNode::AppendChild(std::unique_ptr<XmlElement> child)
{
    child->Parent = nullptr;
    return *m_Children.emplace_back(std::move(child));
}

XmlElement* XmlNode::operator[](std::string_view name) const
{
    const auto found = std::ranges::find(m_Children, name, &XmlElement::Name);
    return found == m_Children.end() ? nullptr : found->get();
}

XmlElement* XmlNode::FirstChild() const
{
    return m_Children.empty() ? nullptr : m_Children.front().get();
}

XmlElement* XmlNode::GetNextSibling(const XmlElement& child) const
{
    auto found = std::ranges::find(m_Children, &child, &std::unique_ptr<XmlElement>::get);
    return found == m_Children.end() || ++found == m_Children.end() ? nullptr : found->get();
}

void XmlNode::RemoveChildren()
{
    m_Children.clear();
}

XmlElement::XmlElement(std::string_view name) : Name(name)
{
    if (name.empty())
        throw std::invalid_argument("Invalid name for XmlElement");
}

XmlElement& XmlElement::AppendChild(std::unique_ptr<XmlElement> child)
{
    XmlElement& appended = XmlNode::AppendChild(std::move(child));
    appended.Parent = this;
    return appended;
}

const XmlAttribute* XmlElement::FindAttribute(std::string_view name) const
{
    const auto found = std::ranges::find(m_Attributes, name, &XmlAttribute::Name);
    return found == m_Attributes.end() ? nullptr : &*found;
}

std::optional<std::string_view> XmlElement::GetAttribute(std::string_view name) const
{
    const XmlAttribute* attribute = FindAttribute(name);
    if (!attribute)
        return std::nullopt;
    return attribute->Value;
}

void XmlElement::SetAttributeValue(std::string_view name, std::optional<std::string_view> text)
{
    std::optional<std::string> value(text);
    const auto found = std::ranges::find(m_Attributes, name, &XmlAttribute::Name);
    if (found != m_Attributes.end())
        found->Value = std::move(value);
    else
        m_Attributes.push_back({std::string(name), std::move(value)});
}

void XmlElement::RemoveAttribute(std::string_view name)
{
    const auto found = std::ranges::find(m_Attributes, name, &XmlAttribute::Name);
    if (found != m_Attributes.end())
        m_Attributes.erase(found);
}

void XmlElement::RemoveAll()
{
    RemoveChildren();
    RemoveAllAttributes();
}

std::string XmlElement::GetAttributeValueAsString(std::string_view name, std::string_view fallback) const
{
    return std::string(GetAttribute(name).value_or(fallback));
}

int32_t XmlElement::GetAttributeValueAsInt(std::string_view name, int32_t fallback) const
{
    return AttributeOr(*this, name, fallback);
}

float XmlElement::GetAttributeValueAsFloat(std::string_view name, float fallback) const
{
    return AttributeOr(*this, name, fallback);
}

double XmlElement::GetAttributeValueAsDouble(std::string_view name, double fallback) const
{
    return AttributeOr(*this, name, fallback);
}

bool XmlElement::GetAttributeValueAsBoolean(std::string_view name, bool fallback) const
{
    return AttributeOr(*this, name, fallback);
}

void XmlElement::ToString(std::string& buffer) const
{
    buffer.append("<").append(Name);
    for (const XmlAttribute& attribute : m_Attributes) {
        buffer += ' ';
        attribute.ToString(buffer);
    }
    if (Value.empty() && ChildCount() == 0) {
        buffer += " />";
        return;
    }

    buffer += " >";
    if (ValueIsMarkup)
        buffer += Value;
    else
        XmlWriter::AppendEscaped(buffer, Value, false);
    for (const XmlElement& child : *this)
        child.ToString(buffer);
    buffer.append("</").append(Name).append(" >");
}

}  // namespace Thalor::Framework::IO
