#include "framework/gui/panels/Layouts.h"

namespace Thalor::Framework::GUI {

namespace {

using enum Orientation;

/// Cuts the child's strip off `remaining`, and returns it.
Rect CutStrip(Rect& remaining, const BaseControl& child, float scale)
{
    const Dock dock = child.GetDock();
    const Orientation axis = dock == Dock::Left || dock == Dock::Right ? Horizontal : Vertical;
    const Extent room = Along(remaining, axis);
    const Extent across = Along(remaining, Across(axis));
    const float length = std::min(child.LengthWithMargin(axis) * scale, room.Length);
    const bool isAtStart = dock == Dock::Left || dock == Dock::Top;

    remaining = MakeRect(axis, {isAtStart ? room.Start + length : room.Start, room.Length - length}, across);
    return MakeRect(axis, {isAtStart ? room.Start : room.End() - length, length}, across);
}

/// Centred as far as the margins allow.
float CenteredStart(Extent room, float length, float before, float after)
{
    const float start = std::max(room.Start, room.Centered(length).Start);
    if (start < room.Start + before)
        return std::min(room.Start + before, room.End() - length);
    if (start + length > room.End() - after)
        return std::max(room.End() - length - after, room.Start + before);
    return start;
}

Extent UniformCells(const BaseControl& child, const Rect& area, Orientation axis, int count)
{
    const Extent room = Along(area, axis);
    const int first = std::min(child.Cell(axis), count - 1);
    const int span = std::min(child.CellSpan(axis), count - first);
    const float cell = room.Length / float(count);
    return {room.Start + float(first) * cell, float(span) * cell};
}

}  // namespace

void CanvasPanel::UpdateLayout()
{
    const Rect area = RenderAreaShrinksByPadding();
    const float scale = ScaleFactor();
    for (BaseControl& child : Controls) {
        child.SetScaleFactor(scale);
        child.SetRenderArea({area.X + (child.X() + child.Margin().Left) * scale,
                             area.Y + (child.Y() + child.Margin().Top) * scale, child.LayoutWidth() * scale,
                             child.LayoutHeight() * scale});
    }
}

void DockPanel::UpdateLayout()
{
    Rect remaining = RenderAreaShrinksByPadding();
    for (BaseControl& child : Controls) {
        child.SetScaleFactor(ScaleFactor());
        if (remaining.Width == 0 || remaining.Height == 0) {
            child.SetRenderArea(remaining);
            continue;
        }
        const bool fills = LastChildFill && &child == Controls[Controls.Count() - 1].get();
        child.SetRenderArea(child.Margin().Shrink(fills ? remaining : CutStrip(remaining, child, ScaleFactor())));
    }
}

float StackPanel::LayoutWidth() const
{
    const bool grows = m_Orientation == Horizontal && !IsCollapsed();
    return grows ? std::max(Width(), ContentLength()) : Panel::LayoutWidth();
}

float StackPanel::LayoutHeight() const
{
    const bool grows = m_Orientation == Vertical && !IsCollapsed();
    return grows ? std::max(Height(), Padding().Vertical() + ContentLength()) : Panel::LayoutHeight();
}

float StackPanel::ContentLength() const
{
    float length = 0;
    for (const BaseControl& child : Controls)
        length += child.LengthWithMargin(m_Orientation);
    return length;
}

void StackPanel::UpdateLayout()
{
    const Rect area = RenderAreaShrinksByPadding();
    const float scale = ScaleFactor();
    float next = Along(area, m_Orientation).Start;
    for (BaseControl& child : Controls) {
        child.SetScaleFactor(scale);
        const Extent along{next + child.Margin().Before(m_Orientation) * scale,
                           child.LayoutLength(m_Orientation) * scale};
        next = along.End() + child.Margin().After(m_Orientation) * scale;
        child.SetRenderArea(MakeRect(m_Orientation, along, PlaceAcross(child, Along(area, Across(m_Orientation)))));
    }
}

Extent StackPanel::PlaceAcross(const BaseControl& child, Extent room) const
{
    const GUI::Orientation axis = Across(m_Orientation);
    const bool isRow = m_Orientation == Horizontal;
    const float before = child.Margin().Before(axis);
    const float after = child.Margin().After(axis);
    const AxisAlignment alignment = child.Alignment(axis);

    Extent place{0, child.LayoutLength(axis) * ScaleFactor()};
    switch (alignment) {
    case AxisAlignment::Start: place.Start = room.Start + before * (isRow ? ScaleFactor() : 1); break;
    case AxisAlignment::Center: place.Start = CenteredStart(room, place.Length, before, after); break;
    case AxisAlignment::End: place.Start = room.End() - place.Length - after; break;
    case AxisAlignment::Stretch: place = {room.Start + before, room.Length - before - after}; break;
    }
    if (isRow || alignment == AxisAlignment::Stretch)
        place.Start = std::min(place.Start, room.End() - place.Length);
    return place;
}

void UniformGrid::UpdateLayout()
{
    const Rect area = RenderAreaShrinksByPadding();
    for (BaseControl& child : Controls) {
        child.SetScaleFactor(ScaleFactor());
        Rect cell;
        if (Columns > 0 && Rows > 0)
            cell = MakeRect(Horizontal, UniformCells(child, area, Horizontal, Columns),
                            UniformCells(child, area, Vertical, Rows));
        SetControlRenderArea(child, cell);
    }
}

void WrapPanel::UpdateLayout()
{
    const GUI::Orientation along = Orientation;
    const GUI::Orientation across = Across(along);
    const Extent room = Along(RenderAreaShrinksByPadding(), along);
    float next = room.Start;
    float line = Along(RenderAreaShrinksByPadding(), across).Start;
    float nextLine = line;
    for (BaseControl& child : Controls) {
        if (along == Horizontal)
            child.SetScaleFactor(ScaleFactor());
        const float length = child.LengthWithMargin(along) * ScaleFactor();
        if (next + length > room.End()) {
            next = room.Start;
            line = nextLine;
        }
        child.SetRenderArea(MakeRect(along, {next + child.Margin().Before(along), child.LayoutLength(along)},
                                     {line + child.Margin().Before(across), child.LayoutLength(across)}));
        next += length;
        nextLine = std::max(nextLine, line + child.LengthWithMargin(across) * ScaleFactor());
    }
}

void WrapPanel::Render()
{
    const Rect& own = RenderArea();
    for (BaseControl& child : Controls) {
        const Rect& area = child.RenderArea();
        if (area.X >= own.X && area.Y >= own.Y && area.XMax() <= own.XMax() && area.YMax() <= own.YMax())
            child.OnGuiPass();
    }
}

}  // namespace Thalor::Framework::GUI
