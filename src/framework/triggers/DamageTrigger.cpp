/*
 * Hurts the colliders inside a volume at an interval. OnEnter records a collider whose object has
 * an EventManager and tries to hit it at once, OnStay tries again, and OnExit, Update and
 * OnDisable drop records. They share m_Colliders, which holds a collider at most once; an object
 * with two colliders can thus be hit through both.
 */
#include "framework/triggers/DamageTrigger.h"

#include "engine/physics/Collider.h"
#include "framework/core/EventManager.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Triggers {

void DamageTrigger::OnCreate()
{
    constexpr size_t UsualVictims = 5;
    Trigger::OnCreate();
    m_Colliders.reserve(UsualVictims);
    m_ThisCollider = GetObject().Get<Collider>();
}

int DamageTrigger::IndexOf(const Collider& other) const
{
    const auto found =
        std::ranges::find_if(m_Colliders, [&](const ColliderInfo& info) { return info.Collider == &other; });
    return found == m_Colliders.end() ? -1 : int(found - m_Colliders.begin());
}

bool DamageTrigger::OnEnter(Collider& other)
{
    auto* events = other.GetObject().Get<EventManager>();
    if (events && !Contains(other))
        ApplyDamage(m_Colliders.emplace_back(ColliderInfo{events, other}));
    // True even when nobody was hurt, so such an entry can spend a use as well.
    return true;
}

void DamageTrigger::OnStay(Collider& other)
{
    if (const int index = IndexOf(other); index >= 0)
        ApplyDamage(m_Colliders[size_t(index)]);
}

void DamageTrigger::OnExit(Collider& other)
{
    if (const int index = IndexOf(other); index >= 0)
        m_Colliders.erase(m_Colliders.begin() + index);
}

void DamageTrigger::Update()
{
    // Needed because the base class passes on no exits once the uses are gone. With an Interval of
    // 1, a record goes 2 seconds after its last hit.
    if (!Global::IsGamePaused)
        std::erase_if(m_Colliders, [](const ColliderInfo& info) { return !info.Events || info.IgnoreTW.IsOver(); });
}

void DamageTrigger::OnDisable()
{
    m_Colliders.clear();
}

void DamageTrigger::ApplyDamage(ColliderInfo& victim)
{
    if ((Owner && Owner->IsDead()) || victim.DamageTW.IsEnabledButNotOver() || !victim.Events)
        return;
    victim.DamageTW.Begin(Interval);
    victim.IgnoreTW.Begin(2 * Interval);

    HitEventArgs args(GetObject(), HitType, HitSource, m_ThisCollider);
    args.AffectedCollider = victim.Collider;
    args.Point = GetTransform().Position();
    // Points from the victim's bounds towards the volume's origin; the call below makes it a unit
    // vector and returns its former length.
    args.Normal = args.Point - victim.Collider->ClosestPointOnBounds(args.Point);
    const float distance = MathHelper::NormalizeAndMagnitude(args.Normal);
    // With Damage 100 and Range 3, a distance of 1.5 gives 50, and 3 or more gives 0, though the
    // hit is still raised. A Range of 0 would divide by zero, so it means full damage.
    args.Damage = DecreaseByDistance && Range > 0 ? Damage * (1 - std::min(Range, distance) / Range) : Damage;
    args.UserData = UserData;
    args.Tag = GetObject().Tag;

    // Last, since a handler that switches the volume off takes `victim` with it.
    victim.Events->RaiseHit(this, args);
}

}  // namespace Thalor::Framework::Triggers
