/*
 * Answers questions about this frame's input by passing them on to InputState, which holds the
 * state. The two questions about new key presses also consult PressRecord, so that a press already
 * spent on something isn't reported again, while held and released keys are reported regardless.
 * Inject checks its event and queues it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace Thalor::Engine::Input {
namespace {

/// Axis units per pixel of mouse movement and per notch of the wheel.
constexpr float MouseAxisScale = 0.1f;

bool Has(const InputState::KeySet& keys, Key key)
{
    // Keeps the index within the set, so None and values out of range count as not pressed.
    return key > Key::None && int(key) < KeyLimit && keys[size_t(key)];
}

float Either(Key letter, Key arrow)
{
    // Two keys for one direction count once: D with the right arrow gives 1, and D with A cancels
    // out to 0 in GetAxis.
    return IsHeld(letter) || IsHeld(arrow) ? 1 : 0;
}

}  // namespace

std::span<const Touch> Touches()
{
    return InputState::Get().Touches();
}

bool AnyRealTouch()
{
    // With no touches at all, all_of is true and the answer is false.
    return !std::ranges::all_of(Touches(), &Touch::IsVirtual);
}

bool IsHeld(Key key)
{
    return Has(InputState::Get().Held(), key);
}

bool WentDown(Key key)
{
    return Has(InputState::Get().WentDown(), key) && !PressRecord::Get().IsSpent(key);
}

bool WentUp(Key key)
{
    return Has(InputState::Get().WentUp(), key);
}

bool AnyKeyHeld()
{
    return InputState::Get().Held().any();
}

bool AnyKeyWentDown()
{
    const InputState::KeySet& wentDown = InputState::Get().WentDown();
    // Goes key by key, since the set as a whole can't tell which presses have been spent.
    for (int key = 0; key < KeyLimit; ++key)
        if (wentDown.test(size_t(key)) && !PressRecord::Get().IsSpent(Key(key)))
            return true;
    return false;
}

Vector2 MousePosition()
{
    return InputState::Get().MousePosition();
}

Vector2 MouseDelta()
{
    return InputState::Get().MouseDelta();
}

float Wheel()
{
    return InputState::Get().Wheel();
}

float GetAxis(std::string_view name)
{
    if (name == "Horizontal")
        return Either(Key::D, Key::RightArrow) - Either(Key::A, Key::LeftArrow);
    if (name == "Vertical")
        return Either(Key::W, Key::UpArrow) - Either(Key::S, Key::DownArrow);
    // A movement of 30 pixels gives 3, and further down one notch of the wheel gives 0.1.
    if (name == "Mouse X")
        return MouseDelta().x * MouseAxisScale;
    if (name == "Mouse Y")
        return MouseDelta().y * MouseAxisScale;
    return name == "Mouse ScrollWheel" ? Wheel() * MouseAxisScale : 0;
}

void SpendNewPresses(std::span<const Key> kept, std::optional<Rect> keptArea)
{
    InputState::Get().SpendNewPresses(kept, keptArea);
}

std::span<const InputEvent> Events()
{
    return InputState::Get().Events();
}

void Inject(const InputEvent& event)
{
    // None is let through, because moves, typed characters and finger events have no key. Both
    // checks come before the event is queued, so a refused one leaves nothing behind.
    if (event.Code < Key::None || int(event.Code) >= KeyLimit)
        throw std::out_of_range("There is no such key");
    if (event.FingerId < 0 || event.FingerId >= TouchBridge::FingerLimit)
        throw std::out_of_range("There is no such finger");
    InputState::Get().Enqueue(event);
}

bool IsMouseCaptured()
{
    return InputState::Get().IsMouseCaptured();
}

void SetMouseCaptured(bool captured)
{
    // The two mouse settings are handed over together, so each setter passes the other one on as
    // it stands.
    InputState::Get().SetMouseMode(captured, IsCursorVisible());
}

bool IsCursorVisible()
{
    return InputState::Get().IsCursorVisible();
}

void SetCursorVisible(bool visible)
{
    InputState::Get().SetMouseMode(IsMouseCaptured(), visible);
}

}  // namespace Thalor::Engine::Input
