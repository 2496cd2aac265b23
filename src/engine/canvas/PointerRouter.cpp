/*
 * Keeps one record per finger that is down and turns each frame's input into calls on targets.
 * RouteFrame first ends presses whose finger has vanished, then routes touches, then the mouse,
 * which hovers and scrolls but presses nothing here. A touch passes through Begin, Move and End;
 * the record made in Begin fixes who is pressed and who may drag. Hover and selection are each a
 * single target shared by all fingers.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace Thalor::Engine {

namespace {

/// Canvas units that a finger may wander on a button before a scroll view takes it over.
constexpr float DragThreshold = 12;

bool HasEvent(InputEvent::Kind kind)
{
    return std::ranges::count(Input::Events(), kind, &InputEvent::Type) > 0;
}

/// The nearest enabled target, from `object` upwards, that `accepts`.
template <class Accepts>
PointerTarget* FindTarget(const SceneObject* object, Accepts&& accepts)
{
    // The walk goes on past targets that `accepts` turns down. The wheel relies on this: there
    // `accepts` itself delivers the notches, and true ends the walk.
    for (; object; object = object->Parent())
        if (PointerTarget* target = GetEnabled<PointerTarget>(*object); target && accepts(*target))
            return target;
    return nullptr;
}

/// A locked target still keeps the pointer from those above it.
PointerTarget* InteractiveTargetOf(const SceneObject* element)
{
    // Accepting anything stops at the nearest enabled target; testing IsInteractive inside the
    // walk would let a locked button pass the press to its parent.
    PointerTarget* target = FindTarget(element, [](PointerTarget&) { return true; });
    return target && target->IsInteractive() ? target : nullptr;
}

}  // namespace

void PointerRouter::RouteFrame()
{
    const std::span touches = Input::Touches();
    // Backwards, because End erases the record at this index.
    for (size_t i = m_Presses.size(); i-- > 0;) {
        const int fingerId = m_Presses[i].Pointer.FingerId;
        if (std::ranges::find(touches, fingerId, &Touch::FingerId) == touches.end())
            End(fingerId, false);
    }
    for (const Touch& touch : touches)
        if (!touch.IsVirtual)
            RouteTouch(touch);
    RouteMouse();
}

void PointerRouter::RouteMouse()
{
    // A finger moves the mouse too, so its events count for more.
    if (HasEvent(InputEvent::Kind::FingerDown) || HasEvent(InputEvent::Kind::FingerMove) ||
        HasEvent(InputEvent::Kind::FingerUp))
        m_IsMouseInUse = false;
    else if (HasEvent(InputEvent::Kind::MouseMove) || HasEvent(InputEvent::Kind::Wheel))
        m_IsMouseInUse = true;
    // When the mouse is captured or fingers are in use, element is null, so the hovered target
    // gets its exit and the wheel reaches nobody.
    const bool isPointing = m_IsMouseInUse && !Input::IsMouseCaptured();
    const SceneObject* element = isPointing ? Canvas::ElementAt(Input::MousePosition()) : nullptr;

    if (PointerTarget* target = InteractiveTargetOf(element); m_Hovered != target) {
        if (const Ref left = std::exchange(m_Hovered, target))
            left->OnPointerExit();
        if (target)
            target->OnPointerEnter();
    }
    if (const float notches = Input::Wheel(); notches != 0)
        FindTarget(element, [&](PointerTarget& target) { return target.IsInteractive() && target.OnWheel(notches); });
}

void PointerRouter::RouteTouch(const Touch& touch)
{
    const PointerEvent pointer{touch.FingerId, touch.Position, touch.Delta};
    if (touch.Phase == TouchPhase::Began) {
        // A finger id that begins again while its old press is still recorded closes that one
        // first, so PressOf finds one record per finger.
        End(touch.FingerId, false);
        Begin(pointer);
    } else if (PressRecord::Get().Of(touch.FingerId).IsSpent) {
        // What it pressed is let go without a click: the finger went to something else.
        End(touch.FingerId, false);
    } else if (Press* press = PressOf(touch.FingerId)) {
        press->Pointer = pointer;
        // Runs in the lifting frame too, so the last movement reaches the drag before OnEndDrag.
        Move(*press);
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled)
            End(touch.FingerId, touch.Phase == TouchPhase::Ended);
    }
}

void PointerRouter::Begin(const PointerEvent& pointer)
{
    const SceneObject* element = Canvas::ElementAt(pointer.Position);
    PointerTarget* target = InteractiveTargetOf(element);
    // A second finger on a target already held leaves no record, so its later moves and its
    // lifting do nothing.
    if (target && std::ranges::any_of(m_Presses, [&](const Press& other) { return other.Pressed == target; }))
        return;

    const auto takesDrags = [](PointerTarget& above) { return above.IsInteractive() && above.TakesDrags(); };
    // The search starts at the element and skips locked targets, so a finger on a locked button
    // can still drag the scroll view round it. Fingers that press nothing are recorded for the
    // same reason.
    m_Presses.push_back({pointer, pointer.Position, target, FindTarget(element, takesDrags)});
    Select(target);
    if (!target)
        return;
    // A control beneath the widget, which hears fingers and not the canvas, must not take it too.
    InputState::Get().PutOnWidget(pointer.FingerId);
    target->OnPointerDown(pointer);
}

void PointerRouter::Move(Press& press)
{
    if (!press.DragTarget || !press.DragTarget->IsInteractive())
        return;
    if (!press.IsDragging) {
        const bool takesOver = press.DragTarget != press.Pressed;
        // At a scale factor of 2 a scroll view takes over beyond 24 pixels. A target that drags
        // itself starts at the first movement.
        if (glm::distance(press.Start, press.Pointer.Position) <=
            (takesOver ? DragThreshold * Canvas::ScaleFactor() : 0))
            return;
        // Clearing Pressed here means that End sends neither a second OnPointerUp nor a click.
        if (takesOver && press.Pressed)
            std::exchange(press.Pressed, nullptr)->OnPointerUp(press.Pointer);
        press.IsDragging = true;
        press.DragTarget->OnBeginDrag(press.Pointer);
    }
    press.DragTarget->OnDrag(press.Pointer);
}

void PointerRouter::End(int fingerId, bool mayClick)
{
    const Press* found = PressOf(fingerId);
    if (!found)
        return;
    // Copied and erased before the callbacks, which therefore find the press already gone.
    const Press press = *found;
    m_Presses.erase(m_Presses.begin() + (found - m_Presses.data()));

    if (press.IsDragging && press.DragTarget)
        press.DragTarget->OnEndDrag(press.Pointer);
    if (!press.Pressed)
        return;
    press.Pressed->OnPointerUp(press.Pointer);
    // Looked up after OnPointerUp, so a target that this call locked gets no click. Neither does
    // one the finger has slid off.
    if (mayClick && press.Pressed == InteractiveTargetOf(Canvas::ElementAt(press.Pointer.Position)))
        press.Pressed->OnPointerClick(press.Pointer);
}

void PointerRouter::Select(PointerTarget* target)
{
    if (m_Selected == target)
        return;
    if (const Ref previous = std::exchange(m_Selected, target))
        previous->OnDeselect();
    if (target)
        target->OnSelect();
}

PointerRouter::Press* PointerRouter::PressOf(int fingerId)
{
    // The result points into the vector and goes stale once Begin adds or End removes a press.
    const auto found =
        std::ranges::find(m_Presses, fingerId, [](const Press& press) { return press.Pointer.FingerId; });
    return found != m_Presses.end() ? &*found : nullptr;
}

}  // namespace Thalor::Engine
