#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace Thalor::Engine {

/// A soft dark spot on the ground under its object. All of them together cost one draw call.
class BlobShadow : public Renderer {
public:
    float Radius = 0.6f;  ///< Metres, times the object's scale.
    float Opacity = 0.55f;
    /// The level of the ground under something that flies; none for something that stands on it.
    std::optional<float> GroundHeight;
    /// Fades to a faint contact shadow wherever the sun throws a real one.
    bool YieldsToSun = true;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void WriteTriangles(TriangleStream& stream, const View& view) const override;

protected:
    bool IsEmpty() const override { return Opacity <= 0; }
};

}  // namespace Thalor::Engine
