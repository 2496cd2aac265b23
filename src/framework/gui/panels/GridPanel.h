#pragma once

#include "framework/gui/panels/GridDefinitions.h"
#include "framework/gui/panels/Panel.h"

namespace Thalor::Framework::GUI {

/// Lays its children out in rows and columns. An axis without definitions is one cell over the whole area.
class GridPanel : public Panel {
public:
    ColumnDefinitionCollection ColumnDefinitions;
    RowDefinitionCollection RowDefinitions;

    GridPanel();

    /// The columns for the horizontal axis, the rows for the vertical one.
    const GridDefinitions& Definitions(Orientation axis) const;
    void AddDefinition(Orientation axis, float value, GridUnitType type);

protected:
    void UpdateLayout() override;

private:
    void SizeDefinitions(Orientation axis);
    float LengthNeeded(Orientation axis, int index) const;
    /// Of the cells from `first` up to, but without, `end`.
    float LengthOfCells(Orientation axis, int first, int end) const;
    Extent CellsOf(const BaseControl& child, Orientation axis) const;
};

}  // namespace Thalor::Framework::GUI
