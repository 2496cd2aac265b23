#pragma once

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

#include <string>

namespace Thalor::Framework::TouchInput {

/// One finger id, reused for every touch of that finger. Positions are screen pixels from the bottom left.
///
/// Two marks share the finger out. A lock gives it to one owner until that owner unlocks it, even if the finger lifts
/// meanwhile. The used mark keeps it from everyone until it lifts. Both are kept in the engine's PressRecord, with
/// everything else that may have the finger, and written through the InputManager's claim on the fingers; this class
/// keeps the rules of when they are set.
class TouchState : public Object {
public:
    Vector2 Position;
    Vector2 DeltaPosition;  ///< Since the last frame.
    float DeltaTime = 0;
    int TapCount = 0;
    TouchPhase Phase = TouchPhase::Ended;
    bool IsVirtual = false;  ///< Stands for a key or the captured mouse.
    int64_t BeganFrame = 0;  ///< Time::FrameCount() as the finger came down.

    TouchState(int fingerId, InputState::FingerClaim claim) : m_FingerId(fingerId), m_Claim(claim) {}

    int FingerId() const { return m_FingerId; }

    void Update(const Touch& touch);
    /// From the platform's touch at the index FingerId, when there is one.
    void Update();
    /// Mouse button number FingerId stands for the finger.
    void UpdateFromMouse(Vector2 position = Input::MousePosition());
    /// The finger is off the screen. A lock stays.
    void Reset();
    bool IsReset() const { return m_IsReseted; }

    /// Throws std::logic_error when it is locked already.
    void Lock(const Object& locker);
    /// Throws std::logic_error when it is not locked, and std::invalid_argument for another's lock.
    void UnLock(const Object& locker);
    /// Gives up the lock if `locker` holds it.
    void Release(const Object& locker);
    bool IsLocked() const { return Holders().IsLocked(); }
    bool IsLockedBy(const Object& locker) const { return Holders().IsLockedBy(locker); }

    /// Has no effect once the finger has left.
    void Use() { SetUsed(!m_IsReseted); }
    bool IsUsed() const { return Holders().IsUsed; }

    /// Not used, not cancelled, and not locked by another.
    bool IsValidFor(const Object& locker) const;
    /// Nothing has it: not locked, not used, not spent on something else and not taken by a widget.
    bool IsFree() const { return Holders().IsFree(); }
    /// Ended or cancelled.
    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }

    std::string ToString() const;

private:
    const PressRecord::Holders& Holders() const { return PressRecord::Get().Of(m_FingerId); }
    void SetUsed(bool isUsed) { m_Claim.SetUsed(m_FingerId, isUsed); }

    int m_FingerId;
    InputState::FingerClaim m_Claim;
    double m_LastClickTime = 0;
    bool m_IsReseted = false;
};

}  // namespace Thalor::Framework::TouchInput
