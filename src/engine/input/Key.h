#pragma once

#include <cstdint>

namespace Thalor::Engine {

/// Keys by their place on the keyboard, and mouse buttons. Key maps store these numbers.
// clang-format off
enum class Key : int32_t {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Comma = 44, Minus = 45, Period = 46, Slash = 47,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Equals = 61, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, KeypadEnter = 271,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt, RightCommand, LeftCommand,
    Menu = 319,
    MouseLeft = 323, MouseRight, MouseMiddle,
};
// clang-format on

/// One more than the highest key number.
inline constexpr int KeyLimit = int(Key::MouseMiddle) + 1;

constexpr bool IsMouseButton(Key key)
{
    return key >= Key::MouseLeft && key <= Key::MouseMiddle;
}

}  // namespace Thalor::Engine
