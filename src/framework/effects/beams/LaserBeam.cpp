/*
 * Casts one ray forward in each unpaused frame and gives the result to an end effect and to the
 * beams gathered at the start. Cast fills m_Hit and m_IsHit first, because the two steps after it
 * read them.
 */
#include "framework/effects/beams/LaserBeam.h"

#include "engine/physics/Physics.h"
#include "framework/core/Global.h"
#include "framework/effects/beams/Beam.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr float ShortestLaser = 0.01f;

}  // namespace

void LaserBeam::Start()
{
    for (Beam* beam : GetObject().GetAllInChildren<Beam>()) {
        m_Beams.emplace_back(beam);
        // A beam on the laser's own object stays put, since moving it would move the laser.
        if (&beam->GetObject() != &GetObject())
            beam->GetTransform().SetLocalPosition({});
    }
}

void LaserBeam::Update()
{
    if (Global::IsGamePaused)
        return;
    MaxLength = std::max(MaxLength, ShortestLaser);
    Cast();
    PlaceEndEffect();
    for (const Ref<Beam>& beam : m_Beams)
        if (beam)
            StretchToHit(*beam);
}

void LaserBeam::Cast()
{
    const Ray ray{GetTransform().Position(), GetTransform().Forward()};
    const auto hit = Collision ? Physics::Raycast(ray, MaxLength, HitLayers, QueryTriggers::Ignore) : std::nullopt;
    // After a miss m_Hit keeps its old point and normal, and only the distance changes.
    m_IsHit = hit.has_value();
    if (hit)
        m_Hit = *hit;
    else
        m_Hit.Distance = MaxLength;
}

void LaserBeam::PlaceEndEffect() const
{
    if (!EndEffect)
        return;
    if (m_IsHit) {
        EndEffect->GetTransform().SetPosition(m_Hit.Point);
        if (RotateEffect)
            EndEffect->GetTransform().SetRotation(Math::LookRotation(m_Hit.Normal));
    }
    // The effect is already at the new hit when it wakes.
    EndEffect->SetActive(m_IsHit);
}

void LaserBeam::StretchToHit(Beam& beam) const
{
    if (m_IsHit)
        beam.SetHitPoint(m_Hit.Point);
    else
        beam.FreeHit();
    beam.Length = m_Hit.Distance;
}

}  // namespace Thalor::Framework::Effects
