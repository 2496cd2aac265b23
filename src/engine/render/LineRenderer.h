#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Thalor::Engine {

/// Draws a line through points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> Positions{{0, 0, 0}, {0, 0, 1}};
    bool UseWorldSpace = true;  ///< False: the points move with the object.

    Bounds WorldBounds() const override;
    void WriteTriangles(TriangleStream& stream, const View& view) const override;

protected:
    bool IsEmpty() const override { return Positions.size() < 2; }

private:
    Matrix4 ToWorld() const;
};

}  // namespace Thalor::Engine
