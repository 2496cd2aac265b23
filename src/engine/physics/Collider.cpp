/*
 * Ties a collider component to the ColliderProxy that stands for it in the physics world. OnEnable
 * enters the proxy in the index and FindBody attaches it to a Rigidbody among the parents;
 * OnDisable takes it out again but keeps it for the next time. Setters store their value and go
 * through Reshape, which asks the concrete collider for its Shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <utility>

namespace Thalor::Engine {
namespace {

bool Lists(const std::vector<Ref<Collider>>& list, const Collider& collider)
{
    return std::find(list.begin(), list.end(), &collider) != list.end();
}

void Drop(std::vector<Ref<Collider>>& list, const Collider& collider)
{
    // Clears out entries that no longer refer to a collider along with the one named.
    std::erase_if(list, [&](const Ref<Collider>& entry) { return !entry || entry == &collider; });
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger)
{
    m_IsTrigger = trigger;
    Reshape();
}

void Collider::SetCenter(Vector3 center)
{
    m_Center = center;
    Reshape();
}

Rigidbody* Collider::AttachedBody() const
{
    // Null before the collider is first enabled, as there is no proxy yet, and while no body holds
    // it.
    return m_Proxy ? m_Proxy->Body.Get() : nullptr;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance)
{
    if (!IsActiveAndEnabled())
        return std::nullopt;
    // The direction is normalized, so its length does not affect how far maxDistance reaches.
    const auto hit = GetSolid().Raycast({ray.Origin, Math::Normalized(ray.Direction)}, maxDistance);
    return hit ? std::optional(RaycastHit{*hit, this}) : std::nullopt;
}

void Collider::IgnoreCollision(Collider& other, bool ignore)
{
    // Clearing both lists first keeps one entry for a pair at most, and lets either collider undo
    // what the other set: after a.IgnoreCollision(b, true), b.IgnoreCollision(a, false) ends it.
    Drop(m_Ignored, other);
    Drop(other.m_Ignored, *this);
    if (ignore)
        m_Ignored.emplace_back(other);
}

bool Collider::Ignores(const Collider& other) const
{
    return Lists(m_Ignored, other) || Lists(other.m_Ignored, *this);
}

void Collider::OnEnable()
{
    ColliderIndex& index = PhysicsWorld::Get().Colliders;
    if (!m_Proxy)
        m_Proxy = std::make_unique<ColliderProxy>(*this, index);
    // Read afresh each time, because Reshape skips a disabled collider and its shape may have
    // changed meanwhile.
    m_Proxy->Local = Shape();
    index.Add(*m_Proxy);
    FindBody();
}

void Collider::OnDisable()
{
    PhysicsWorld& world = PhysicsWorld::Get();
    if (Rigidbody* body = AttachedBody())
        body->Detach(*m_Proxy);
    world.Dynamics.Dismiss(*m_Proxy);
    world.Colliders.Remove(*m_Proxy);
}

void Collider::FindBody()
{
    if (!IsActiveAndEnabled())
        return;
    // Leaves the old body first, so this can be called again when the parents change; with no body
    // among them it stays unattached.
    if (Rigidbody* body = AttachedBody())
        body->Detach(*m_Proxy);
    if (Rigidbody* body = GetObject().GetInParents<Rigidbody>())
        body->Attach(*m_Proxy);
}

void Collider::Reshape()
{
    // Also guards m_Proxy, which is null until the first OnEnable.
    if (!IsActiveAndEnabled())
        return;
    m_Proxy->Local = Shape();
    m_Proxy->OnMoved();
    PhysicsWorld::Get().Dynamics.Dismiss(*m_Proxy);
    if (Rigidbody* body = AttachedBody())
        body->m_IsShapeStale = true;
}

void BoxCollider::SetSize(Vector3 size)
{
    m_Size = size;
    Reshape();
}

LocalSolid BoxCollider::Shape() const
{
    // The rotation {1, 0, 0, 0} is the identity, with w first.
    return {Solid::Form::Box, Center(), {1, 0, 0, 0}, m_Size};
}

void SphereCollider::SetRadius(float radius)
{
    m_Radius = radius;
    Reshape();
}

LocalSolid SphereCollider::Shape() const
{
    return {Solid::Form::Sphere, Center(), {1, 0, 0, 0}, Vector3(m_Radius)};
}

void CapsuleCollider::SetShape(float radius, float height, Vector3 axis)
{
    m_Radius = radius;
    m_Height = height;
    // Turns up onto the axis: (1, 0, 0) lays the capsule on its side.
    m_Tilt = Math::FromToRotation(Axis::Up, axis);
    Reshape();
}

LocalSolid CapsuleCollider::Shape() const
{
    // The size holds radius and height, so 0.5 and 2 give {0.5, 2, 0}.
    return {Solid::Form::Capsule, Center(), m_Tilt, {m_Radius, m_Height, 0}};
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh)
{
    // The old mesh is kept until the simulation has let go of it.
    const auto old = std::exchange(m_Mesh, std::move(mesh));
    Reshape();
}

LocalSolid MeshCollider::Shape() const
{
    // A plain pointer that owns nothing; m_Mesh has to keep the mesh alive while the proxy uses
    // it.
    return {Solid::Form::Mesh, Center(), {1, 0, 0, 0}, Vector3(1), m_Mesh.get()};
}

}  // namespace Thalor::Engine
