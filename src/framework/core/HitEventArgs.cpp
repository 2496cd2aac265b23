/*
 * Fills, copies and resets hit records. Copy, Reset and the copy constructor share CopyOwnFields,
 * so a new field of the base belongs there. Subclasses copy the base part first, then their own
 * data if the other record has the same type.
 */
#include "framework/core/HitEventArgs.h"

namespace Thalor::Framework {

HitEventArgs::HitEventArgs(Ref<SceneObject> hitter, HitType type, HitSource source, Ref<Collider> causedCollider)
    : m_Type(type), m_Source(source), m_Hitter(hitter), m_CausedCollider(causedCollider)
{}

HitEventArgs::HitEventArgs(const HitEventArgs& other)
{
    CopyOwnFields(other);
}

void HitEventArgs::Copy(const HitEventArgs& other)
{
    CopyOwnFields(other);
}

void HitEventArgs::Reset()
{
    // The temporary record takes the current time as its m_Time, so a reset also renews the time
    // stamp, while Copy carries over the other's.
    CopyOwnFields(HitEventArgs());
}

void HitEventArgs::CopyOwnFields(const HitEventArgs& other)
{
    UserData = other.UserData;
    Bone = other.Bone;
    Tag = other.Tag;
    Point = other.Point;
    Normal = other.Normal;
    Damage = other.Damage;
    CauseParticle = other.CauseParticle;
    m_Type = other.m_Type;
    m_Source = other.m_Source;
    m_Hitter = other.m_Hitter;
    m_CausedCollider = other.m_CausedCollider;
    m_Time = other.m_Time;
}

void RaycastHitEventArgs::SetRaycastHit(const Engine::RaycastHit& hit)
{
    RaycastHit = hit;
    Point = hit.Point;
    Normal = hit.Normal;
    AffectedCollider = hit.Collider;
}

void RaycastHitEventArgs::Copy(const HitEventArgs& other)
{
    HitEventArgs::Copy(other);
    // From a record of another kind only the base fields are taken, and the old RaycastHit stays.
    if (const auto* same = dynamic_cast<const RaycastHitEventArgs*>(&other))
        RaycastHit = same->RaycastHit;
}

void CollisionHitEventArgs::Copy(const HitEventArgs& other)
{
    HitEventArgs::Copy(other);
    if (const auto* same = dynamic_cast<const CollisionHitEventArgs*>(&other))
        CollisionInfo = same->CollisionInfo;
}

}  // namespace Thalor::Framework
