#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Thalor::Framework::IO {

class XmlElement;

/// Writes elements' text form as it goes, so that a record of any size is written without a tree of its elements. The
/// text is exactly what XmlElement::ToString gives for the same tree: `<Name A="1" >text<Child /></Name >`.
///
///     XmlWriter writer(text);
///     writer.Start("Id");
///     writer.Attribute("V", "3");
///     writer.End();  // <Id V="3" />
class XmlWriter {
public:
    /// Takes the text written so far, and empties it.
    using Drain = std::function<void(std::string& text)>;

    /// Appends to `text`, which must outlive the writer. With a `drain`, the text is handed to it whenever an element
    /// ends past `DrainSize`, so that it never grows much beyond that: give the rest to the drain at the end.
    explicit XmlWriter(std::string& text, Drain drain = {}) : m_Text(text), m_Drain(std::move(drain)) {}

    static constexpr size_t DrainSize = 1 << 16;  ///< Bytes.

    /// Opens an element. Its attributes come next, before its text and its children.
    void Start(std::string_view name);
    void Attribute(std::string_view name, std::optional<std::string_view> value);
    /// The element's text, escaped. Empty text is none.
    void Text(std::string_view text);
    /// Text that already is XML, such as CDATA sections, as it stands.
    void Markup(std::string_view markup);
    /// Closes the innermost open element: `/>` when it had neither text nor children.
    void End();

    /// The whole element, children included.
    void Write(const XmlElement& element);

    /// Escapes `&` and `<`, and the double quote where `quotes` is set.
    static void AppendEscaped(std::string& text, std::string_view raw, bool quotes);

private:
    void EnterContent();

    std::string& m_Text;
    Drain m_Drain;
    std::string m_OpenNames;           ///< The names of the open elements, one after another.
    std::vector<size_t> m_NameStarts;  ///< Where each open element's name starts in m_OpenNames.
    bool m_IsStartTagOpen = false;     ///< The innermost element has had no text or child yet.
};

}  // namespace Thalor::Framework::IO
