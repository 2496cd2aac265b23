#pragma once

#include "framework/gui/LayoutTypes.h"

namespace Thalor::Framework::GUI {

enum class KeyCommand : uint8_t { None = 0, Left, Right, Up, Down, Enter, Cancel, Home, End, Tab };

/// What the keyboard asks of a frame or a menu.
struct UICommand {
    KeyCommand Key = KeyCommand::None;
    Vector2 MousePosition{};  ///< From the screen's top left, as render areas are.
    bool Control = false;
    bool Shift = false;
    bool Alt = false;

    /// -1 for Left or Up and 1 for Right or Down, when the arrow runs along the axis; otherwise 0.
    int StepAlong(Orientation axis) const;

    void Reset() { *this = {}; }
    /// Reads this frame's keys. True when a command key went down, or Shift or Control is held.
    bool GetDefaultInput();
};

}  // namespace Thalor::Framework::GUI
