#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Geometry.h"
#include "engine/input/PressRecord.h"
#include "engine/input/TouchBridge.h"

#include <bitset>
#include <vector>

namespace Thalor::Engine {

/// What stands behind the Input functions: turns the queue of events into one frame's state.
class InputState : public FacilityOf<InputState> {
public:
    using KeySet = std::bitset<KeyLimit>;

    void BeginFrame();

    const std::vector<Touch>& Touches() const { return m_Touches; }
    const Touch* FindTouch(int fingerId) const;
    const KeySet& Held() const { return m_Held; }
    const KeySet& WentDown() const { return m_WentDown; }
    const KeySet& WentUp() const { return m_WentUp; }
    Vector2 MousePosition() const { return m_MousePosition; }
    Vector2 MouseDelta() const { return m_MouseDelta; }
    float Wheel() const { return m_Wheel; }
    const std::vector<InputEvent>& Events() const { return m_Events; }
    bool IsMouseCaptured() const { return m_IsMouseCaptured; }
    bool IsCursorVisible() const { return m_IsCursorVisible; }
    /// As the window's focus events have told, in their turn among the others.
    bool HasFocus() const { return m_HasFocus; }

    /// For the next frame.
    void Enqueue(const InputEvent& event) { m_Queue.push_back(event); }
    /// What waits for the next frame, for a modal player that reads the window itself.
    const std::vector<InputEvent>& Queued() const { return m_Queue; }
    void Unqueue(bool (*isUnwanted)(const InputEvent&)) { std::erase_if(m_Queue, isUnwanted); }

    /// The mode that the game asks for. The window gives it to the system as it next looks for the system's events.
    void SetMouseMode(bool captured, bool visible)
    {
        m_IsMouseCaptured = captured;
        m_IsCursorVisible = visible;
    }

    /// Who has each press. Only the input state writes it, through the calls below.
    const PressRecord& Presses() const { return m_Presses; }
    /// Every key that went down and every touch that began in this frame, but for the keys kept and the real touches
    /// that begin inside the kept area: what a lesson's page spends.
    void SpendNewPresses(std::span<const Key> kept, std::optional<Rect> keptArea);
    /// A widget of the canvas took the finger as it began.
    void PutOnWidget(int fingerId);

    /// The right to lock and use fingers, which one owner has at a time: the scene's InputManager, whose touch states
    /// keep the rules of when they may. Taking it forgets what the owner before locked and used, and so does giving it
    /// up. A claim that has been given up or taken over since writes nothing.
    class FingerClaim {
    public:
        /// A claim on nothing.
        FingerClaim() = default;

        /// A locker of none unlocks the finger.
        void SetLocker(int fingerId, Handle locker) const;
        void SetUsed(int fingerId, bool isUsed) const;
        void GiveUp();

    private:
        friend class InputState;
        explicit FingerClaim(uint64_t number) : m_Number(number) {}
        /// Null once another claim has been taken, or this one given up.
        PressRecord* Record() const;

        uint64_t m_Number = 0;
    };
    FingerClaim ClaimFingers();

    TouchBridge& Bridge() { return m_Bridge; }

private:
    // What the bridge does with its fingers, and all that it reaches of what is private here.
    friend class TouchBridge::Fingers;

    void PutDownVirtualFinger(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    /// Cancels the finger that the free mouse holds down, if it does, as the mouse is captured. The left button stays
    /// with a control that has the finger, and is spent on it.
    void CancelMouseFinger();
    /// A finger's press, with the key that holds it down or that it holds down.
    void Spend(int fingerId);

    struct Tap {
        double Time = -Math::Infinity;
        Vector2 Position;
        int Count = 0;
    };

    Touch* FindTouchToChange(int fingerId);
    void ForgetLastFrame();
    /// Whether the event would undo something that began in this frame, before anyone has seen it.
    bool MustWait(const InputEvent& event);
    void Apply(InputEvent event);
    void ApplyKey(InputEvent event);
    void ApplyMouseMove(InputEvent event);
    void ApplyFinger(const InputEvent& event);
    void ReleaseEverything();
    void BeginTouch(int fingerId, Vector2 position);
    void Spend(Key key);

    void TieMouseAndFinger(const InputEvent& applied);
    /// Whether the left button's press is that of a real finger or of the free mouse's finger.
    bool IsMouseButtonAFingers() const;
    void SpendTiedPress(int fingerId);
    void SpendTiedPress(Key key);

    std::vector<InputEvent> m_Queue;
    std::vector<InputEvent> m_Events;
    std::vector<Touch> m_Touches;
    KeySet m_Held;
    KeySet m_WentDown;
    KeySet m_WentUp;
    Vector2 m_MousePosition;
    Vector2 m_MouseDelta;
    float m_Wheel = 0;
    bool m_IsMouseCaptured = false;
    bool m_IsCursorVisible = true;
    bool m_HasFocus = true;
    PressRecord m_Presses;
    uint64_t m_FingerClaimsMade = 0;
    uint64_t m_FingerClaim = 0;  ///< The number of the claim that may lock and use fingers; 0 for none.
    TouchBridge m_Bridge;
    Tap m_LastTap;
    bool m_IsMouseTheFinger = false;  ///< Finger 0 is down because the left button is.
};

}  // namespace Thalor::Engine
