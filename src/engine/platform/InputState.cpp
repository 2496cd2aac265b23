/*
 * Turns queued input events into the state that one frame sees. BeginFrame clears what belonged to
 * the last frame, then applies events in order until one has to wait, and leaves the rest queued.
 * Keys, mouse and fingers feed one another: the left button of a free mouse acts as finger 0, and
 * a real finger 0 moves the mouse and presses that button. Spending a press likewise carries over
 * from one to the other.
 */
#include "engine/platform/InputState.h"

#include "engine/core/Time.h"
#include "engine/platform/ApplicationState.h"

namespace Thalor::Engine {
namespace {

using Kind = InputEvent::Kind;

constexpr int PointerFinger = 0;
/// Touches that begin this close in real seconds and in pixels count as one series of taps.
constexpr double TapInterval = 0.35;
constexpr float TapRadius = 40;

}  // namespace

void InputState::BeginFrame()
{
    // Comes before the queue is read, because MustWait judges by the WentDown, WentUp and touch
    // phases of this frame alone.
    ForgetLastFrame();

    auto next = Queue.begin();
    for (; next != Queue.end() && !MustWait(*next) && !Bridge.Hear(*next); ++next)
        Apply(*next);
    // The event that stopped the loop stays at the front with all behind it, so order holds across
    // frames.
    Queue.erase(Queue.begin(), next);
    Bridge.Advance(*this);
}

void InputState::ForgetLastFrame()
{
    Events.clear();
    WentDown.reset();
    WentUp.reset();
    MouseDelta = {};
    Wheel = 0;

    // A touch that is over stays in the list for the frame that saw it end, and goes here.
    std::erase_if(Touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
        touch.DeltaTime = Time::RealDelta();
    }
}

bool InputState::MustWait(const InputEvent& event)
{
    const Touch* touch = FindTouch(event.FingerId);
    const bool hasJustBegun = touch && touch->Phase == TouchPhase::Began;
    switch (event.Type) {
    // A press, release and press of one key queued together take three frames: the release waits
    // while WentDown is set, then the second press waits while WentUp is.
    case Kind::KeyDown: return WentUp.test(size_t(event.Code));
    case Kind::KeyUp: return WentDown.test(size_t(event.Code));
    case Kind::MouseMove: return hasJustBegun && m_IsMouseTheFinger;
    // The ended touch still holds this id, so ApplyFinger would find it and begin no new one.
    case Kind::FingerDown: return touch && touch->IsOver();
    case Kind::FingerUp: return hasJustBegun;
    case Kind::FocusLost: return WentDown.any() || std::ranges::count(Touches, TouchPhase::Began, &Touch::Phase) > 0;
    default: return false;
    }
}

void InputState::Apply(InputEvent event)
{
    switch (event.Type) {
    case Kind::KeyDown:
    case Kind::KeyUp: return ApplyKey(event);
    case Kind::MouseMove: return ApplyMouseMove(event);
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp: return ApplyFinger(event);
    case Kind::Wheel: Wheel += event.Delta.y; break;
    // Falls through to the shared line, where the comparison gives false for lost focus and true
    // for gained.
    case Kind::FocusLost: ReleaseEverything(); [[fallthrough]];
    case Kind::FocusGained: ApplicationState::Get().HasFocus = event.Type == Kind::FocusGained; break;
    case Kind::Character: break;
    }
    event.Position = MousePosition;
    Events.push_back(event);
}

void InputState::ApplyKey(InputEvent event)
{
    const bool isDown = event.Type == Kind::KeyDown;
    const bool isChange = Held.test(size_t(event.Code)) != isDown;
    // A repeat is reported in Events but changes no key set; a release of a key that is already up
    // is dropped unless marked as a repeat.
    if (!isChange && !event.IsRepeat)
        return;

    event.Position = MousePosition;
    Events.push_back(event);
    if (!isChange)
        return;
    Held.set(size_t(event.Code), isDown);
    Spent.reset(size_t(event.Code));
    (isDown ? WentDown : WentUp).set(size_t(event.Code));

    if (event.Code != Key::MouseLeft)
        return;
    // For a real finger 0, ApplyFinger has begun the touch before it passes the press on, so no
    // second one is made here.
    if (isDown && !IsMouseCaptured && !FindTouch(PointerFinger)) {
        m_IsMouseTheFinger = true;
        BeginTouch(PointerFinger, MousePosition);
    } else if (!isDown && std::exchange(m_IsMouseTheFinger, false)) {
        EndTouch(PointerFinger);
    }
}

void InputState::ApplyMouseMove(InputEvent event)
{
    if (IsMouseCaptured) {
        event.Position = MousePosition;
    } else {
        // A nonzero delta counts over the position: from (100, 100), a delta of (5, 0) gives (105,
        // 100). With a zero delta, a position of (110, 100) gives a delta of (10, 0).
        if (event.Delta != Vector2(0))
            event.Position = MousePosition + event.Delta;
        event.Delta = event.Position - MousePosition;
    }
    MousePosition = event.Position;
    MouseDelta += event.Delta;
    Events.push_back(event);
    if (m_IsMouseTheFinger)
        MoveTouch(PointerFinger, MousePosition);
}

void InputState::ApplyFinger(const InputEvent& event)
{
    if (event.Type == Kind::FingerDown && !FindTouch(event.FingerId))
        BeginTouch(event.FingerId, event.Position);
    // Has to come before EndTouch, since a touch that is over no longer moves.
    MoveTouch(event.FingerId, event.Position);
    if (event.Type == Kind::FingerUp)
        EndTouch(event.FingerId);
    Events.push_back(event);

    if (event.FingerId != PointerFinger || IsMouseCaptured)
        return;
    // The mouse moves first, so that the press or release is stamped with the finger's position.
    ApplyMouseMove(InputEvent::MouseTo(event.Position));
    if (event.Type == Kind::FingerDown)
        ApplyKey(InputEvent::Press(Key::MouseLeft));
    else if (event.Type == Kind::FingerUp)
        ApplyKey(InputEvent::Release(Key::MouseLeft));
}

void InputState::ReleaseEverything()
{
    // Cancels before the keys go up, as the release of the left button would otherwise mark its
    // finger as Ended.
    for (Touch& touch : Touches)
        if (!touch.IsOver())
            touch.Phase = TouchPhase::Canceled;
    for (int key = 0; key < KeyLimit; ++key)
        ApplyKey(InputEvent::Release(Key(key)));
}

// SpendTouch and SpendKey call each other for finger 0 and the left button. Each sets its own mark
// before the call, so the second visit returns at once.
void InputState::SpendTouch(int fingerId)
{
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->IsOver() || std::exchange(touch->IsSpent, true))
        return;
    // The free mouse's button and a real first finger each hold the other down.
    if (fingerId == PointerFinger && !touch->IsVirtual && Held.test(size_t(Key::MouseLeft)))
        SpendKey(Key::MouseLeft);
}

