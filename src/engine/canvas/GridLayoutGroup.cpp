/*
 * Arranges children in a grid of equal cells. The column count comes from the setting or from the
 * group's current width, and rows, content size and positions all follow from it, so the width
 * must be settled before the vertical pass.
 */
#include "engine/canvas/GridLayoutGroup.h"

namespace Thalor::Engine {

glm::ivec2 GridLayoutGroup::CellCounts() const
{
    // Cells that were sized to fill the width exactly must not lose a column to rounding.
    constexpr float Tolerance = 0.01f;
    // One spacing is added because n cells have only n - 1 gaps. For a width of 320, cells of 100
    // and a spacing of 10, 330 / 110 gives 3 columns.
    const float room = GetRect().Size().x - Padding.Horizontal() + Spacing.x + Tolerance;
    const int fitting = std::max(Math::FloorToInt(room / (CellSize.x + Spacing.x)), 1);

    const int cells = int(Members().size());
    // Without cells this is 0, which the next line must not divide by. Rows round up: 7 cells in 3
    // columns need 3.
    const int columns = std::min(Columns > 0 ? Columns : fitting, cells);
    return {columns, cells > 0 ? (cells + columns - 1) / columns : 0};
}

float GridLayoutGroup::ContentSize(int axis) const
{
    // The last cell has no gap after it: 3 * 110 - 10 = 320. An empty grid would come out
    // negative, hence the bound.
    return std::max(float(CellCounts()[axis]) * (CellSize[axis] + Spacing[axis]) - Spacing[axis], 0.0f);
}

void GridLayoutGroup::PlaceChildren(int axis, float room)
{
    const int columns = CellCounts().x;
    const float first = (room - ContentSize(axis)) * SpareShare(ChildAlignment)[axis];
    int index = 0;
    for (RectTransform* child : Members()) {
        // From right to left the columns are mirrored: of 3 columns, child 3 takes column 2 of row
        // 1, so a short last row fills from the right.
        const glm::ivec2 cell(RightToLeft ? columns - 1 - index % columns : index % columns, index / columns);
        PlaceChild(*child, axis, first + float(cell[axis]) * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
        ++index;
    }
}

}  // namespace Thalor::Engine
