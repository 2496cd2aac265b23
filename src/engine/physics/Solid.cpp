/*
 * Places shapes in the world and tests them against rays, moving spheres and one another. PlacedBy
 * works the scale into Extents: half sizes for a box, radius and half height for a sphere or
 * capsule, whose spine lies along y, and a signed scale for a mesh. Raycast turns the ray into the
 * shape's own frame, lets one of the Enter functions solve it and turns the answer back. Sweeps,
 * mesh overlaps and pairs without a sphere go through Bullet.
 */
#include "engine/physics/Solid.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/detail/BulletShape.h"
#include "engine/scene/Transform.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <limits>

// Bullet finds ray hits on convex shapes by iteration, to about a centimetre. Shots need better, and need it often,
// so the three primitives are solved in closed form, each in its own space.

namespace Thalor::Engine {
namespace {

constexpr float Parallel = 1e-9f;

/// Keeps a shape that is scaled to nothing from having no inside and no inertia.
constexpr float MinExtent = 1e-3f;

// Round shapes stay round under uneven scale by taking its largest part: (1, -3, 2) counts as 3.
float Largest(Vector3 scale)
{
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// Where a line enters a shape, in the shape's own frame. The distance is negative when that point
// lies behind the start, and Raycast then drops it.
struct Entry {
    float Distance;
    Vector3 Normal;
};

// Sums the reach of the three turned axes on each world axis. Extents of (2, 1, 1) turned 45
// degrees about z reach 0.707 * 2 + 0.707 * 1 = 2.12 along x.
Vector3 TurnedExtents(const Quaternion& rotation, Vector3 extents)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
}

/// Half the length of the segment that a capsule surrounds; zero for a sphere.
float HalfSpine(Vector3 extents)
{
    return extents.y - extents.x;
}

// Leads from the nearest point of the spine to the given one. With radius 1 and half height 3 the
// spine ends at y = 2, so (1, 5, 0) gives (1, 3, 0).
Vector3 OffsetFromSpine(Vector3 point, Vector3 extents)
{
    return point - Vector3(0, std::clamp(point.y, -HalfSpine(extents), HalfSpine(extents)), 0);
}

// The line is inside the box from its last entry between a pair of faces to its first exit. With
// half sizes of 1, a line from (-5, 0, 0) along x enters at 4, leaves at 6 and has the normal (-1,
// 0, 0).
std::optional<Entry> EnterBox(Vector3 origin, Vector3 direction, Vector3 extents)
{
    Entry entry{std::numeric_limits<float>::lowest(), {}};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < Parallel) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1.0f : 1.0f;
        const float nearFace = (facing * extents[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * extents[axis] - origin[axis]) / direction[axis]);
        if (nearFace > entry.Distance) {
            entry = {nearFace, {}};
            entry.Normal[axis] = facing;
        }
    }
    return entry.Distance <= exit ? std::optional(entry) : std::nullopt;
}

/// How far along a line, forward or back, it first comes within a radius of the origin.
std::optional<float> ApproachOrigin(Vector3 origin, Vector3 direction, float radius)
{
    const float pace = glm::dot(direction, direction);
    if (pace < Parallel)
        return std::nullopt;
    const float nearest = -glm::dot(origin, direction) / pace;
    const Vector3 miss = origin + direction * nearest;
    // What the miss leaves of the squared radius gives the way back to the edge. Passing 3 from
    // the origin with radius 5 leaves 16, so at unit pace the edge is 4 before the nearest point.
    const float room = radius * radius - glm::dot(miss, miss);
    return room < 0 ? std::nullopt : std::optional(nearest - std::sqrt(room / pace));
}

std::optional<Entry> EnterCapsule(Vector3 origin, Vector3 direction, Vector3 extents)
{
    const float radius = extents.x;
    const float halfSpine = HalfSpine(extents);
    const Vector3 flatten(1, 0, 1);

    // Without y, the side of the capsule is a circle. ApproachOrigin divides by the pace of the
    // shortened direction, so the distance still fits the full ray.
    std::optional<float> distance = ApproachOrigin(origin * flatten, direction * flatten, radius);
    // A line that gives no distance here takes its cap from the direction: one going down has a
    // positive height and meets the top first.
    const float height = distance ? origin.y + direction.y * *distance : -direction.y;
    if (!distance || std::abs(height) > halfSpine)
        distance = ApproachOrigin(origin - Vector3(0, std::copysign(halfSpine, height), 0), direction, radius);
    if (!distance)
        return std::nullopt;
    return Entry{*distance, Math::Normalized(OffsetFromSpine(origin + direction * *distance, extents))};
}

std::optional<Entry> EnterMesh(Vector3 origin, Vector3 direction, float maxDistance, const Solid& solid)
{
    // The tree takes a segment, and an endless one would leave it no precision.
    const Bounds& bounds = solid.Mesh->GetBounds();
    // No point of the mesh is farther away than its bounds' centre plus their half diagonal, so
    // the cut loses no hit.
    const float farthest =
        glm::distance(origin, bounds.Center * solid.Extents) + glm::length(bounds.Extents * solid.Extents);
    const Vector3 end = origin + direction * std::min(maxDistance, farthest + 1);
    const auto hit = solid.Mesh->Linecast(origin / solid.Extents, end / solid.Extents);
    if (!hit)
        return std::nullopt;
    // A normal scales inversely to a point: with a scale of (2, 1, 1), (1, 1, 0) becomes (0.5, 1,
    // 0) before it is normalised.
    return Entry{glm::distance(origin, hit->Point * solid.Extents), Math::Normalized(hit->Normal / solid.Extents)};
}

