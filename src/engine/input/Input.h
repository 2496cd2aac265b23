#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <span>
#include <string_view>

namespace Thalor::Engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Began and Ended each last exactly one frame, however quick the tap. Who has it is in the
/// PressRecord.
struct Touch {
    int FingerId = 0;
    Vector2 Position;
    Vector2 Delta;        ///< Since the last frame.
    float DeltaTime = 0;  ///< Real seconds since the last frame.
    int TapCount = 1;
    TouchPhase Phase = TouchPhase::Began;
    bool IsVirtual = false;  ///< Stands for a key or the captured mouse, and never clicks a widget.
    int64_t BeganFrame = 0;  ///< Time::FrameCount() as the finger came down.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// Something the player did, from the window or from a test. Positions are screen positions.
struct InputEvent {
    enum class Kind : uint8_t {
        KeyDown,  ///< Mouse buttons are keys too.
        KeyUp,
        Character,
        MouseMove,
        Wheel,
        FingerDown,
        FingerMove,
        FingerUp,
        FocusGained,
        FocusLost,
    };

    Kind Type = Kind::MouseMove;
    Key Code = Key::None;
    bool IsRepeat = false;  ///< A held key typing again.
    /// A mouse button that the window finds still down as the focus comes back: the press held from before the focus
    /// was lost, and no new one.
    bool IsHeldFromBefore = false;
    char32_t Character = 0;
    int FingerId = 0;
    Vector2 Position{};  ///< Of the finger or the mouse. Filled in for mouse buttons and the wheel.
    Vector2 Delta{};     ///< Mouse movement in pixels, or wheel notches with up positive.

    static InputEvent Press(Key key) { return {.Type = Kind::KeyDown, .Code = key}; }
    static InputEvent Release(Key key) { return {.Type = Kind::KeyUp, .Code = key}; }
    static InputEvent StillHeld(Key key) { return {.Type = Kind::KeyDown, .Code = key, .IsHeldFromBefore = true}; }
    static InputEvent Typed(char32_t character) { return {.Type = Kind::Character, .Character = character}; }
    static InputEvent MouseTo(Vector2 position) { return {.Type = Kind::MouseMove, .Position = position}; }
    /// How a captured mouse moves.
    static InputEvent MouseBy(Vector2 delta) { return {.Type = Kind::MouseMove, .Delta = delta}; }
    static InputEvent Scroll(float notches) { return {.Type = Kind::Wheel, .Delta = {0, notches}}; }
    static InputEvent Finger(Kind type, int id, Vector2 at) { return {.Type = type, .FingerId = id, .Position = at}; }
    static InputEvent Focus(bool gained) { return {.Type = gained ? Kind::FocusGained : Kind::FocusLost}; }
};

/// This frame's input. A free mouse with its left button down is also finger 0, and a real finger 0 also moves the
/// mouse and holds its left button, so widgets need listen to only one of the two.
namespace Input {

std::span<const Touch> Touches();
/// Whether any of them is not virtual.
bool AnyRealTouch();

bool IsHeld(Key key);
/// In this frame, and not spent on something yet.
bool WentDown(Key key);
bool WentUp(Key key);
bool AnyKeyHeld();
bool AnyKeyWentDown();

Vector2 MousePosition();
Vector2 MouseDelta();
/// Notches in this frame, up positive.
float Wheel();

/// "Horizontal" and "Vertical" (W, A, S, D and the arrows; -1..1), "Mouse X", "Mouse Y" and "Mouse ScrollWheel".
/// Other names give 0.
float GetAxis(std::string_view name);

/// Spends every key that went down and every touch that began in this frame, but for the keys kept and the touches that
/// begin inside the kept area, with the mouse button that holds such a touch down: a press that ends a lesson's page is
/// spent on that, and no control takes it afterwards, until it lifts (see PressRecord). A spent key spends the finger
/// that it holds down, a bound key's or the free mouse's, and a real first finger spends the left button that it holds
/// down.
void SpendNewPresses(std::span<const Key> kept = {}, std::optional<Rect> keptArea = std::nullopt);

/// What came in for this frame, in order.
std::span<const InputEvent> Events();
/// Queues an event for the next frame. Throws std::out_of_range for a key or a finger id that there is not.
void Inject(const InputEvent& event);

/// A captured mouse is hidden, stays where it is, reports only its movement and is not finger 0.
bool IsMouseCaptured();
void SetMouseCaptured(bool captured);
bool IsCursorVisible();
void SetCursorVisible(bool visible);

}  // namespace Input
}  // namespace Thalor::Engine