void InputState::SpendKey(Key key)
{
    // Codes outside the key sets are turned away before they index a bitset.
    if (key <= Key::None || int(key) >= KeyLimit || !Held.test(size_t(key)) || Spent.test(size_t(key)))
        return;
    Spent.set(size_t(key));
    Bridge.SpendFingersOf(key, *this);
    if (key == Key::MouseLeft && !IsMouseCaptured)
        SpendTouch(PointerFinger);
}

void InputState::SpendNewPresses(std::span<const Key> kept, std::optional<Rect> keptArea)
{
    // A virtual finger goes with its key, and the captured mouse's is no press.
    for (const Touch& touch : Touches)
        if (touch.Phase == TouchPhase::Began && !touch.IsVirtual && !(keptArea && keptArea->Contains(touch.Position)))
            SpendTouch(touch.FingerId);

    // The left button of a free mouse, or of a first finger, is that finger's press.
    const Touch* pointer = FindTouch(PointerFinger);
    const bool isLeftTheFinger = !IsMouseCaptured && pointer && !pointer->IsVirtual;
    for (int code = 0; code < KeyLimit; ++code) {
        const Key key{code};
        // The loop above has already judged the pointer's press by keptArea. Counting the left
        // button as kept stops a press inside that area from being spent for its absence from
        // `kept`.
        const bool isKept = std::ranges::find(kept, key) != kept.end() || (key == Key::MouseLeft && isLeftTheFinger);
        if (WentDown.test(size_t(code)) && !isKept)
            SpendKey(key);
    }
}

// The pointer leads into the Touches vector, so it must not be used after a touch is added or
// erased.
Touch* InputState::FindTouch(int fingerId)
{
    const auto found = std::ranges::find(Touches, fingerId, &Touch::FingerId);
    return found == Touches.end() ? nullptr : &*found;
}

void InputState::BeginTouch(int fingerId, Vector2 position)
{
    // Each touch is compared with the one before, not with the first of the series. Touches at one
    // spot at 0.0, 0.3 and 0.6 s count 1, 2 and 3; one at 1.0 s starts again at 1.
    const double now = Time::RealNow();
    const bool isRepeat =
        now - m_LastTap.Time <= TapInterval && glm::distance(position, m_LastTap.Position) <= TapRadius;
    m_LastTap = {now, position, isRepeat ? m_LastTap.Count + 1 : 1};
    Touches.push_back({.FingerId = fingerId, .Position = position, .TapCount = m_LastTap.Count});
}

void InputState::MoveTouch(int fingerId, Vector2 position)
{
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->IsOver() || position == touch->Position)
        return;
    // A touch that began in this frame keeps that phase and no delta, so its start is not hidden
    // by a move. For others, several moves in a frame add up.
    if (touch->Phase != TouchPhase::Began) {
        touch->Delta += position - touch->Position;
        touch->Phase = TouchPhase::Moved;
    }
    touch->Position = position;
}

void InputState::EndTouch(int fingerId)
{
    if (Touch* touch = FindTouch(fingerId); touch && !touch->IsOver())
        touch->Phase = TouchPhase::Ended;
}

void InputState::CancelMouseFinger()
{
    // Clearing the flag unties the finger from the mouse, so later moves and the button's release
    // leave it alone. Held is not changed.
    if (Touch* touch = FindTouch(PointerFinger); touch && std::exchange(m_IsMouseTheFinger, false))
        touch->Phase = TouchPhase::Canceled;
}

}  // namespace Thalor::Engine
