#pragma once

#include "engine/input/Key.h"

#include <optional>
#include <string>
#include <vector>

namespace Thalor::Engine {

/// The caret of a text that is being typed into, and what each key does to the two. The text stays with its owner,
/// who may change it between calls. The caret and every edit step over what the layout draws as one character (see
/// `Unicode::ClusterLength`): a whole emoji sequence, or a letter with its marks.
class TextEditor {
public:
    int MaxLength = 0;  ///< In characters as the reader sees them; 0 or less is no limit.
    bool IsMultiline = false;

    /// The byte before which the caret stands: always inside the text, and never within a character.
    size_t CaretIn(std::string_view text) const;
    void MoveCaret(size_t offset);

    /// Control characters, and whatever would pass the limit, are dropped. Once one is, so are those typed after it
    /// until the caret moves or the text changes, so that the rest of its sequence does not land on the one before.
    void Type(std::string& text, char32_t character);
    /// Returns whether the key is one that edits.
    bool Press(std::string& text, Key key);

private:
    void Insert(std::string& text, char32_t character);
    /// Finds where each character of the text begins, in `m_Starts`.
    void FindCharacters(std::string_view text) const;

    size_t m_Caret = 0;
    /// The size of the text when a character was dropped, while the caret stays where it was.
    std::optional<size_t> m_RefusedSize;
    /// The byte at which each character of the text last asked about begins, then the text's end; kept to spare
    /// allocations, as the caret is asked for every time a field is drawn.
    mutable std::vector<size_t> m_Starts;
    mutable std::u32string m_Codes;  ///< Of that text, in which the characters are sought.
};

}  // namespace Thalor::Engine
