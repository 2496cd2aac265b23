/*
 * Sets off a blast whenever the object is enabled or ApplyExplosion is called. Colliders within
 * the falloff radius are gathered, and those that are ignored, inactive or covered drop out. Each
 * one left gets a hit, if its object has an EventManager, and then a push if its body allows it.
 * Both weaken with distance.
 */
#include "framework/dynamics/Explosion.h"

#include "engine/physics/Physics.h"
#include "framework/core/EventManager.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Dynamics {
namespace {

bool HasAnyTag(const Collider& collider, const std::vector<std::string>& tags)
{
    return std::ranges::find(tags, collider.GetObject().Tag) != tags.end();
}

}  // namespace

void Explosion::OnEnable()
{
    StaticBehaviour::OnEnable();
    ApplyExplosion();
}

void Explosion::ApplyExplosion()
{
    // A hit may set off this very copy again, so the lists are taken out of the object while they are walked.
    auto reached = std::move(m_Reached);
    auto switchedOff = std::move(m_SwitchedOff);

    for (const Ref<Collider>& own : SelfColliders) {
        // Only colliders that were on are noted, so one that was already off is not switched on
        // afterwards.
        if (own && own->IsEnabled()) {
            own->SetEnabled(false);
            switchedOff.push_back(own);
        }
    }

    // The falloff never ends inside the full-strength radius: with Radius 5 and FalloffRadius 3,
    // both become 5.
    FalloffRadius = std::max(FalloffRadius, Radius);
    const Vector3 center = GetTransform().Position() + Offset;
    Physics::OverlapSphere(reached, center, FalloffRadius, AffectedLayer);
    // The state is checked here, not when gathering, because an earlier hit may have destroyed or
    // disabled a later collider.
    for (const Ref<Collider>& collider : reached)
        if (collider && collider->IsActiveAndEnabled() && !HasAnyTag(*collider, IgnoreExplosion))
            Affect(*collider, center);

    for (const Ref<Collider>& own : switchedOff)
        own->SetEnabled(true);
    switchedOff.clear();
    m_Reached = std::move(reached);
    m_SwitchedOff = std::move(switchedOff);
}

bool Explosion::IsCovered(const Collider& collider, Vector3 center, Vector3 point) const
{
    if (!Raycast || HasAnyTag(collider, IgnoreRaycast))
        return false;
    const auto cover = Physics::Linecast(center, point, BlockLayer);
    // The line ends on the target, so meeting the target itself does not count as cover.
    return cover && cover->Collider != &collider;
}

void Explosion::Affect(Collider& collider, Vector3 center)
{
    const Vector3 point = collider.ClosestPointOnBounds(center);
    Vector3 towardCenter = center - point;
    const float distance = MathHelper::NormalizeAndMagnitude(towardCenter);
    if (distance > FalloffRadius || IsCovered(collider, center, point))
        return;
    // Full up to Radius, then falling evenly to 0: with radii 2 and 6, a distance of 3 gives 0.75.
    const float strength = 1 - Math::InverseLerp(Radius, FalloffRadius, distance);

    SceneObject& object = collider.GetObject();
    if (const auto* events = object.Get<EventManager>()) {
        HitEventArgs args(GetObject(), HitType::Explosion, Source, nullptr);
        args.Damage = Damage * strength;
        args.Tag = GetObject().Tag;
        args.AffectedCollider = collider;
        args.Point = center;
        args.Normal = towardCenter;
        events->RaiseHit(this, args);
    }

    // A body that the hit sent back to its pool must not take the push into its next life.
    auto* body = object.Get<Rigidbody>();
    // Being dynamic is judged after the hit, so a body that a handler has just released from
    // kinematic is pushed too.
    if (Force > 0 && body && body->IsDynamic() && !HasAnyTag(collider, IgnoreForce))
        body->AddForceAtPosition(-towardCenter * strength * Force, point, ForceMode);
}

}  // namespace Thalor::Framework::Dynamics
