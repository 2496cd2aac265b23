/*
 * Runs the layout editor for on-screen controls. Enabling it registers three detectors on first
 * use, switches the controls off and selects the first one; disabling it switches them back on. A
 * tap changes the selection, while drags and pinches act on whatever is selected. A control with a
 * Transform is changed through it and then reread into Position; any other has Position written
 * directly.
 */
#include "framework/input/JoyElementResizer.h"

#include "engine/canvas/Canvas.h"
#include "engine/imgui/Gui.h"
#include "engine/platform/Screen.h"
#include "framework/input/InputManager.h"

namespace Thalor::Framework::TouchInput {

namespace {

constexpr float MinimumDrag = 2;

/// About its centre.
Rect Scaled(const Rect& area, float scale, float minSize)
{
    // The minimum holds for each side on its own, so a long shape may change proportion: 80x40 at
    // a scale of 0.25 with a minimum of 16 becomes 20x16.
    const Vector2 half = glm::max(area.Size() * scale, minSize) / 2.0f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

}  // namespace

void JoyElementResizer::OnEnable()
{
    DynamicBehaviour::OnEnable();
    InputManager::WarnIfMissing("JoyElementResizer");
    // The flag is set only when a manager exists, so enabling without one leaves registration to a
    // later enable, and the handlers are added no more than once.
    if (InputManager::Instance() && !std::exchange(m_AreDetectorsRegistered, true))
        RegisterDetectors();
    SetEditing(true);
}

void JoyElementResizer::OnDisable()
{
    SetEditing(false);
}

void JoyElementResizer::OnDestroy()
{
    // The detectors are members and die with this object, so they have to leave the manager first.
    InputManager::Remove(m_ScaleDetector);
    InputManager::Remove(m_DragDetector);
    InputManager::Remove(m_TapDetector);
    DynamicBehaviour::OnDestroy();
}

void JoyElementResizer::OnGui()
{
    if (!m_SelectedElement)
        return;
    const Rect frame = Screen::FlipY(m_SelectedElement->Position);
    Gui::Box(frame, {}, BorderStyle ? &*BorderStyle : nullptr);
}

void JoyElementResizer::RegisterDetectors()
{
    m_ScaleDetector.LockTouches = true;
    m_ScaleDetector.Priority = uint32_t(Elements.size()) + 1;
    m_ScaleDetector.ScaleStart.Add(this, &JoyElementResizer::ScaleDetector_ScaleStart);
    m_ScaleDetector.Scale.Add(this, &JoyElementResizer::ScaleDetector_Scale);
    InputManager::Add(m_ScaleDetector);

    m_DragDetector.LockTouches = true;
    m_DragDetector.MinimumDrag = MinimumDrag;
    m_DragDetector.Drag.Add(this, &JoyElementResizer::DragDetector_Drag);
    InputManager::Add(m_DragDetector);

    m_TapDetector.Tap.Add(this, &JoyElementResizer::TapDetector_Tap);
    InputManager::Add(m_TapDetector);
}

void JoyElementResizer::SetEditing(bool editing)
{
    m_ScaleDetector.SetEnabled(editing);
    m_TapDetector.SetEnabled(editing);
    for (const auto& element : Elements) {
        if (element) {
            element->SetEnabled(!editing);
            // Reread here so that taps are tested against where the control stands now.
            element->UpdatePosition();
        }
    }
    // Leaving the editor selects nothing, which also switches the drag detector off.
    Select(editing && !Elements.empty() ? Elements.front() : nullptr);
}

void JoyElementResizer::Select(const Ref<JoyElement>& element)
{
    m_SelectedElement = element;
    m_DragDetector.SetEnabled(bool(element));
}

void JoyElementResizer::TapDetector_Tap(GestureDetector&, const TapGestureEventArgs& tap)
{
    const Vector2 point = tap.Positions.front();
    // A tap that hits no control keeps the current selection.
    for (const auto& element : Elements)
        if (element && element->Position.Contains(point) && !AnyContains(element->Excludes, point))
            return Select(element);
}

void JoyElementResizer::DragDetector_Drag(GestureDetector&, const DragGestureEventArgs& drag)
{
    if (!m_SelectedElement)
        return;
    JoyElement& element = *m_SelectedElement;
    if (element.Transform) {
        // Screen pixels become canvas units: at a scale factor of 2, a drag of 10 pixels moves the
        // anchored position by 5.
        const Vector2 way = drag.DeltaTranslation / Canvas::ScaleFactor();
        element.Transform->SetAnchoredPosition(element.Transform->AnchoredPosition() + way);
        element.UpdatePosition();
    } else {
        element.Position.X += drag.DeltaTranslation.x;
        element.Position.Y += drag.DeltaTranslation.y;
    }
}

void JoyElementResizer::ScaleDetector_ScaleStart()
{
    if (!m_SelectedElement)
        return;
    // TotalScale is measured from the start of the pinch, so each step scales this snapshot and
    // not the current size: 40 pixels at 1.5 and then at 2 give 60 and 80, not 120.
    m_StartScalePosition = m_SelectedElement->Position;
    m_StartScaleTransform.CopyFrom(m_SelectedElement->Transform.Get());
}

void JoyElementResizer::ScaleDetector_Scale(GestureDetector&, const ScaleGestureEventArgs& pinch)
{
    if (!m_SelectedElement)
        return;
    JoyElement& element = *m_SelectedElement;
    if (!element.Transform) {
        element.Position = Scaled(m_StartScalePosition, pinch.TotalScale, element.MinSize);
        return;
    }

    UI::TransformData layout = m_StartScaleTransform;
    const Rect anchors =
        Scaled(Rect::FromCorners(layout.AnchorMin, layout.AnchorMax), pinch.TotalScale, element.MinRelativeSize);
    layout.AnchorMin = anchors.Min();
    layout.AnchorMax = anchors.Max();
    layout.ApplyTo(*element.Transform);
    element.UpdatePosition();
}

}  // namespace Thalor::Framework::TouchInput
