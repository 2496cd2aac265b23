#pragma once

#include "engine/input/Key.h"

#include <string>

namespace Thalor::Engine {

/// The caret of a text that is being typed into, and what each key does to the two. The text stays with its owner,
/// who may change it between calls.
class TextEditor {
public:
    int MaxLength = 0;  ///< In characters; 0 or less is no limit.
    bool IsMultiline = false;

    /// The byte before which the caret stands: always inside the text, and never within a character.
    size_t CaretIn(std::string_view text) const;
    void MoveCaret(size_t offset) { m_Caret = offset; }

    /// Control characters, and whatever would pass the limit, are dropped.
    void Type(std::string& text, char32_t character);
    /// Returns whether the key is one that edits.
    bool Press(std::string& text, Key key);

private:
    void Insert(std::string& text, char32_t character);

    size_t m_Caret = 0;
};

}  // namespace Thalor::Engine
