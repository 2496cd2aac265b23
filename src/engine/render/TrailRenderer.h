#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Thalor::Engine {

/// Draws the path that its object has lately taken, starting at the object. It begins afresh each time it is enabled.
class TrailRenderer : public RibbonRenderer {
public:
    float Duration = 0.5f;  ///< Seconds of game time that a point lasts.
    float MinVertexDistance = 0.2f;
    bool Emitting = true;

    /// Forgets the path, as is needed after a jump.
    void Clear();
    /// Newest first.
    std::span<const Vector3> Positions() const { return m_Positions; }

    Bounds WorldBounds() const override;
    void WriteTriangles(TriangleStream& stream, const View& view) const override;

protected:
    void OnEnable() override;
    bool Advance(float deltaTime) override;
    bool IsEmpty() const override { return m_Positions.size() < 2; }

private:
    void Follow(const Vector3& position);
    void Expire();

    std::vector<Vector3> m_Positions;
    std::vector<float> m_Ages;
};

}  // namespace Thalor::Engine
