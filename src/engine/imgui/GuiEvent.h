#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Thalor::Engine {

enum class GuiEventType : uint8_t {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseDrag,  ///< A move with a button held.
    ScrollWheel,
    ContextClick,  ///< Follows the release of the right button.
    KeyDown,       ///< Either a key, or a typed character with no key.
    KeyUp,
    Repaint,
    Used,
};

/// Bits of GuiEvent::Modifiers.
namespace GuiModifier {
inline constexpr int Shift = 1;
inline constexpr int Control = 2;
inline constexpr int Alt = 4;
}  // namespace GuiModifier

/// What one GUI pass is about. The first finger counts as the mouse.
struct GuiEvent {
    GuiEventType RawType = GuiEventType::Repaint;  ///< Stays when the event is used.
    Vector2 MousePosition{};  ///< y down, in the coordinates of the current group, scroll view or window.
    Vector2 Delta{};          ///< Mouse movement, or wheel notches; down is positive.
    int Button = 0;           ///< 0 left, 1 right, 2 middle.
    int ClickCount = 0;
    int Modifiers = 0;
    Key Code = Key::None;
    char32_t Character = 0;
    bool IsUsed = false;

    GuiEventType Type() const { return IsUsed ? GuiEventType::Used : RawType; }
    /// Keeps everything that comes later in the pass from reacting. A repaint cannot be used.
    void Use() { IsUsed = RawType != GuiEventType::Repaint; }

    /// Of any button, move or wheel kind, and not used.
    bool IsMouse() const { return Type() <= GuiEventType::ContextClick; }
    bool IsKey() const { return Type() == GuiEventType::KeyDown || Type() == GuiEventType::KeyUp; }
};

}  // namespace Thalor::Engine
