#pragma once

#include "engine/canvas/PointerTarget.h"

namespace Thalor::Engine {

struct Touch;

/// Turns the frame's touches, mouse and wheel into calls on the pointer targets under them.
class PointerRouter {
public:
    void RouteFrame();

private:
    /// A finger that is down.
    struct Press {
        PointerEvent Pointer;
        Vector2 Start;
        Ref<PointerTarget> Pressed;
        Ref<PointerTarget> DragTarget;
        bool IsDragging = false;
    };

    void RouteMouse();
    void RouteTouch(const Touch& touch);
    void Begin(const PointerEvent& pointer);
    void Move(Press& press);
    void End(int fingerId, bool mayClick);
    void Select(PointerTarget* target);
    Press* PressOf(int fingerId);

    std::vector<Press> m_Presses;
    Ref<PointerTarget> m_Hovered;
    Ref<PointerTarget> m_Selected;
    bool m_IsMouseInUse = false;  ///< A finger leaves no hover behind.
};

}  // namespace Thalor::Engine
