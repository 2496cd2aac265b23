/*
 * The bounds and the drawn ribbon go through the same ToWorld(), so they agree whether the points
 * are local or world-space.
 */
#include "engine/render/LineRenderer.h"

namespace Thalor::Engine {

Bounds LineRenderer::WorldBounds() const
{
    return BoundsOf(Positions, ToWorld());
}

void LineRenderer::WriteTriangles(TriangleStream& stream, const View& view) const
{
    WriteRibbon(stream, view, Positions, ToWorld());
}

Matrix4 LineRenderer::ToWorld() const
{
    return UseWorldSpace ? Matrix4(1) : GetTransform().LocalToWorld();
}

}  // namespace Thalor::Engine
