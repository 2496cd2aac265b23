#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Thalor::Framework::IO {

class XmlParser;

/// The attributes of one start tag, in the order written. A name may occur more than once.
class IXmlAttributeList {
public:
    virtual ~IXmlAttributeList() = default;

    virtual const std::vector<std::string>& Names() const = 0;
    virtual const std::vector<std::string>& Values() const = 0;

    size_t Length() const { return Names().size(); }
    bool IsEmpty() const { return Names().empty(); }
    std::string_view GetName(size_t index) const { return Names().at(index); }
    std::string_view GetValue(size_t index) const { return Values().at(index); }
    /// The value of the first attribute of that name.
    std::optional<std::string_view> GetValue(std::string_view name) const;
};

class XmlAttributeList final : public IXmlAttributeList {
public:
    const std::vector<std::string>& Names() const override { return m_Names; }
    const std::vector<std::string>& Values() const override { return m_Values; }

    void Add(std::string_view name, std::string value);
    void Clear();

private:
    std::vector<std::string> m_Names;
    std::vector<std::string> m_Values;
};

/// Hears what an XmlParser reads. The texts it is handed last only for the call.
class IXmlContentHandler {
public:
    virtual ~IXmlContentHandler() = default;

    virtual void OnStartParsing(XmlParser&) {}
    virtual void OnEndParsing(XmlParser&) {}
    virtual void OnStartElement(std::string_view name, const IXmlAttributeList& attributes) = 0;
    virtual void OnEndElement(std::string_view name) = 0;
    virtual void OnProcessingInstruction(std::string_view name, std::string_view text) = 0;
    virtual void OnChars(std::string_view text) = 0;
    /// Text that is nothing but whitespace.
    virtual void OnIgnorableWhitespace(std::string_view) {}
};

}  // namespace Thalor::Framework::IO
