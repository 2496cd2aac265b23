/*
 * Moves a bullet frame by frame, straight or on an arc, and ends it at its range. StartJourney
 * splits the speed into a level and a vertical part; Fly advances by the level part and adds it to
 * the distance that Damage and the range check use.
 */
#include "framework/weapons/StraightLineBullet.h"

#include "engine/physics/Rigidbody.h"
#include "framework/core/Global.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Weapons {

float StraightLineBullet::Damage() const
{
    const float full = Bullet::Damage();
    // With 100 damage, a fall-off of 2 and a minimum of 20, 30 metres leave 40 and 60 metres leave
    // 20.
    return DamageFallOf > 0 ? std::max(MinDamage, full - DamageFallOf * m_TravelledDistance) : full;
}

void StraightLineBullet::ForgetLastFlight()
{
    Bullet::ForgetLastFlight();
    m_TravelledDistance = 0;
    RaycastDestination.reset();
}

bool StraightLineBullet::MovesItself() const
{
    return !m_Rigidbody || m_Rigidbody->IsKinematic();
}

float StraightLineBullet::DeltaTime() const
{
    return RealTime ? Time::RealDelta() : Time::Delta();
}

void StraightLineBullet::StartJourney()
{
    Bullet::StartJourney();
    m_FlightTime = 0;
    m_TravelledDistance = Length;
    m_PreviousPosition = GetTransform().Position();
    m_StartHeight = m_PreviousPosition.y;
    m_HorizontalDirection = MathHelper::HorizontalDirectionNormalized({}, Direction);

    const bool arcs = Gravity != 0 && MovesItself();
    // Without an arc the elevation is 0, so the level part is the full speed. At 30 degrees up, a
    // speed of 20 splits into about 17.3 and 10.
    const float elevation = arcs ? Math::Angle(m_HorizontalDirection, Direction) * Math::Sign(Direction.y) : 0;
    m_V0CosAlpha = Speed * std::cos(elevation * Math::DegToRad);
    m_V0SinAlpha = Speed * std::sin(elevation * Math::DegToRad);
}

void StraightLineBullet::Update()
{
    if (Global::IsGamePaused)
        return;
    if (!IsDead) {
        Fly();
        if (m_TravelledDistance >= Range)
            OnDie(nullptr);
    }
    Bullet::Update();
}

void StraightLineBullet::Fly()
{
    const float step = m_V0CosAlpha * DeltaTime();
    m_TravelledDistance += step;
    if (!MovesItself())
        return;
    if (Gravity == 0)
        GetTransform().SetPosition(GetTransform().Position() + Direction * step);
    else
        FollowArc(step);
}

void StraightLineBullet::FollowArc(float step)
{
    Transform& transform = GetTransform();
    m_FlightTime += DeltaTime();
    Vector3 position = transform.Position() + m_HorizontalDirection * step;
    // Height is computed from the start, not summed up, so frame length does not distort it. With
    // a vertical speed of 10 and a gravity of -10, it is 5 above the start after 1 second and
    // level after 2.
    position.y = m_StartHeight + m_V0SinAlpha * m_FlightTime + Gravity / 2 * m_FlightTime * m_FlightTime;

    const Vector3 motion = position - std::exchange(m_PreviousPosition, position);
    if (motion == Vector3(0))
        return;
    const Quaternion fullTurn = Math::FromToRotation(transform.Forward(), motion);
    // Direction follows the turned nose, which may lag behind the actual motion; 0.02 radians is
    // about 1.15 degrees a frame.
    Direction = Math::RotateTowards({}, fullTurn, RotationFactor * Math::RadToDeg) * transform.Forward();
    transform.SetPose(position, Math::LookRotation(Direction));
}

}  // namespace Thalor::Framework::Weapons
