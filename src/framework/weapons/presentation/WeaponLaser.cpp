/*
 * Measures in each physics step how far the beam reaches, then sets the line's end and the dot to
 * that distance. Both are placed in local space, so they turn with the object.
 */
#include "framework/weapons/presentation/WeaponLaser.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "framework/weapons/Weapon.h"

namespace Thalor::Framework::Weapons {

void WeaponLaser::OnCreate()
{
    m_Weapon = GetObject().Get<Weapon>();
    m_Line = GetObject().Get<LineRenderer>();
    if (m_Line)
        m_Line->UseWorldSpace = false;
}

void WeaponLaser::PhysicsUpdate()
{
    if (!m_Weapon)
        return;
    const std::optional<float> distance = DistanceToEnd();
    // Moves only the end, so the line needs at least two positions. With nothing hit it is drawn
    // to full Range and the dot is hidden.
    if (m_Line)
        m_Line->Positions.at(1) = Axis::Forward * distance.value_or(Range);
    if (!LaserPoint)
        return;
    LaserPoint->SetActive(distance.has_value());
    if (distance)
        PlaceDot(*distance);
}

std::optional<float> WeaponLaser::DistanceToEnd() const
{
    constexpr float Shortest = 0.1f;
    const Ray beam{GetTransform().Position(), GetTransform().Forward()};
    // A target replaces the ray cast, and its distance is not limited by Range.
    if (m_Weapon->Target)
        return std::max(glm::distance(beam.Origin, *m_Weapon->Target), Shortest);
    if (const auto hit = Physics::Raycast(beam, Range, Layers, QueryTriggers::Ignore))
        return std::max(hit->Distance, Shortest);
    return std::nullopt;
}

void WeaponLaser::PlaceDot(float distance) const
{
    Transform& dot = LaserPoint->GetTransform();
    dot.SetLocalPosition(Axis::Forward * distance);
    // With the default values, a dot at 50 gets a scale of 0.55.
    dot.SetLocalScale(Vector3(Math::Lerp(MinPointScale, MaxPointScale, distance / Range)));
}

}  // namespace Thalor::Framework::Weapons
