#pragma once

#include "engine/input/Input.h"

#include <optional>
#include <vector>

namespace Thalor::Engine {

class InputState;

/// Presents mouse and keys as fingers, so that controls made for a touch screen work on a desktop as they are.
///
/// While it is engaged the mouse is captured and is a finger that stays down and may leave the screen, and each bound
/// key is a finger held at one place, for as long as the key is held while the bridge is engaged: also one that went
/// down before. Engaged for its keys alone, it leaves the mouse free. It stands aside while the window has no focus,
/// and from the touch of a real finger until the mouse or a bound key is next used.
class TouchBridge {
public:
    /// Real fingers have lower ids. The keys follow, in the order of their bindings.
    static constexpr int AimFinger = 10;
    /// One more than the highest finger id.
    static constexpr int FingerLimit = 32;

    struct Binding {
        Key Code = Key::None;
        std::optional<Vector2> Position;  ///< None while there is nothing for the key to press.
    };

    static TouchBridge& Get();

    /// May be repeated, to move the places. Throws std::length_error for more bindings than there are finger ids.
    void Engage(Vector2 aimStart, std::span<const Binding> bindings);
    /// The same, but the mouse stays free and is no finger of the bridge's.
    void EngageKeys(std::span<const Binding> bindings);
    /// Frees the mouse at once; the fingers lift in the next frame.
    void Disengage();
    /// Lifts the mouse's finger and puts it down again, for a listener that notices only fingers that begin.
    void RestartAim() { m_MustRestartAim = true; }

    /// All that the bridge may do to the input state's fingers. Only the input state makes one, as it hands the bridge
    /// its events, so the calls that take one are the input state's alone.
    class Fingers {
    public:
        const InputState& State() const { return m_Input; }
        void PutDown(int fingerId, Vector2 position) const;
        void Move(int fingerId, Vector2 position) const;
        void End(int fingerId) const;
        /// The free mouse's finger, if it holds one down, as the bridge captures the mouse.
        void CancelMouseFinger() const;
        void Spend(int fingerId) const;

    private:
        friend class InputState;
        explicit Fingers(InputState& input) : m_Input(input) {}

        InputState& m_Input;
    };

    /// Notes which device the player is using. True when the event must wait a frame, for the fingers to lift.
    bool Hear(const InputEvent& event, const Fingers& fingers);
    /// Once a frame, after its events.
    void Advance(const Fingers& fingers);
    /// Spends the fingers that the key holds down.
    void SpendFingersOf(Key key, const Fingers& fingers) const;

private:
    struct KeyFinger {
        Binding Bound;
        bool IsDue = false;  ///< Its key has gone down, and the finger has not yet.
    };

    void AdvanceAim(const Fingers& fingers);
    void AdvanceKey(const Fingers& fingers, KeyFinger& key, int fingerId, bool isAiming) const;
    void Bind(std::span<const Binding> bindings);
    void UpdateCapture();
    bool AreKeysLive() const;

    std::vector<KeyFinger> m_Keys;
    Vector2 m_AimStart;
    bool m_IsEngaged = false;
    bool m_TakesMouse = false;
    bool m_IsCapturing = false;
    bool m_IsTouchScreenInUse = false;
    bool m_MustRestartAim = false;
};

}  // namespace Thalor::Engine
