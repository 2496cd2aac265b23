#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Thalor::Engine {

class Rigidbody;
struct ColliderProxy;

/// Gives an object a shape for queries and contacts while it is enabled. Sizes are in the object's own space.
///
/// It belongs to the nearest Rigidbody on or above its object. Without one, or with a kinematic one, it goes wherever
/// its transform goes and costs next to nothing. Contact notices go to its own object and to its body's.
/// Collisions need a dynamic body on one side; a trigger notices every collider that its layer may touch.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger reports overlaps and stops nothing.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger);

    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center);

    /// Null without one, and while the collider is off.
    Rigidbody* AttachedBody() const;

    /// The space it fills now, enabled or not.
    Solid GetSolid() const { return Shape().PlacedBy(GetTransform()); }
    Bounds GetBounds() const { return GetSolid().GetBounds(); }
    Vector3 ClosestPointOnBounds(Vector3 point) const { return GetBounds().ClosestPoint(point); }

    /// Tests this collider alone. One that is off is never hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity);

    /// Lets the two pass through each other without a notice, until it is undone from either side.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Its shape in its object's own space, centre included.
    virtual LocalSolid Shape() const = 0;
    /// Call after every change to what Shape gives.
    void Reshape();

private:
    friend class Rigidbody;
    friend struct ColliderProxy;

    void FindBody();

    Vector3 m_Center{};
    bool m_IsTrigger = false;
    std::vector<Ref<Collider>> m_Ignored;
    std::unique_ptr<ColliderProxy> m_Proxy;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 size);

protected:
    LocalSolid Shape() const override;

private:
    Vector3 m_Size{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    LocalSolid Shape() const override;

private:
    float m_Radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    /// `height` is from tip to tip, along `axis`, which may point anywhere.
    void SetShape(float radius, float height, Vector3 axis = Axis::Up);

protected:
    LocalSolid Shape() const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2;
    Quaternion m_Tilt{1, 0, 0, 0};
};

/// A surface of triangles, for ground and scenery. It adds nothing to the shape of a dynamic body.
class MeshCollider : public Collider {
public:
    /// Without a mesh, it is a point.
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

protected:
    LocalSolid Shape() const override;

private:
    std::shared_ptr<const CollisionMesh> m_Mesh;
};

}  // namespace Thalor::Engine
