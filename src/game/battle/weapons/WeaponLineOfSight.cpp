/*
 * Each physics step stretches a sight line forwards to the weapon's target or the first ray hit,
 * and shows the end mark there. With neither, the line runs its full Range and the mark is hidden.
 */
#include "game/battle/weapons/WeaponLineOfSight.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "framework/weapons/Weapon.h"
#include "game/core/Layers.h"

namespace Thalor::Game {

void WeaponLineOfSight::PhysicsUpdate()
{
    constexpr float Shortest = 0.1f;
    if (!Weapon)
        return;
    const std::optional<float> aimed = DistanceToAimedPoint();
    const float length = aimed ? std::max(*aimed, Shortest) : Range;
    // Point 1 is the far end, so the LineRenderer must already hold two points; at() throws
    // otherwise.
    GetObject().Require<LineRenderer>().Positions.at(1) = Axis::Forward * length;
    if (aimed) {
        // The mark keeps the turn that the scene gave it.
        Transform& mark = End->GetTransform();
        mark.SetLocalPosition(Axis::Forward * length);
        // With the default scales, a length of 50 in a Range of 100 gives 0.55.
        mark.SetLocalScale(Vector3(Math::Lerp(MinScale, MaxScale, length / Range)));
    }
    End->SetActive(aimed.has_value());
}

std::optional<float> WeaponLineOfSight::DistanceToAimedPoint() const
{
    const Ray sight{GetTransform().Position(), GetTransform().Forward()};
    // A set target wins over the ray, and its distance is not cut to Range.
    if (Weapon->Target)
        return glm::distance(sight.Origin, *Weapon->Target);
    const auto hit = Physics::Raycast(sight, Range, Layers::PlayerRaycast, QueryTriggers::Ignore);
    return hit ? std::optional(hit->Distance) : std::nullopt;
}

}  // namespace Thalor::Game
