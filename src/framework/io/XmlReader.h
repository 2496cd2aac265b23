#pragma once

#include "framework/io/XmlElement.h"
#include "framework/io/XmlParser.h"

#include <memory>

namespace Thalor::Framework::IO {

/// Reads a document one element at a time, so that a load needs no tree of the whole text. Making the reader reads the
/// text once through without keeping it: text that is not well formed throws the parser's error then, before anything
/// is handed out, and each element's number of children is noted. It then gives the elements in document order, each
/// start tag as an element of its name and attributes alone. The caller takes each child in turn, reads past it, or
/// takes it whole as a tree; an element taken as a tree is exactly what XmlDocument::LoadXml makes of it.
class XmlReader {
public:
    /// Throws XmlParserException. The text must outlive the reader.
    explicit XmlReader(std::string_view text);
    ~XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    /// Moves to the next child of the open element, past any text, and opens it. False when the open element ends
    /// instead; its parent is then the open one. Before the first call, the open element is the document, whose
    /// children are the top-level elements.
    bool NextChild();

    /// The element that the last NextChild opened: its name and attributes, without text or children.
    const XmlElement& Current() const { return *m_Current; }
    /// How many child elements the current element has.
    size_t ChildCount() const;
    /// For a top-level element: how many items the arrays in it, itself included, declare beyond their children.
    uint64_t MissingItemsWithin() const;

    /// Reads the rest of the current element and gives it whole, with its text and its children.
    std::unique_ptr<XmlElement> ReadTree();
    /// Reads past the rest of the current element.
    void Skip();

private:
    class Events;
    class Outline;

    std::unique_ptr<Events> m_Events;
    std::unique_ptr<XmlElement> m_Current;
    std::vector<uint32_t> m_ChildCounts;   ///< Each element's, in document order.
    std::vector<uint64_t> m_MissingItems;  ///< Each top-level element's.
    size_t m_Element = 0;                  ///< One past the number of the element that was opened last.
    size_t m_TopLevelElement = 0;          ///< The same for the top-level elements.
    size_t m_Depth = 0;
};

}  // namespace Thalor::Framework::IO
