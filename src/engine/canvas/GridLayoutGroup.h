#pragma once

#include "engine/canvas/LayoutGroup.h"

namespace Thalor::Engine {

/// Children in equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    int Columns = 0;  ///< 0 is as many as fit.

protected:
    float ContentSize(int axis) const override;
    void PlaceChildren(int axis, float room) override;

private:
    /// The columns and rows in use.
    glm::ivec2 CellCounts() const;
};

}  // namespace Thalor::Engine
