#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>

namespace Thalor::Engine {
namespace {

/// Keeps a shape that is scaled to nothing from having no inside and no inertia.
constexpr float MinExtent = 1e-3f;

float Largest(Vector3 scale)
{
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

bool Lists(const std::vector<Ref<Collider>>& list, const Collider& collider)
{
    return std::find(list.begin(), list.end(), &collider) != list.end();
}

void Drop(std::vector<Ref<Collider>>& list, const Collider& collider)
{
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
    return m_Proxy ? m_Proxy->Body.Get() : nullptr;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance)
{
    if (!IsActiveAndEnabled())
        return std::nullopt;
    const auto hit = GetSolid().Raycast({ray.Origin, Math::Normalized(ray.Direction)}, maxDistance);
    return hit ? std::optional(RaycastHit{*hit, this}) : std::nullopt;
}

void Collider::IgnoreCollision(Collider& other, bool ignore)
{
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
    if (Rigidbody* body = AttachedBody())
        body->Detach(*m_Proxy);
    if (Rigidbody* body = GetObject().GetInParents<Rigidbody>())
        body->Attach(*m_Proxy);
}

void Collider::Reshape()
{
    if (!IsActiveAndEnabled())
        return;
    m_Proxy->OnMoved();
    PhysicsWorld::Get().Dynamics.Dismiss(*m_Proxy);
    if (Rigidbody* body = AttachedBody())
        body->m_IsShapeStale = true;
}

Solid Collider::Placed(Solid::Form form) const
{
    const Transform& transform = GetTransform();
    return {form, transform.TransformPoint(m_Center), transform.Rotation()};
}

void BoxCollider::SetSize(Vector3 size)
{
    m_Size = size;
    Reshape();
}

Solid BoxCollider::GetSolid() const
{
    Solid box = Placed(Solid::Form::Box);
    box.Extents = glm::max(glm::abs(m_Size * GetTransform().WorldScale()) / 2.0f, MinExtent);
    return box;
}

void SphereCollider::SetRadius(float radius)
{
    m_Radius = radius;
    Reshape();
}

Solid SphereCollider::GetSolid() const
{
    Solid sphere = Placed(Solid::Form::Sphere);
    sphere.Extents = Vector3(std::max(m_Radius * Largest(GetTransform().WorldScale()), MinExtent));
    return sphere;
}

void CapsuleCollider::SetShape(float radius, float height, Vector3 axis)
{
    m_Radius = radius;
    m_Height = height;
    m_Tilt = Math::FromToRotation(Axis::Up, axis);
    Reshape();
}

Solid CapsuleCollider::GetSolid() const
{
    const float scale = Largest(GetTransform().WorldScale());
    const float radius = std::max(m_Radius * scale, MinExtent);
    Solid capsule = Placed(Solid::Form::Capsule);
    capsule.Rotation *= m_Tilt;
    capsule.Extents = {radius, std::max(m_Height * scale / 2, radius), radius};
    return capsule;
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh)
{
    Reshape();  // First, so that the simulation lets go of the old mesh while that still exists.
    m_Mesh = std::move(mesh);
}

Solid MeshCollider::GetSolid() const
{
    Solid solid = Placed(Solid::Form::Mesh);
    if (!m_Mesh)
        return Solid::Sphere(solid.Center, MinExtent);
    const Vector3 scale = GetTransform().WorldScale();
    solid.Extents = glm::mix(scale, Vector3(MinExtent), glm::lessThan(glm::abs(scale), Vector3(MinExtent)));
    solid.Mesh = m_Mesh.get();
    return solid;
}

}  // namespace Thalor::Engine
