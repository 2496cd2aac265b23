#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <span>

namespace Thalor::Engine {

/// The look that lines and trails share: a strip through points that turns to face the camera.
/// Strips with the same material are drawn together. The texture's u runs along the strip.
class RibbonRenderer : public Renderer {
public:
    float StartWidth = 1;  ///< Metres, whatever the object's scale.
    float EndWidth = 1;
    float WidthMultiplier = 1;
    Gradient Colors;       ///< From the start of the strip to its end.
    float TileLength = 0;  ///< Metres after which the texture repeats; 0 stretches it over the whole strip.

    void Submit(DrawList& list) const override;

protected:
    Bounds BoundsOf(std::span<const Vector3> points, const Matrix4& toWorld) const;
    void WriteRibbon(TriangleStream& stream, const View& view, std::span<const Vector3> points,
                     const Matrix4& toWorld) const;
};

}  // namespace Thalor::Engine
