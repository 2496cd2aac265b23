#include "framework/io/XmlReader.h"

#include "framework/io/XmlSaveStream.h"

#include <algorithm>
#include <limits>

namespace Thalor::Framework::IO {

/// Notes what the reader later needs ahead of reading: each element's number of children, and the items that the
/// arrays of each top-level element declare beyond them.
class XmlReader::Outline final : public IXmlContentHandler {
public:
    Outline(std::vector<uint32_t>& childCounts, std::vector<uint64_t>& missingItems)
        : m_ChildCounts(childCounts), m_MissingItems(missingItems)
    {}

    void OnStartElement(std::string_view, const IXmlAttributeList& attributes) override
    {
        if (m_Open.empty())
            m_MissingItems.push_back(0);
        else if (uint32_t& count = m_ChildCounts[m_Open.back().Number]; count < std::numeric_limits<uint32_t>::max())
            ++count;

        m_Open.push_back({m_ChildCounts.size(), DeclaredLength(attributes)});
        m_ChildCounts.push_back(0);
    }

    void OnEndElement(std::string_view) override
    {
        const Open closed = m_Open.back();
        m_Open.pop_back();
        m_MissingItems.back() += closed.Declared - std::min<uint64_t>(closed.Declared, m_ChildCounts[closed.Number]);
    }

    void OnProcessingInstruction(std::string_view, std::string_view) override {}
    void OnChars(std::string_view) override {}

private:
    struct Open {
        size_t Number;
        uint64_t Declared;
    };

    /// As an element gives it: the last of several attributes of the name holds, and what is no number is none.
    static uint64_t DeclaredLength(const IXmlAttributeList& attributes)
    {
        const auto& names = attributes.Names();
        const auto last = std::ranges::find(names.rbegin(), names.rend(), XmlSaveStream::LengthName);
        if (last == names.rend())
            return 0;
        const std::string_view text = attributes.GetValue(size_t(names.rend() - last) - 1);
        return uint64_t(std::max(0, ParseValueText<int32_t>(text).value_or(0)));
    }

    std::vector<uint32_t>& m_ChildCounts;
    std::vector<uint64_t>& m_MissingItems;
    std::vector<Open> m_Open;
};

/// What the parser reads, one step at a time, as the reader asks for it.
class XmlReader::Events final : public IXmlContentHandler {
public:
    enum class Kind { Start, End, Text, Finish };

    struct Event {
        Kind What = Kind::Finish;
        std::unique_ptr<XmlElement> Element;  ///< For a start.
        std::string Text;
    };

    explicit Events(std::string_view text) { m_Parser.Begin(text, *this); }

    Event Next()
    {
        // A step gives no more than a few events; the queue is emptied before the next, and keeps its room.
        while (m_Taken == m_Queue.size()) {
            m_Queue.clear();
            m_Taken = 0;
            if (!m_Parser.Step())
                return {};
        }
        return std::move(m_Queue[m_Taken++]);
    }

    void OnStartElement(std::string_view name, const IXmlAttributeList& attributes) override
    {
        auto element = std::make_unique<XmlElement>(name);
        for (size_t i = 0; i < attributes.Length(); ++i)
            element->SetAttributeValue(attributes.GetName(i), attributes.GetValue(i));
        m_Queue.push_back({Kind::Start, std::move(element), {}});
    }

    void OnEndElement(std::string_view) override { m_Queue.push_back({Kind::End, nullptr, {}}); }
    void OnProcessingInstruction(std::string_view, std::string_view) override {}
    void OnChars(std::string_view text) override { m_Queue.push_back({Kind::Text, nullptr, std::string(text)}); }

private:
    XmlParser m_Parser;
    std::vector<Event> m_Queue;
    size_t m_Taken = 0;
};

XmlReader::XmlReader(std::string_view text)
{
    Outline outline(m_ChildCounts, m_MissingItems);
    XmlParser().Parse(text, outline);
    m_Events = std::make_unique<Events>(text);
}

XmlReader::~XmlReader() = default;

bool XmlReader::NextChild()
{
    for (;;) {
        Events::Event event = m_Events->Next();
        switch (event.What) {
        case Events::Kind::Start:
            m_Current = std::move(event.Element);
            if (m_Depth++ == 0)
                ++m_TopLevelElement;
            ++m_Element;
            return true;
        case Events::Kind::End:
            --m_Depth;
            m_Current.reset();
            return false;
        case Events::Kind::Text: break;
        case Events::Kind::Finish: m_Current.reset(); return false;
        }
    }
}

size_t XmlReader::ChildCount() const
{
    return m_ChildCounts.at(m_Element - 1);
}

uint64_t XmlReader::MissingItemsWithin() const
{
    return m_MissingItems.at(m_TopLevelElement - 1);
}

std::unique_ptr<XmlElement> XmlReader::ReadTree()
{
    std::unique_ptr<XmlElement> element = std::move(m_Current);
    XmlElement* innermost = element.get();
    while (innermost) {
        Events::Event event = m_Events->Next();
        switch (event.What) {
        case Events::Kind::Start:
            ++m_Element;
            innermost = &innermost->AppendChild(std::move(event.Element));
            break;
        case Events::Kind::End: innermost = innermost->Parent; break;
        case Events::Kind::Text: innermost->Value += event.Text; break;
        case Events::Kind::Finish: innermost = nullptr; break;
        }
    }
    --m_Depth;
    return element;
}

void XmlReader::Skip()
{
    m_Current.reset();
    for (size_t depth = 1; depth > 0;) {
        switch (m_Events->Next().What) {
        case Events::Kind::Start:
            ++m_Element;
            ++depth;
            break;
        case Events::Kind::End: --depth; break;
        case Events::Kind::Text: break;
        case Events::Kind::Finish: depth = 0; break;
        }
    }
    --m_Depth;
}

}  // namespace Thalor::Framework::IO
