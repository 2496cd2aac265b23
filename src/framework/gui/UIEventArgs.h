#pragma once

#include "engine/imgui/GuiEvent.h"

namespace Thalor::Framework::GUI {

// clang-format off
enum class MouseButton : uint8_t {
    None = 0, Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6, Other,
    Left = Mouse0, Right = Mouse1, Middle = Mouse2,
};
// clang-format on

struct UIEventArgs {
    bool Handled = false;  ///< A listener sets it to keep the input from everything behind.
};

struct MouseEventArgs : UIEventArgs {
    explicit MouseEventArgs(const GuiEvent& event) : MousePosition(event.MousePosition), Modifiers(event.Modifiers) {}

    Vector2 MousePosition;
    int Modifiers;  ///< Bits of GuiModifier.

    bool Shift() const { return Modifiers & GuiModifier::Shift; }
    bool Ctrl() const { return Modifiers & GuiModifier::Control; }
    bool Alt() const { return Modifiers & GuiModifier::Alt; }
};

struct MouseClickEventArgs : MouseEventArgs {
    MouseClickEventArgs(const GuiEvent& event, MouseButton button)
        : MouseEventArgs(event), Button(button), ClickCount(event.ClickCount)
    {}

    MouseButton Button;
    int ClickCount;
};

struct MouseMoveEventArgs : MouseEventArgs {
    MouseMoveEventArgs(const GuiEvent& event, MouseButton button)
        : MouseEventArgs(event), Button(button), Delta(event.Delta)
    {}

    MouseButton Button;
    Vector2 Delta;
};

struct KeyEventArgs : UIEventArgs {
    explicit KeyEventArgs(const GuiEvent& event) : Character(event.Character), Key(event.Code) {}

    /// Whether a key went down or up; a typed character alone does not count.
    static bool Describes(const GuiEvent& event) { return event.IsKey() && event.Code != Engine::Key::None; }

    char32_t Character;
    Engine::Key Key;
};

}  // namespace Thalor::Framework::GUI
