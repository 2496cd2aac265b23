/*
 * Animates lines by length and by width. The wrapper copies the line's points once and then
 * rewrites the renderer's list for each new value; the fuse feeds it the share of time left after
 * FireStarted and moves the spark to the end it reports. The width animation stands apart and
 * works from the full width stored at creation.
 */
#include "game/battle/weapons/Lines.h"

#include "engine/render/LineRenderer.h"
#include "framework/weapons/Weapon.h"
#include "framework/weapons/presentation/WeaponSounds.h"

namespace Thalor::Game {

void LineWrapper::OnCreate()
{
    m_Line = GetObject().Require<LineRenderer>();
    float distance = 0;
    for (const Vector3& position : m_Line->Positions) {
        const float step = m_Points.empty() ? 0 : glm::distance(m_Points.back().Position, position);
        // The running distance is stored with each point: steps of 4 and 6 give 0, 4 and 10.
        m_Points.push_back({position, distance += step, step});
    }
    Rebuild();
}

void LineWrapper::SetValue(float value)
{
    value = Math::Clamp01(value);
    if (std::exchange(m_Value, value) != value)
        Rebuild();
}

void LineWrapper::Rebuild()
{
    if (m_Points.size() < 2)
        return;
    const float shown = m_Value * m_Points.back().Distance;
    std::vector<Vector3>& positions = m_Line->Positions;
    // The renderer's list may hold a shortened line, so it is built again from m_Points. With
    // distances 0, 4 and 10, a value of 0.2 shows 2: the second point lands half-way along its
    // step and the loop stops.
    positions.assign(1, m_Points.front().Position);
    for (const PointInfo& point : std::span(m_Points).subspan(1)) {
        const float share = Math::InverseLerp(point.Distance - point.DistanceToPrevious, point.Distance, shown);
        EndPosition = Math::Lerp(positions.back(), point.Position, share);
        positions.push_back(EndPosition);
        if (point.Distance >= shown)
            break;
    }
}

void WeaponFuze::OnCreate()
{
    DynamicBehaviour::OnCreate();
    Particle->SetActive(false);
}

void WeaponFuze::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Wrapper = GetObject().Require<LineWrapper>();
    if (Weapon)
        m_Duration = Weapon->GetObject().Require<Framework::Weapons::WeaponLoopSound>().StartLength();
}

void WeaponFuze::HookEvents()
{
    if (Weapon)
        Weapon->FireStarted.Add(this, &WeaponFuze::Weapon_FireStarted);
}

void WeaponFuze::UnhookEvents()
{
    if (Weapon)
        Weapon->FireStarted.RemoveAll(this);
}

void WeaponFuze::Weapon_FireStarted()
{
    m_Wrapper->SetValue(1);
    m_Life.Begin(m_Duration);
    Particle->SetActive(true);
}

void WeaponFuze::Update()
{
    if (!m_Life.IsEnabled())
        return;
    if (m_Life.IsOver()) {
        // Ended before Percent is read below, so that the stopped watch makes the fuse whole
        // again.
        m_Life.End();
        Particle->SetActive(false);
    }
    m_Wrapper->SetValue(1 - m_Life.Percent());
    Particle->GetTransform().SetLocalPosition(m_Wrapper->EndPosition);
}

void LineWidthAnim::OnCreate()
{
    m_Line = GetObject().Get<LineRenderer>();
    if (m_Line)
        m_FullWidth = m_Line->WidthMultiplier;
}

void LineWidthAnim::OnEnable()
{
    constexpr float Thinnest = 0.01f;
    if (!m_Line)
        return;
    m_Width.Begin(Thinnest, m_FullWidth, Duration);
    // Set at once, so that the full width does not show before the first Update.
    m_Line->WidthMultiplier = Thinnest;
}

void LineWidthAnim::Update()
{
    if (!m_Width.IsEnabled())
        return;
    m_Line->WidthMultiplier = m_Width.Value();
    // Tested after the width is written, so the final value still reaches the line.
    if (m_Width.IsOver())
        m_Width.End();
}

}  // namespace Thalor::Game
