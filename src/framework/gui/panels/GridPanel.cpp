#include "framework/gui/panels/GridPanel.h"

namespace Thalor::Framework::GUI {

GridPanel::GridPanel()
{
    ColumnDefinitions.Change.Add(this, &GridPanel::OnLayoutChanged);
    RowDefinitions.Change.Add(this, &GridPanel::OnLayoutChanged);
}

const GridDefinitions& GridPanel::Definitions(Orientation axis) const
{
    if (axis == Orientation::Horizontal)
        return ColumnDefinitions;
    return RowDefinitions;
}

void GridPanel::AddDefinition(Orientation axis, float value, GridUnitType type)
{
    if (axis == Orientation::Horizontal)
        ColumnDefinitions.Add(value, type);
    else
        RowDefinitions.Add(value, type);
}

void GridPanel::UpdateLayout()
{
    using enum Orientation;
    SizeDefinitions(Vertical);
    SizeDefinitions(Horizontal);
    for (BaseControl& child : Controls) {
        child.SetScaleFactor(ScaleFactor());
        SetControlRenderArea(child, MakeRect(Horizontal, CellsOf(child, Horizontal), CellsOf(child, Vertical)));
    }
}

void GridPanel::SizeDefinitions(Orientation axis)
{
    const GridDefinitions& definitions = Definitions(axis);
    float room = Along(RenderAreaShrinksByPadding(), axis).Length;
    float starSum = 0;
    for (int index = 0; index < definitions.Count(); ++index) {
        GridDefinition& definition = definitions[index];
        const GridLength wanted = definition.Length();
        float length = 0;
        if (wanted.IsAuto())
            length = definition.Limit(LengthNeeded(axis, index));
        else if (wanted.IsAbsolute())
            length = wanted.Value() * ScaleFactor();
        else
            starSum += std::max(wanted.Value(), 1.0f);  // A lighter star leaves the rest of its share empty.
        definition.m_RenderLength = std::min(length, room);
        room -= definition.m_RenderLength;
    }

    for (const auto& definition : definitions)
        if (definition->Length().IsStar() && room > 0)
            definition->m_RenderLength = definition->Limit(room / starSum * definition->Length().Value());
}

/// A child counts towards the last cell that it spans, with what the earlier ones do not cover.
float GridPanel::LengthNeeded(Orientation axis, int index) const
{
    float needed = 0;
    for (const BaseControl& child : Controls)
        if (index - child.Cell(axis) == child.CellSpan(axis) - 1)
            needed = std::max(needed, child.LengthWithMargin(axis) * ScaleFactor() -
                                          LengthOfCells(axis, child.Cell(axis), index));
    return needed;
}

float GridPanel::LengthOfCells(Orientation axis, int first, int end) const
{
    float length = 0;
    for (int index = first; index < end; ++index)
        length += Definitions(axis)[index].RenderLength();
    return length;
}

Extent GridPanel::CellsOf(const BaseControl& child, Orientation axis) const
{
    const Extent area = Along(RenderAreaShrinksByPadding(), axis);
    const int count = Definitions(axis).Count();
    if (count == 0)
        return area;
    const int first = std::min(child.Cell(axis), count - 1);
    const int end = first + std::min(child.CellSpan(axis), count - first);
    return {area.Start + LengthOfCells(axis, 0, first), LengthOfCells(axis, first, end)};
}

}  // namespace Thalor::Framework::GUI
