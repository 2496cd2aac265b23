#include "framework/weapons/RaycastBullet.h"

#include "engine/physics/Physics.h"

namespace Thalor::Framework::Weapons {
namespace {

/// Shared by all bullets; no other code runs while it is in use.
RunWide<std::vector<RaycastHit>> s_Hits;

}  // namespace

void RaycastBullet::Fly()
{
    const Vector3 start = GetTransform().Position();
    StraightLineBullet::Fly();
    const float distance = glm::distance(start, GetTransform().Position());
    if (RaycastDestination || distance <= 0)
        return;
    std::optional<RaycastHit> hit = FirstHit({start, Direction}, distance);
    if (!hit)
        return;

    // The receiver is told how far the whole flight was.
    hit->Distance = TravelledDistance() - (distance - hit->Distance);
    RaycastHitEventArgs args(Shooter, Type | HitType::Raycast, Source, Collider());
    args.SetRaycastHit(*hit);
    GetTransform().SetPosition(hit->Point);
    RaiseHit(args);
    OnDie(hit->Collider.Get());
}

/// The ray runs up to the bullet, so a collider of its own is in the way.
std::optional<RaycastHit> RaycastBullet::FirstHit(const Ray& ray, float distance) const
{
    Physics::RaycastAll(*s_Hits, ray, distance, LayerMask);
    for (const RaycastHit& hit : *s_Hits)
        if (!hit.Collider->GetObject().IsWithin(GetObject()))
            return hit;
    return std::nullopt;
}

}  // namespace Thalor::Framework::Weapons
