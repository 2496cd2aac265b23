/*
 * Turns a click into focus and, while focus lasts, the frame's input events into edits of one
 * string. Apply edits a copy of the text through the TextEditor, and SetText stores and announces
 * the result. ShowValue copies the current state to the visuals.
 */
#include "engine/canvas/UiTextInput.h"

#include "engine/input/Input.h"

namespace Thalor::Engine {

void UiTextInput::SetText(std::string text)
{
    // Equal text raises nothing, so a handler that sets the same text again does not recurse.
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    ShowValue();
    ValueChanged.Raise(m_Text);
}

void UiTextInput::OnPointerDown(const PointerEvent& pointer)
{
    UiSelectable::OnPointerDown(pointer);
    m_IsFocused = true;
    m_Editor.MoveCaret(TextComponent ? TextComponent->OffsetAt(pointer.Position) : m_Text.size());
    ShowValue();
}

void UiTextInput::OnDeselect()
{
    UiSelectable::OnDeselect();
    EndEdit();
}

void UiTextInput::OnEnable()
{
    UiSelectable::OnEnable();
    ShowValue();
}

void UiTextInput::Update()
{
    if (m_IsFocused && !IsInteractive())
        EndEdit();
    // Focus is tested anew for each event: Return ends the edit, and the events after it in the
    // same frame must not be typed.
    for (const InputEvent& event : Input::Events())
        if (m_IsFocused)
            Apply(event);
}

void UiTextInput::Apply(const InputEvent& event)
{
    const bool isKey = event.Type == InputEvent::Kind::KeyDown;
    const bool isDigit = event.Character >= U'0' && event.Character <= U'9';
    const bool isTyped = event.Type == InputEvent::Kind::Character && (isDigit || !DigitsOnly);
    if (isKey && (event.Code == Key::Return || event.Code == Key::KeypadEnter)) {
        EndEdit();
    } else if (isKey || isTyped) {
        std::string text = m_Text;
        m_Editor.MaxLength = CharacterLimit;
        if (isKey)
            m_Editor.Press(text, event.Code);
        else
            m_Editor.Type(text, event.Character);
        SetText(std::move(text));
        // SetText returns early when only the caret moved, so the caret is refreshed here.
        ShowValue();
    }
}

void UiTextInput::EndEdit()
{
    // Focus is cleared before the event is raised, so deselecting and then disabling raises
    // EditEnded once.
    if (!std::exchange(m_IsFocused, false))
        return;
    ShowValue();
    EditEnded.Raise(m_Text);
}

void UiTextInput::ShowValue()
{
    if (Placeholder)
        Placeholder->SetEnabled(m_Text.empty());
    if (!TextComponent)
        return;
    TextComponent->Text = m_Text;
    TextComponent->Wrap = false;
    TextComponent->RichText = false;
    TextComponent->Caret = m_IsFocused ? std::optional(m_Editor.CaretIn(m_Text)) : std::nullopt;
}

}  // namespace Thalor::Engine
