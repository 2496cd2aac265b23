#include "Fuzz.h"
#include "engine/canvas/TextEditor.h"
#include "engine/canvas/TextLayout.h"
#include "framework/core/text/Persian.h"
#include "framework/core/text/PersianCharacterMap.h"
#include "framework/core/text/PersianTextFieldConverter.h"

using namespace Thalor;
using namespace Thalor::Framework::Text;

namespace {

/// A field holding the text takes a key or a character for each byte, and shows what is left masked.
void EditInAField(std::string_view text)
{
    constexpr std::array Keys{Engine::Key::LeftArrow, Engine::Key::RightArrow, Engine::Key::UpArrow,
                              Engine::Key::DownArrow, Engine::Key::Home,       Engine::Key::End,
                              Engine::Key::Backspace, Engine::Key::Delete,     Engine::Key::Return};
    // Marks, joiners and the parts of emoji sequences, which join what stands before them.
    constexpr std::array Typed{U'\u064E',     U'\u0651',     U'\u200D', U'\u200C',
                               U'\U0001F468', U'\U0001F1EE', U'\uFE0F', U'a'};
    Engine::TextEditor editor;
    editor.IsMultiline = true;
    editor.MaxLength = int(text.size() % 8);
    std::string edited(text);
    editor.MoveCaret(text.size() / 3);
    for (const char byte : text.substr(0, 64)) {
        const auto code = static_cast<unsigned char>(byte);
        if (code % 2 == 0)
            editor.Press(edited, Keys[code / 2 % Keys.size()]);
        else
            editor.Type(edited, Typed[code / 2 % Typed.size()]);
    }
    Engine::TextLayout masked;
    masked.Build(edited, {.Mask = U'*'}, {200, 40});
}

}  // namespace

// Feeds and text fields hand the converters whatever they get, and no text is an error.
void FuzzOne(ByteSpan input)
{
    const std::string_view text = AsText(input);
    Persian::Shape(text, int(text.size() % 16));
    Persian::Convert(text);

    static const auto map = std::make_shared<PersianCharacterMap>(false);
    PersianTextFieldConverter field(map, 0);
    const std::string shown = field.Convert(text.substr(0, text.size() / 2));
    field.Convert(shown + std::string(text.substr(text.size() / 2)));
    field.Convert(shown);
    field.Convert(shown.substr(0, shown.size() / 2));
    EditInAField(text);
}
