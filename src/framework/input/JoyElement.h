#pragma once

#include "engine/canvas/RectTransform.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/input/TouchState.h"

namespace Thalor::Framework::TouchInput {

/// An on-screen control: an area of the screen that takes a finger from the InputManager. It draws nothing, and stands
/// still while the game is paused or a cut scene runs. Disabling it lets its finger go without an event. It takes only
/// a finger that came down once it was there, so that a press begun before, on whatever stood there, works nothing of
/// it.
class JoyElement : public DynamicBehaviour {
public:
    Ref<RectTransform> Transform;     ///< The element whose area it covers, if any.
    Rect Position{400, 400, 40, 40};  ///< Screen pixels from the bottom left. It follows Transform.
    float MinSize = 16;               ///< For the layout editor: the least pixels, without a Transform.
    float MinRelativeSize = 0.1f;     ///< And the least span of the anchors, with one.
    std::vector<Rect> Excludes;       ///< No finger is taken in these.

    /// Reads Position from Transform now.
    void UpdatePosition();

protected:
    JoyElement() = default;

    void Update() override;
    void OnDisable() override;

    static bool IsGameHeld();
    /// The first free finger on the control in this phase, or null.
    TouchState* FindFreeTouch(TouchPhase phase) const;
    /// Unlocks and forgets the finger.
    void DropTouch();

    Ref<TouchState> m_Touch;  ///< The finger that holds it.

private:
    /// The frame of its first Update, from which it was there to be pressed; a pause or a hidden moment since does not
    /// end that.
    std::optional<int64_t> m_ThereSince;
};

}  // namespace Thalor::Framework::TouchInput
