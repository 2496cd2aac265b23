#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Geometry.h"
#include "engine/platform/TouchBridge.h"

#include <bitset>
#include <vector>

namespace Thalor::Engine {

/// What stands behind the Input functions: turns the queue of events into one frame's state.
class InputState : public FacilityOf<InputState> {
public:
    using KeySet = std::bitset<KeyLimit>;

    std::vector<InputEvent> Queue;
    std::vector<InputEvent> Events;
    std::vector<Touch> Touches;
    KeySet Held;
    KeySet WentDown;
    KeySet WentUp;
    KeySet Spent;  ///< Held keys that no control takes, until they go up.
    Vector2 MousePosition;
    Vector2 MouseDelta;
    float Wheel = 0;
    bool IsMouseCaptured = false;
    bool IsCursorVisible = true;
    TouchBridge Bridge;

    void BeginFrame();
    void SpendTouch(int fingerId);
    void SpendKey(Key key);
    void SpendNewPresses(std::span<const Key> kept, std::optional<Rect> keptArea);
    Touch* FindTouch(int fingerId);

private:
    friend class TouchBridge;

    struct Tap {
        double Time = -Math::Infinity;
        Vector2 Position;
        int Count = 0;
    };

    void ForgetLastFrame();
    /// Whether the event would undo something that began in this frame, before anyone has seen it.
    bool MustWait(const InputEvent& event);
    void Apply(InputEvent event);
    void ApplyKey(InputEvent event);
    void ApplyMouseMove(InputEvent event);
    void ApplyFinger(const InputEvent& event);
    void ReleaseEverything();

    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelMouseFinger();

    Tap m_LastTap;
    bool m_IsMouseTheFinger = false;  ///< Finger 0 is down because the left button is.
};

}  // namespace Thalor::Engine
