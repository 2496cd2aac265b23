#include "engine/render/TrailRenderer.h"

namespace Thalor::Engine {

void TrailRenderer::Clear()
{
    m_Positions.clear();
    m_Ages.clear();
}

Bounds TrailRenderer::WorldBounds() const
{
    return BoundsOf(m_Positions, Matrix4(1));
}

void TrailRenderer::WriteTriangles(TriangleStream& stream, const View& view) const
{
    WriteRibbon(stream, view, m_Positions, Matrix4(1));
}

void TrailRenderer::OnEnable()
{
    RibbonRenderer::OnEnable();
    Clear();
    if (Emitting)
        Follow(GetTransform().Position());
}

bool TrailRenderer::Advance(float deltaTime)
{
    for (float& age : m_Ages)
        age += deltaTime;
    if (Emitting)
        Follow(GetTransform().Position());
    Expire();
    // It follows its object for as long as it is enabled: Emitting may be set again at any moment.
    return true;
}

void TrailRenderer::Follow(const Vector3& position)
{
    if (!m_Positions.empty() && m_Positions.front() == position)
        return;
    // The first point rides on the object, and is left behind once it is far enough from the second.
    if (m_Positions.size() < 2 || glm::distance(m_Positions[0], m_Positions[1]) >= MinVertexDistance) {
        m_Positions.emplace(m_Positions.begin());
        m_Ages.emplace(m_Ages.begin());
    }
    m_Positions.front() = position;
    m_Ages.front() = 0;
}

void TrailRenderer::Expire()
{
    while (!m_Ages.empty() && m_Ages.back() > Duration) {
        const size_t last = m_Ages.size() - 1;
        if (last > 0 && m_Ages[last - 1] < Duration) {
            // The tail slides along its last segment instead of jumping from point to point.
            const float share = Math::InverseLerp(m_Ages[last], m_Ages[last - 1], Duration);
            m_Positions[last] = Math::Lerp(m_Positions[last], m_Positions[last - 1], share);
            m_Ages[last] = Duration;
            return;
        }
        m_Positions.pop_back();
        m_Ages.pop_back();
    }
}

}  // namespace Thalor::Engine
