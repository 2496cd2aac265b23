#pragma once

#include "engine/canvas/UiComponent.h"

namespace Thalor::Engine {

/// One finger, or the mouse as finger 0, in screen pixels.
struct PointerEvent {
    int FingerId = 0;
    Vector2 Position;
    Vector2 Delta;  ///< Since the last frame.
};

/// Hears the pointer over its own rectangle and over those descendants that no nearer target claims.
class PointerTarget : public UiComponent {
public:
    /// False while it is disabled or a canvas group locks it. It then hears only the ends of what had begun.
    virtual bool IsInteractive() const;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every OnPointerDown, also when a scroll view takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger lifted over the target that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// It is the target pressed last, until something else is pressed.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    /// A drag goes to the nearest target, from the pressed one upwards, that takes it.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Up is positive. Returns false to pass the turn on to the target above.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace Thalor::Engine
