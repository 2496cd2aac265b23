#include "framework/effects/ProjectileCurve.h"

#include "engine/render/LineRenderer.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Effects {

void ProjectileCurve::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_Line = GetObject().Get<LineRenderer>();
}

void ProjectileCurve::Start()
{
    if (m_Line)
        ResizeLine();
    else
        Log::Error("Can not find the LineRenderer component of {}", GetObject().Name);
}

void ProjectileCurve::Simulate(Vector3 direction, Vector3 offset, float speed, float time)
{
    if (!m_Line)
        return;
    const Vector3 level{direction.x, 0, direction.z};
    const Vector3 heading = Face(Gravity != 0 ? Math::Normalized(level) : level);
    Draw(heading, MathHelper::VerticalAngle(direction), offset, speed, time);
}

void ProjectileCurve::Simulate(float yaw, float pitch, Vector3 offset, float distance, float gravity, float time)
{
    if (!m_Line)
        return;
    const Vector3 heading = Face(Math::Euler(0, yaw, 0) * Axis::Forward);
    Draw(heading, pitch, offset, std::sqrt(std::abs(gravity) * std::max(distance, 0.0f)), time);
}

Vector3 ProjectileCurve::Face(Vector3 heading)
{
    if (m_Line->UseWorldSpace)
        return heading;
    GetTransform().SetEulerAngles({0, MathHelper::HorizontalAngle(heading), 0});
    return Axis::Forward;
}

void ProjectileCurve::Draw(Vector3 heading, float elevation, Vector3 offset, float speed, float time)
{
    const Vector3 start = m_Line->UseWorldSpace ? GetTransform().Position() + offset : offset;
    const float angle = Gravity != 0 ? elevation * Math::DegToRad : 0;
    const Vector3 groundVelocity = heading * (speed * std::cos(angle));
    const float climb = speed * std::sin(angle);

    ResizeLine();
    for (int i = 0; i < VertexCount; ++i) {
        const float t = float(i) * time / float(VertexCount);
        m_Line->Positions[size_t(i)] = start + groundVelocity * t + Axis::Up * (t * (Gravity / 2 * t + climb));
    }
}

void ProjectileCurve::ResizeLine()
{
    const size_t count = size_t(std::max(VertexCount, 0));
    if (m_Line->Positions.size() != count)
        m_Line->Positions.assign(count, Vector3());
}

}  // namespace Thalor::Framework::Effects
