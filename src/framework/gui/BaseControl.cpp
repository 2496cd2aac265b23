/*
 * Implements what controls share: layout requests, the drawing sequence and mouse events. Changes
 * of position and visibility raise their own event first and then the layout change that a panel's
 * collection listens for. In the GUI pass OnGuiPass sets Render between BeginRender and EndRender,
 * and inside a scroll view it also handles the current event there. HandleEvent tracks the mouse
 * before it looks at the context menu.
 */
#include "framework/gui/BaseControl.h"

#include "engine/imgui/Gui.h"
#include "framework/gui/Frame.h"

namespace Thalor::Framework::GUI {

namespace {

constexpr float LeastScaleFactor = 0.01f;

}  // namespace

Frame* BaseControl::OwnerFrame() const
{
    return FindInParents<Frame>();
}

void BaseControl::BringToFront()
{
    if (auto* panel = dynamic_cast<Panel*>(Parent()))
        panel->Controls.BringToFront(*this);
}

void BaseControl::BringToBack()
{
    if (auto* panel = dynamic_cast<Panel*>(Parent()))
        panel->Controls.BringToBack(*this);
}

void BaseControl::SetPosition(const Rect& position)
{
    if (std::exchange(m_Position, position) != position)
        OnPositionChanged();
}

float BaseControl::LayoutLength(Orientation axis) const
{
    return axis == Orientation::Horizontal ? LayoutWidth() : LayoutHeight();
}

float BaseControl::LengthWithMargin(Orientation axis) const
{
    return LayoutLength(axis) + Margin().Before(axis) + Margin().After(axis);
}

AxisAlignment BaseControl::Alignment(Orientation axis) const
{
    return axis == Orientation::Horizontal ? AxisAlignment(m_HorizontalAlignment) : AxisAlignment(m_VerticalAlignment);
}

void BaseControl::SetCell(Orientation axis, int cell, int span)
{
    const bool isColumn = axis == Orientation::Horizontal;
    // Each of the two may announce a layout change, so one call can raise it twice.
    SetCellValue(isColumn ? m_Column : m_Row, cell, 0);
    SetCellValue(isColumn ? m_ColumnSpan : m_RowSpan, span, 1);
}

void BaseControl::SetCellValue(int& member, int value, int least)
{
    // A cell is at least 0 and a span at least 1, so a span of 0 is stored as 1.
    if (std::exchange(member, std::max(value, least)) != value)
        OnLayoutChanged();
}

void BaseControl::SetVisibility(Visibility visibility)
{
    if (std::exchange(m_Visibility, visibility) != visibility)
        OnVisibilityChanged();
}

void BaseControl::SetScaleFactor(float factor)
{
    // Zero and negative factors become 0.01, so the factor stays positive. No event is raised.
    m_ScaleFactor = std::max(factor, LeastScaleFactor);
}

void BaseControl::SetRenderArea(const Rect& area)
{
    if (std::exchange(m_RenderArea, area) != area)
        OnRenderAreaChanged();
}

void BaseControl::OnPositionChanged()
{
    PositionChanged.Raise(*this);
    OnLayoutChanged();
}

void BaseControl::OnVisibilityChanged()
{
    VisibilityChanged.Raise(*this);
    OnLayoutChanged();
}

void BaseControl::OnGuiPass()
{
    // A hidden or collapsed control skips the whole pass, so its styles load only once it is first
    // visible.
    if (!IsVisible())
        return;
    BeginRender();
    if (IsInScrollView) {
        // Opens DefersEvents for this one call. Events offered from outside the pass are still
        // turned away.
        m_IsHandlingEventInternal = true;
        HandleEvent(Gui::CurrentEvent());
        m_IsHandlingEventInternal = false;
    }
    Render();
    EndRender();
}

void BaseControl::BeginRender()
{
    if (!std::exchange(m_AreStylesLoaded, true))
        LoadStyles();

    // Only the topmost disabled control switches the GUI off, so only it switches it on again.
    m_IsEnableApplied = !m_Parent || (m_Parent->IsEnabled() && !m_IsEnabled);
    // A control without a parent applies its state even when it is enabled.
    if (m_IsEnableApplied)
        ApplyGUIEnable(m_IsEnabled);
}

void BaseControl::EndRender()
{
    // Goes by what BeginRender decided, not by the present state, so a handler that enables or
    // disables the control during Render can't unbalance the two.
    if (std::exchange(m_IsEnableApplied, false))
        RestoreGUIEnable();
}

void BaseControl::ApplyGUIEnable(bool enable)
{
    Gui::SetEnabled(enable);
}

void BaseControl::RestoreGUIEnable()
{
    // A state is applied only at the root or under an enabled parent, where the GUI is taken to
    // have been on.
    Gui::SetEnabled(true);
}

void BaseControl::HandleEvent(GuiEvent& event)
{
    if (DefersEvents() || !IsEnabled())
        return;
    if (WantsMouseEvents && event.IsMouse())
        TrackMouse(event);

    // The local share keeps the menu alive through Show, even if ContextMenu is replaced
    // meanwhile.
    if (const std::shared_ptr menu = ContextMenu;
        menu && event.Type() == GuiEventType::ContextClick && Contains(event.MousePosition)) {
        menu->Show(*this, event.MousePosition);
        event.Use();
    }
}

void BaseControl::TrackMouse(GuiEvent& event)
{
    const bool isOver = Contains(event.MousePosition);
    // The new state is stored before the handlers run, and each crossing of the edge raises one
    // event. A crossing is noticed only when a mouse event arrives.
    if (std::exchange(m_IsMouseOver, isOver) != isOver) {
        MouseEventArgs args(event);
        isOver ? MouseEnterEvent(args) : MouseLeaveEvent(args);
    }
    if (isOver)
        DeliverMouseEvent(event);
}

void BaseControl::DeliverMouseEvent(GuiEvent& event)
{
    // Both are built for every event type, but a handler sees at most one of them, so only that
    // one can be marked as handled.
    MouseClickEventArgs click(event, ConvertButton(event.Button));
    MouseMoveEventArgs move(event, click.Button);
    switch (event.Type()) {
    case GuiEventType::MouseDown: MouseDownEvent(click); break;
    case GuiEventType::MouseUp: MouseUpEvent(click); break;
    case GuiEventType::MouseMove: MouseMoveEvent(move); break;
    case GuiEventType::MouseDrag: MouseDragEvent(move); break;
    case GuiEventType::ScrollWheel: OnScrollWheel(move); break;
    default: break;
    }
    if (click.Handled || move.Handled)
        event.Use();
}

MouseButton BaseControl::ConvertButton(int button) const
{
    // Shifts the number up by one: button 0 becomes value 1, anything negative becomes 0, and
    // numbers too high for the enumeration become Other.
    return MouseButton(Math::Clamp(button, -1, int(MouseButton::Other) - 1) + 1);
}

}  // namespace Thalor::Framework::GUI
