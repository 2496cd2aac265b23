/*
 * Turns the queue of input events into one frame's keys, mouse and touches. BeginFrame drops what
 * lasts a single frame, applies events in order until one must wait, and then lets the touch
 * bridge move its own fingers by the result. Key, mouse and finger events also pass through
 * TieMouseAndFinger, which may apply a matching event of the other kind, so the Apply methods call
 * one another until nothing more changes. They share m_Touches, m_Held and the press record, where
 * spending one press also spends what is tied to it.
 */
#include "engine/input/InputState.h"

#include "engine/core/Time.h"

namespace Thalor::Engine {
namespace {

using Kind = InputEvent::Kind;

/// Touches that begin this close in real seconds and in pixels count as one series of taps.
constexpr double TapInterval = 0.35;
constexpr float TapRadius = 40;
/// The free mouse and the first finger are one pointer: see TieMouseAndFinger.
constexpr int MouseFinger = 0;
constexpr Key MouseFingerButton = Key::MouseLeft;

}  // namespace

void InputState::BeginFrame()
{
    ForgetLastFrame();

    const TouchBridge::Fingers fingers(*this);
    auto next = m_Queue.begin();
    // The first event that must wait holds back all behind it, which keeps their order. A press
    // and release of one key queued together thus show as a press in this frame and a release in
    // the next. Hear holds back a real touch while the bridge is capturing the mouse; Advance then
    // ends the capture, and the touch gets through in the next frame.
    for (; next != m_Queue.end() && !MustWait(*next) && !m_Bridge.Hear(*next, fingers); ++next)
        Apply(*next);
    m_Queue.erase(m_Queue.begin(), next);
    // Comes last, since the bridge reads the mouse delta and the key changes that the events above
    // have made.
    m_Bridge.Advance(fingers);
}

const Touch* InputState::FindTouch(int fingerId) const
{
    const auto found = std::ranges::find(m_Touches, fingerId, &Touch::FingerId);
    return found == m_Touches.end() ? nullptr : &*found;
}

// The pointer holds only until m_Touches next gains or loses a touch.
Touch* InputState::FindTouchToChange(int fingerId)
{
    return const_cast<Touch*>(std::as_const(*this).FindTouch(fingerId));
}

void InputState::SpendNewPresses(std::span<const Key> kept, std::optional<Rect> keptArea)
{
    // A virtual finger goes with its key, and the captured mouse's is no press.
    for (const Touch& touch : m_Touches)
        if (touch.Phase == TouchPhase::Began && !touch.IsVirtual && !(keptArea && keptArea->Contains(touch.Position)))
            Spend(touch.FingerId);

    // The loop above has already decided for a real or mouse finger and its button together:
    // outside the kept area both are spent, inside it both must stay.
    const bool isLeftAFingers = IsMouseButtonAFingers();
    for (int code = 0; code < KeyLimit; ++code) {
        const Key key{code};
        const bool isKept = std::ranges::find(kept, key) != kept.end() || (key == MouseFingerButton && isLeftAFingers);
        if (m_WentDown.test(size_t(code)) && !isKept)
            Spend(key);
    }
}

void InputState::PutOnWidget(int fingerId)
{
    if (const Touch* touch = FindTouch(fingerId); touch && touch->Phase == TouchPhase::Began)
        m_Presses.PutOnWidget(fingerId);
}

InputState::FingerClaim InputState::ClaimFingers()
{
    m_Presses.ForgetLocksAndUses();
    // Numbers count up from 1 and are not handed out twice, so taking claim 2 leaves claim 1 with
    // a number that no longer matches.
    m_FingerClaim = ++m_FingerClaimsMade;
    return FingerClaim(m_FingerClaim);
}

PressRecord* InputState::FingerClaim::Record() const
{
    InputState& input = Get();
    // The test for 0 matters: once a claim is given up m_FingerClaim is 0 too, and an empty claim
    // would otherwise match it.
    return m_Number != 0 && m_Number == input.m_FingerClaim ? &input.m_Presses : nullptr;
}

void InputState::FingerClaim::SetLocker(int fingerId, Handle locker) const
{
    if (PressRecord* record = Record())
        record->SetLocker(fingerId, locker);
}

void InputState::FingerClaim::SetUsed(int fingerId, bool isUsed) const
{
    if (PressRecord* record = Record())
        record->SetUsed(fingerId, isUsed);
}

void InputState::FingerClaim::GiveUp()
{
    // A claim that was taken over skips this, so giving it up late leaves the new owner's locks
    // alone.
    if (PressRecord* record = Record()) {
        record->ForgetLocksAndUses();
        Get().m_FingerClaim = 0;
    }
    m_Number = 0;
}

void TouchBridge::Fingers::PutDown(int fingerId, Vector2 position) const
{
    m_Input.PutDownVirtualFinger(fingerId, position);
}

void TouchBridge::Fingers::Move(int fingerId, Vector2 position) const
{
    m_Input.MoveTouch(fingerId, position);
}

void TouchBridge::Fingers::End(int fingerId) const
{
    m_Input.EndTouch(fingerId);
}

void TouchBridge::Fingers::CancelMouseFinger() const
{
    m_Input.CancelMouseFinger();
}

void TouchBridge::Fingers::Spend(int fingerId) const
{
    m_Input.Spend(fingerId);
}

void InputState::PutDownVirtualFinger(int fingerId, Vector2 position)
{
    // m_LastTap is left alone, so a finger of the bridge neither continues nor breaks a series of
    // taps. The bridge calls this only when no touch has the id.
    m_Touches.push_back(
        {.FingerId = fingerId, .Position = position, .IsVirtual = true, .BeganFrame = Time::FrameCount()});
}

void InputState::MoveTouch(int fingerId, Vector2 position)
{
    Touch* touch = FindTouchToChange(fingerId);
    if (!touch || touch->IsOver() || position == touch->Position)
        return;
    // A touch that began in this frame stays Began and only changes place, so that listeners still
    // see it begin. Later moves add up: 3 and then 2 pixels in one frame give a Delta of 5.
    if (touch->Phase != TouchPhase::Began) {
        touch->Delta += position - touch->Position;
        touch->Phase = TouchPhase::Moved;
    }
    touch->Position = position;
}

void InputState::EndTouch(int fingerId)
{
    // The touch stays in the list as Ended for the rest of the frame, and ForgetLastFrame removes
    // it. One that was canceled keeps that phase.
    if (Touch* touch = FindTouchToChange(fingerId); touch && !touch->IsOver())
        touch->Phase = TouchPhase::Ended;
}

void InputState::ForgetLastFrame()
{
    m_Events.clear();
    m_WentDown.reset();
    m_WentUp.reset();
    m_MouseDelta = {};
    m_Wheel = 0;

    // Must come before the erase, which takes away the ids. Otherwise the next touch with the same
    // id would begin already spent or on a widget.
    for (const Touch& touch : m_Touches)
        if (touch.IsOver())
            m_Presses.ForgetPress(touch.FingerId);
    std::erase_if(m_Touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : m_Touches) {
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
    // For the left button the wait also lets the old finger leave the list, without which
    // TieMouseAndFinger would put no new one down.
    case Kind::KeyDown: return m_WentUp.test(size_t(event.Code));
    case Kind::KeyUp: return m_WentDown.test(size_t(event.Code));
    case Kind::MouseMove: return hasJustBegun && m_IsMouseTheFinger;
    // While the ended touch is still listed, ApplyFinger would find its id and begin nothing.
    case Kind::FingerDown: return touch && touch->IsOver();
    case Kind::FingerUp: return hasJustBegun;
    case Kind::FocusLost:
        return m_WentDown.any() || std::ranges::count(m_Touches, TouchPhase::Began, &Touch::Phase) > 0;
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
    case Kind::Wheel: m_Wheel += event.Delta.y; break;
    // The releases enter m_Events ahead of the FocusLost event itself.
    case Kind::FocusLost: ReleaseEverything(); [[fallthrough]];
    case Kind::FocusGained: m_HasFocus = event.Type == Kind::FocusGained; break;
    case Kind::Character: break;
    }
    event.Position = m_MousePosition;
    m_Events.push_back(event);
}

void InputState::ApplyKey(InputEvent event)
{
    const bool isDown = event.Type == Kind::KeyDown;
    const bool isChange = m_Held.test(size_t(event.Code)) != isDown;
    // Drops a second press or a release of a key that is not up or down as expected.
    // ReleaseEverything relies on this to send a release for every key, held or not. A repeat is
    // still recorded as an event, but changes no state.
    if (!isChange && !event.IsRepeat)
        return;

    event.Position = m_MousePosition;
    m_Events.push_back(event);
    if (!isChange)
        return;
    m_Held.set(size_t(event.Code), isDown);
    // Press and release both clear the spent mark, so a spent key works again from its next press.
    m_Presses.ForgetPress(event.Code);
    // A button held through a lost focus is the press that it was, begun wherever the mouse then was: it goes down anew
    // for nothing, and the free mouse puts no finger down for it.
    if (event.IsHeldFromBefore)
        return;
    (isDown ? m_WentDown : m_WentUp).set(size_t(event.Code));
    TieMouseAndFinger(event);
}

void InputState::ApplyMouseMove(InputEvent event)
{
    if (m_IsMouseCaptured) {
        event.Position = m_MousePosition;
    } else {
        // A nonzero delta wins over the event's own position: from (100, 100) a delta of (5, 0)
        // leads to (105, 100). Without one the delta is worked out instead, so a position of (130,
        // 90) gives (30, -10).
        if (event.Delta != Vector2(0))
            event.Position = m_MousePosition + event.Delta;
        event.Delta = event.Position - m_MousePosition;
    }
    m_MousePosition = event.Position;
    m_MouseDelta += event.Delta;
    m_Events.push_back(event);
    TieMouseAndFinger(event);
}

void InputState::ApplyFinger(const InputEvent& event)
{
    if (event.Type == Kind::FingerDown && !FindTouch(event.FingerId))
        BeginTouch(event.FingerId, event.Position);
    // A lifting finger has to reach its last place before EndTouch, since MoveTouch ignores a
    // touch that is over.
    MoveTouch(event.FingerId, event.Position);
    if (event.Type == Kind::FingerUp)
        EndTouch(event.FingerId);
    m_Events.push_back(event);
    TieMouseAndFinger(event);
}

void InputState::ReleaseEverything()
{
    // Touches go first. Releasing the left button ends the mouse's finger, and were it not
    // canceled by then, it would pass for a finger lifted on purpose.
    for (Touch& touch : m_Touches)
        if (!touch.IsOver())
            touch.Phase = TouchPhase::Canceled;
    for (int key = 0; key < KeyLimit; ++key)
        ApplyKey(InputEvent::Release(Key(key)));
}

void InputState::BeginTouch(int fingerId, Vector2 position)
{
    const double now = Time::RealNow();
    // Time and distance are measured from the latest tap, not the first. Taps in one place at 1.0,
    // 1.3 and 1.6 seconds count 1, 2 and 3, and one at 2.0 starts again at 1. The very first tap
    // counts 1, because m_LastTap starts infinitely long ago.
    const bool isRepeat =
        now - m_LastTap.Time <= TapInterval && glm::distance(position, m_LastTap.Position) <= TapRadius;
    m_LastTap = {now, position, isRepeat ? m_LastTap.Count + 1 : 1};
    m_Touches.push_back(
        {.FingerId = fingerId, .Position = position, .TapCount = m_LastTap.Count, .BeganFrame = Time::FrameCount()});
}

void InputState::Spend(int fingerId)
{
    const Touch* touch = FindTouch(fingerId);
    if (!touch || touch->IsOver() || m_Presses.Of(fingerId).IsSpent)
        return;
    // The mark is set before the tied press is spent. That one spends this finger in return, and
    // the check for IsSpent above is what ends the round.
    m_Presses.Spend(fingerId);
    SpendTiedPress(fingerId);
}

void InputState::Spend(Key key)
{
    if (key <= Key::None || int(key) >= KeyLimit || !m_Held.test(size_t(key)) || m_Presses.IsSpent(key))
        return;
    m_Presses.Spend(key);
    m_Bridge.SpendFingersOf(key, TouchBridge::Fingers(*this));
    SpendTiedPress(key);
}

// The free mouse and the first finger are one pointer, so that widgets need listen to only one of the two. The left
// button puts the finger down and lifts it, and the mouse moves it; a real first finger moves the mouse and holds the
// left button down; and spending the one spends the other. A captured mouse is no finger: the bridge makes its own.

/// After the event changed a key, moved the mouse or moved a finger.
void InputState::TieMouseAndFinger(const InputEvent& applied)
{
    switch (applied.Type) {
    case Kind::KeyDown:
        // When a real finger pressed the button, its touch is already listed, so no second one
        // begins.
        if (applied.Code == MouseFingerButton && !m_IsMouseCaptured && !FindTouch(MouseFinger)) {
            m_IsMouseTheFinger = true;
            BeginTouch(MouseFinger, m_MousePosition);
        }
        return;
    case Kind::KeyUp:
        // The flag is false when a real finger holds the button, and that finger ends by its own
        // event.
        if (applied.Code == MouseFingerButton && std::exchange(m_IsMouseTheFinger, false))
            EndTouch(MouseFinger);
        return;
    case Kind::MouseMove:
        if (m_IsMouseTheFinger)
            MoveTouch(MouseFinger, m_MousePosition);
        return;
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp:
        if (applied.FingerId != MouseFinger || m_IsMouseCaptured)
            return;
        // The mouse moves first, because ApplyKey stamps the press with the mouse's position.
        ApplyMouseMove(InputEvent::MouseTo(applied.Position));
        if (applied.Type == Kind::FingerDown)
            ApplyKey(InputEvent::Press(MouseFingerButton));
        else if (applied.Type == Kind::FingerUp)
            ApplyKey(InputEvent::Release(MouseFingerButton));
        return;
    default: return;
    }
}

bool InputState::IsMouseButtonAFingers() const
{
    const Touch* finger = FindTouch(MouseFinger);
    return !m_IsMouseCaptured && finger && !finger->IsVirtual;
}

void InputState::SpendTiedPress(int fingerId)
{
    const Touch* touch = FindTouch(fingerId);
    // Spend has just found this touch, so it is not null here.
    if (fingerId == MouseFinger && !touch->IsVirtual && m_Held.test(size_t(MouseFingerButton)))
        Spend(MouseFingerButton);
}

void InputState::SpendTiedPress(Key key)
{
    if (key == MouseFingerButton && !m_IsMouseCaptured)
        Spend(MouseFinger);
}

void InputState::CancelMouseFinger()
{
    Touch* touch = FindTouchToChange(MouseFinger);
    // Clearing the flag also keeps the button's later release from ending a finger. A real first
    // finger leaves the flag false and is not canceled.
    if (!touch || !std::exchange(m_IsMouseTheFinger, false))
        return;
    touch->Phase = TouchPhase::Canceled;
    // A control that has the press keeps the button, which works nothing else, such as the gun, until it is up.
    const PressRecord::Holders& holders = m_Presses.Of(MouseFinger);
    if (holders.IsLocked() || holders.IsUsed)
        Spend(MouseFingerButton);
}

}  // namespace Thalor::Engine