float DistanceToPrimitive(const Solid& solid, Vector3 point)
{
    const Vector3 local = glm::conjugate(solid.Rotation) * (point - solid.Center);
    if (solid.Kind == Solid::Form::Box)
        return glm::length(glm::max(glm::abs(local) - solid.Extents, 0.0f));
    return glm::length(OffsetFromSpine(local, solid.Extents)) - solid.Extents.x;
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB)
{
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector closest;
    btGjkPairDetector(&a, &b, &simplex, &penetration).getClosestPoints(input, closest, nullptr);
    return closest.m_hasResult && closest.m_distance <= 0;
}

struct AnyTriangleTouches final : btTriangleCallback {
    AnyTriangleTouches(const btConvexShape& shape, const btTransform& pose) : Shape(shape), Pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override
    {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The default margin would thicken the triangle and let shapes that only come near it
        // count as touching.
        triangle.setMargin(0);
        Found = Found || ConvexOverlap(Shape, Pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& Shape;
    btTransform Pose;
    bool Found = false;
};

bool MeshOverlap(const Solid& mesh, const Solid& primitive)
{
    BulletShape triangles(mesh);
    BulletShape convex(primitive);
    AnyTriangleTouches search(convex.Convex(), PoseOf(mesh).inverseTimes(PoseOf(primitive)));
    btVector3 min;
    btVector3 max;
    convex.Get().getAabb(search.Pose, min, max);
    static_cast<const btConcaveShape&>(triangles.Get()).processAllTriangles(&search, min, max);
    return search.Found;
}

}  // namespace

Bounds Solid::GetBounds() const
{
    switch (Kind) {
    case Form::Box: return {Center, TurnedExtents(Rotation, Extents)};
    case Form::Mesh:
        // The centre keeps the sign of a mirrored scale while the half sizes must not: centre 2 at
        // scale -1 moves to -2.
        return {Center + Rotation * (Mesh->GetBounds().Center * Extents),
                TurnedExtents(Rotation, Mesh->GetBounds().Extents * glm::abs(Extents))};
    default: return {Center, glm::abs(Rotation * Vector3(0, HalfSpine(Extents), 0)) + Extents.x};
    }
}

std::optional<SurfaceHit> Solid::Raycast(const Ray& ray, float maxDistance) const
{
    const Quaternion toLocal = glm::conjugate(Rotation);
    const Vector3 origin = toLocal * (ray.Origin - Center);
    const Vector3 direction = toLocal * ray.Direction;
    const std::optional<Entry> entry = Kind == Form::Box    ? EnterBox(origin, direction, Extents)
                                       : Kind == Form::Mesh ? EnterMesh(origin, direction, maxDistance, *this)
                                                            : EnterCapsule(origin, direction, Extents);
    if (!entry || entry->Distance < 0 || entry->Distance > maxDistance)
        return std::nullopt;
    return SurfaceHit{ray.Origin + ray.Direction * entry->Distance, Rotation * entry->Normal, entry->Distance};
}

std::optional<SurfaceHit> Solid::SweepSphere(Vector3 from, Vector3 to, float radius) const
{
    const btSphereShape sphere(radius);
    const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(to));
    BulletShape shape(*this);
    btCollisionObject target;
    btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, start, end, &target, &shape.Get(), PoseOf(*this), result, 0);
    if (!result.hasHit())
        return std::nullopt;
    // The fraction measures the path of the sphere's centre, so this is not the distance to the
    // point of contact.
    return SurfaceHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      glm::distance(from, to) * result.m_closestHitFraction};
}

bool Solid::Overlaps(const Solid& other) const
{
    if (Kind == Form::Mesh)
        return other.Kind != Form::Mesh && MeshOverlap(*this, other);
    if (other.Kind == Form::Mesh)
        return MeshOverlap(other, *this);
    if (Kind == Form::Sphere)
        return DistanceToPrimitive(other, Center) <= Extents.x;
    if (other.Kind == Form::Sphere)
        return DistanceToPrimitive(*this, other.Center) <= other.Extents.x;
    // The temporary shapes live until the whole call ends, which the references from Convex need.
    return ConvexOverlap(BulletShape(*this).Convex(), PoseOf(*this), BulletShape(other).Convex(), PoseOf(other));
}

Solid LocalSolid::PlacedBy(const Transform& transform) const
{
    Solid solid{Kind, transform.TransformPoint(Center), transform.Rotation()};
    const Vector3 scale = transform.WorldScale();
    switch (Kind) {
    case Solid::Form::Box: solid.Extents = glm::max(glm::abs(Size * scale) / 2.0f, MinExtent); break;
    case Solid::Form::Sphere: solid.Extents = Vector3(std::max(Size.x * Largest(scale), MinExtent)); break;
    case Solid::Form::Capsule: {
        const float largest = Largest(scale);
        const float radius = std::max(Size.x * largest, MinExtent);
        solid.Rotation *= Tilt;
        // Half the height is never less than the radius, so HalfSpine is not negative and
        // std::clamp gets its limits in order. A radius of 1 with a height of 1 becomes a sphere.
        solid.Extents = {radius, std::max(Size.y * largest / 2, radius), radius};
        break;
    }
    case Solid::Form::Mesh:
        if (!Mesh)
            return Solid::Sphere(solid.Center, MinExtent);
        // The sign is kept for mirrored meshes, but parts near zero are replaced because EnterMesh
        // divides by them: (2, -1, 0) becomes (2, -1, 0.001).
        solid.Extents = glm::mix(scale, Vector3(MinExtent), glm::lessThan(glm::abs(scale), Vector3(MinExtent)));
        solid.Mesh = Mesh;
        break;
    }
    return solid;
}

}  // namespace Thalor::Engine
