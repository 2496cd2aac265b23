#pragma once

#include "engine/canvas/TextEditor.h"
#include "engine/canvas/UiSelectable.h"
#include "engine/canvas/UiText.h"

namespace Thalor::Engine {

struct InputEvent;

/// One line of text that the player types into, from a click on it until Return or a click elsewhere.
class UiTextInput : public UiSelectable {
public:
    Ref<UiText> TextComponent;   ///< Shows the text and the caret.
    Ref<UiGraphic> Placeholder;  ///< Enabled while there is no text.
    int CharacterLimit = 0;      ///< For typing, in characters as the reader sees them; 0 is no limit.
    bool DigitsOnly = false;     ///< For typing.

    /// Raised by every change, also one made by code.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    bool IsFocused() const { return m_IsFocused; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { EndEdit(); }

private:
    void Apply(const InputEvent& event);
    void EndEdit();
    void ShowValue();

    std::string m_Text;
    TextEditor m_Editor;
    bool m_IsFocused = false;
};

}  // namespace Thalor::Engine
