/*
 * Answers ray and sphere queries against the colliders in the PhysicsWorld. The index there offers
 * candidates, Passes filters them by layer and trigger, and the exact shape has the last word.
 * Raycast and RaycastAll share ForEachHit and differ in the visitor they give it. Equal distances
 * are settled by EnabledBefore, so the order of the index's walk does not decide.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>

namespace Thalor::Engine::Physics {
namespace {

bool Passes(const ColliderProxy& collider, LayerMask layers, QueryTriggers triggers)
{
    return (layers & MaskOf(collider.Holder.Layer())) != 0 &&
           (triggers == QueryTriggers::Collide || !collider.Owner.IsTrigger());
}

/// `visit` may shorten `reach`.
template <class Visit>
void ForEachHit(const Ray& ray, const float& reach, LayerMask layers, QueryTriggers triggers, Visit&& visit)
{
    // With unit length, distances along the ray are world lengths: direction (0, 0, 5) and a reach
    // of 3 end 3 units away, not 15.
    const Ray unit{ray.Origin, Math::Normalized(ray.Direction)};
    if (unit.Direction == Vector3(0))
        return;
    PhysicsWorld::Get().Colliders.ForEachAlong(unit, reach, [&](const ColliderProxy& collider) {
        if (Passes(collider, layers, triggers))
            if (const auto hit = collider.Shape.Raycast(unit, reach))
                visit(collider, *hit);
    });
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, QueryTriggers triggers)
{
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layers, triggers, [&](const ColliderProxy& collider, const SurfaceHit& hit) {
        // A hit at exactly the current reach still gets here, so ties need a rule.
        if (nearest && hit.Distance == nearest->Distance && !EnabledBefore(collider.Owner, *nearest->Collider))
            return;
        nearest = RaycastHit{hit, collider.Owner};
        // ForEachHit holds this variable by reference as its reach, so each hit shortens the rest
        // of the search.
        maxDistance = hit.Distance;
    });
    return nearest;
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers, QueryTriggers triggers)
{
    return Raycast({from, to - from}, glm::distance(from, to), layers, triggers);
}

void RaycastAll(std::vector<RaycastHit>& hits, const Ray& ray, float maxDistance, LayerMask layers,
                QueryTriggers triggers)
{
    hits.clear();
    ForEachHit(ray, maxDistance, layers, triggers, [&](const ColliderProxy& collider, const SurfaceHit& hit) {
        hits.push_back({hit, collider.Owner});
    });
    std::ranges::sort(hits, [](const RaycastHit& a, const RaycastHit& b) {
        return a.Distance != b.Distance ? a.Distance < b.Distance : EnabledBefore(*a.Collider, *b.Collider);
    });
}

void OverlapSphere(std::vector<Ref<Collider>>& found, Vector3 center, float radius, LayerMask layers,
                   QueryTriggers triggers)
{
    found.clear();
    const Solid sphere = Solid::Sphere(center, radius);
    // A collider can touch a corner of the sphere's bounds and still miss the sphere, hence the
    // second test.
    PhysicsWorld::Get().Colliders.ForEachIn(sphere.GetBounds(), [&](const ColliderProxy& collider) {
        if (Passes(collider, layers, triggers) && sphere.Overlaps(collider.Shape))
            found.emplace_back(collider.Owner);
    });
    std::ranges::sort(found, [](const Ref<Collider>& a, const Ref<Collider>& b) { return EnabledBefore(*a, *b); });
}

void SetLayersCollide(int layerA, int layerB, bool collide)
{
    PhysicsWorld::Get().Colliders.SetLayersCollide(layerA, layerB, collide);
}

}  // namespace Thalor::Engine::Physics
