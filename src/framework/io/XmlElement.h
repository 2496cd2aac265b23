#pragma once

#include "framework/io/ValueText.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Thalor::Framework::IO {

class XmlElement;

struct XmlAttribute {
    std::string Name;
    std::optional<std::string> Value = std::nullopt;

    /// `Name="Value"`, with `&`, `<` and the double quote of the value escaped.
    std::string ToString() const;
    void ToString(std::string& buffer) const;
};

/// What documents and elements share: an ordered list of owned elements, each at an address that never changes.
/// Walk it with `for (const XmlElement& child : node)`.
class XmlNode {
    using Children = std::vector<std::unique_ptr<XmlElement>>;

public:
    struct Iterator {
        Children::const_iterator Position;

        XmlElement& operator*() const { return **Position; }
        void operator++() { ++Position; }
        bool operator==(const Iterator&) const = default;
    };

    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;
    virtual ~XmlNode();

    /// Adds the element after the last child and returns it.
    virtual XmlElement& AppendChild(std::unique_ptr<XmlElement> child);

    /// The first child of that name, or null.
    XmlElement* operator[](std::string_view name) const;
    XmlElement* FirstChild() const;
    /// The child after `child`; null when that is the last one, or no child of this node.
    XmlElement* GetNextSibling(const XmlElement& child) const;
    size_t ChildCount() const { return m_Children.size(); }

    Iterator begin() const { return {m_Children.begin()}; }
    Iterator end() const { return {m_Children.end()}; }

protected:
    XmlNode();

    void RemoveChildren();

private:
    Children m_Children;
};

/// One element of the small XML model: a name, a text, attributes and child elements.
class XmlElement : public XmlNode {
public:
    /// Throws std::invalid_argument for an empty name.
    explicit XmlElement(std::string_view name);

    std::string Name;
    std::string Value;
    bool ValueIsMarkup = false;    ///< `Value` already is XML (CDATA sections) and is written without escaping.
    XmlElement* Parent = nullptr;  ///< Null at the top of a document, and before the element is appended.

    XmlElement& AppendChild(std::unique_ptr<XmlElement> child) override;
    XmlElement* FindChild(std::string_view name) const { return (*this)[name]; }

    const std::vector<XmlAttribute>& Attributes() const { return m_Attributes; }
    bool HasAttributes() const { return !m_Attributes.empty(); }
    const XmlAttribute* FindAttribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const { return FindAttribute(name) != nullptr; }
    /// The attribute's value; none when the attribute is missing or has no value.
    std::optional<std::string_view> GetAttribute(std::string_view name) const;

    /// Replaces the value of the attribute in its place, or appends a new attribute.
    void SetAttributeValue(std::string_view name, std::optional<std::string_view> text);
    void SetAttributeValue(std::string_view name, Primitive auto value) { SetAttributeValue(name, ToValueText(value)); }

    void RemoveAttribute(std::string_view name);
    void RemoveAllAttributes() { m_Attributes.clear(); }
    /// Removes the children and the attributes. `Value` stays.
    void RemoveAll();

    // Each of these gives `fallback` when the attribute is missing or its text is no value of the type.
    std::string GetAttributeValueAsString(std::string_view name, std::string_view fallback) const;
    int32_t GetAttributeValueAsInt(std::string_view name, int32_t fallback) const;
    float GetAttributeValueAsFloat(std::string_view name, float fallback) const;
    double GetAttributeValueAsDouble(std::string_view name, double fallback) const;
    bool GetAttributeValueAsBoolean(std::string_view name, bool fallback) const;

    /// The one of `members` that the attribute names, in any letter case or by its number.
    template <class Enum>
    Enum GetAttributeValueAsEnum(std::string_view name, Enum fallback,
                                 std::initializer_list<std::pair<std::string_view, Enum>> members) const
    {
        const std::string_view text = GetAttribute(name).value_or("");
        for (const auto& [memberName, member] : members) {
            if (Strings::EqualsIgnoringCase(text, memberName) ||
                ParseValueText<int64_t>(text) == static_cast<int64_t>(member))
                return member;
        }
        return fallback;
    }

    /// Appends the element's text form, children included: `<Name A="1" >text<Child /></Name >`.
    void ToString(std::string& buffer) const;

private:
    std::vector<XmlAttribute> m_Attributes;
};

}  // namespace Thalor::Framework::IO
