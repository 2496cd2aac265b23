#include "framework/gui/panels/Panel.h"

#include "framework/gui/Frame.h"
#include "framework/gui/IFocusable.h"

namespace Thalor::Framework::GUI {

namespace {

constexpr int LowestIndex = std::numeric_limits<int>::min();
constexpr int HighestIndex = std::numeric_limits<int>::max();

Panel* AsPanel(BaseControl& control)
{
    return control.GetControlType() == ControlType::Panel ? static_cast<Panel*>(&control) : nullptr;
}

Extent PlaceInCell(const BaseControl& control, Extent cell, Orientation axis)
{
    const float length = std::min(control.LayoutLength(axis), cell.Length);
    const float before = control.Margin().Before(axis);
    const float after = control.Margin().After(axis);
    switch (control.Alignment(axis)) {
    case AxisAlignment::Start: return {std::min(cell.Start + before, cell.End() - length), length};
    case AxisAlignment::Center: return cell.Centered(length);
    case AxisAlignment::End: return {std::max(cell.Start, cell.End() - length - after), length};
    case AxisAlignment::Stretch: break;
    }
    return {cell.Start + before, cell.Length - before - after};
}

template <class Visit>
void ForEachTabStop(const Panel& panel, const Visit& visit)
{
    for (BaseControl& child : panel.Controls) {
        if (!child.IsEnabled())
            continue;
        if (child.IsFocusable())
            visit(dynamic_cast<IFocusable&>(child));
        else if (const Panel* inner = AsPanel(child))
            ForEachTabStop(*inner, visit);
    }
}

/// The tab stop that comes soonest after `from` and before `to`, where `precedes` says which way the order runs.
template <class Order>
IFocusable* NearestTabStop(const Panel& panel, std::optional<int> from, int to, Order precedes)
{
    IFocusable* nearest = nullptr;
    ForEachTabStop(panel, [&](IFocusable& stop) {
        if ((!from || precedes(*from, stop.TabIndex)) && precedes(stop.TabIndex, nearest ? nearest->TabIndex : to))
            nearest = &stop;
    });
    return nearest;
}

}  // namespace

Panel::Panel()
{
    Controls.LayoutChange.Add(this, &Panel::OnLayoutChanged);
}

void Panel::StorePadding(const Thickness& padding)
{
    m_Padding = padding;
    Invalidate();
}

void Panel::OnRenderAreaChanged()
{
    Invalidate();
    BaseControl::OnRenderAreaChanged();
}

void Panel::OnLayoutChanged()
{
    Invalidate();
    BaseControl::OnLayoutChanged();
}

void Panel::UpdateLayoutRecursive()
{
    const bool wasInvalid = m_IsInvalid;
    if (wasInvalid)
        UpdateLayout();
    // Cleared ahead of the children, so that one that sizes itself is given its new room in the next pass.
    m_IsInvalid = false;

    for (BaseControl& child : Controls)
        if (Panel* panel = AsPanel(child))
            panel->UpdateLayoutRecursive();
    if (!wasInvalid)
        return;

    CalcDesiredSize();
    if (AutoWidth)
        SetWidth(m_DesiredSize.Width);
    if (AutoHeight)
        SetHeight(m_DesiredSize.Height);
}

void Panel::CalcDesiredSize()
{
    Vector2 min = RenderArea().Min();
    Vector2 max = min;
    for (const BaseControl& child : Controls) {
        min = glm::min(min, child.RenderArea().Min());
        max = glm::max(max, child.RenderArea().Max());
    }
    m_DesiredSize = Rect::FromCorners(min, max);
}

void Panel::SetControlRenderArea(BaseControl& control, const Rect& cell)
{
    using enum Orientation;
    control.SetRenderArea(MakeRect(Horizontal, PlaceInCell(control, Along(cell, Horizontal), Horizontal),
                                   PlaceInCell(control, Along(cell, Vertical), Vertical)));
}

void Panel::Render()
{
    for (BaseControl& child : Controls)
        child.OnGuiPass();
}

void Panel::HandleEvent(GuiEvent& event)
{
    if (DefersEvents() || event.IsUsed)
        return;
    RouteToChildren(event);
    BaseControl::HandleEvent(event);
}

/// From the topmost down. A handler may add and remove children meanwhile.
void Panel::RouteToChildren(GuiEvent& event)
{
    const Ref<Frame> frame = OwnerFrame();
    for (int index = Controls.Count() - 1; index >= 0 && !event.IsUsed; --index) {
        const std::shared_ptr<BaseControl> child = Controls[index];
        const int count = Controls.Count();
        if (child->IsVisible() && !(frame && frame->IsPrecedenceEvent(*child)))
            child->HandleEvent(event);
        if (Controls.Count() != count)
            index = Controls.Contains(child.get()) ? Controls.IndexOf(child.get()) : std::min(index, Controls.Count());
    }
}

bool Panel::HandleCommand(const UICommand& command)
{
    for (BaseControl& child : Controls)
        if (child.RenderArea().Contains(command.MousePosition) && child.HandleCommand(command))
            return true;
    return false;
}

bool Panel::IsInHierarchy(const BaseControl& control) const
{
    for (const BaseControl& child : Controls)
        if (child.IsInHierarchy(control))
            return true;
    return &control == this;
}

BaseControl* Panel::GetControlAtPoint(Vector2 point)
{
    if (!Contains(point))
        return nullptr;
    for (BaseControl& child : Controls)
        if (BaseControl* found = child.GetControlAtPoint(point))
            return found;
    return this;
}

BaseControl* Panel::FindControlByName(std::string_view name) const
{
    for (BaseControl& child : Controls) {
        if (const Panel* panel = AsPanel(child)) {
            if (BaseControl* found = panel->FindControlByName(name))
                return found;
        } else if (!name.empty() && child.Name == name) {
            return &child;
        }
    }
    return nullptr;
}

IFocusable* Panel::FindControlByTabIndex(int index) const
{
    IFocusable* found = nullptr;
    ForEachTabStop(*this, [&](IFocusable& stop) {
        if (!found && stop.TabIndex == index)
            found = &stop;
    });
    return found;
}

IFocusable* Panel::FindControlByMaxTabIndex() const
{
    return NearestTabStop(*this, std::nullopt, LowestIndex, std::greater());
}

IFocusable* Panel::FindControlByMaxTabIndexBefore(int before) const
{
    return NearestTabStop(*this, before, LowestIndex, std::greater());
}

IFocusable* Panel::FindControlByMinTabIndex() const
{
    return NearestTabStop(*this, std::nullopt, HighestIndex, std::less());
}

IFocusable* Panel::FindControlByMinTabIndexAfter(int after) const
{
    return NearestTabStop(*this, after, HighestIndex, std::less());
}

}  // namespace Thalor::Framework::GUI
