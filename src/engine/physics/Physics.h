#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <optional>
#include <vector>

namespace Thalor::Engine {

/// Whether a query finds trigger colliders.
enum class QueryTriggers : uint8_t { Collide, Ignore };

/// Questions about the enabled colliders, as they are at the moment of asking. A ray's direction may have any length.
/// A ray that starts inside a box, a sphere or a capsule does not hit it.
namespace Physics {

inline constexpr Vector3 Gravity{0, -9.81f, 0};

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity, LayerMask layers = AllLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);

/// The hit nearest to `from`.
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = AllLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide);

/// Replaces the contents of `hits` with one hit for each collider on the ray, nearest first.
void RaycastAll(std::vector<RaycastHit>& hits, const Ray& ray, float maxDistance = Math::Infinity,
                LayerMask layers = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);

/// Replaces the contents of `found` with the colliders that reach into the sphere, in the order they were enabled.
void OverlapSphere(std::vector<Ref<Collider>>& found, Vector3 center, float radius, LayerMask layers = AllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);

/// Whether colliders on the two layers collide and trigger each other. At first all do. Queries are not affected.
void SetLayersCollide(int layerA, int layerB, bool collide);

}  // namespace Physics
}  // namespace Thalor::Engine
