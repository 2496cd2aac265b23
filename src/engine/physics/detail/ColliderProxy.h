#pragma once

#include "engine/physics/Collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Thalor::Engine {

class ColliderIndex;
struct Obstacle;

/// What the physics world keeps about one collider.
struct alignas(CacheLine) ColliderProxy final : TransformWatcher {
    ColliderProxy(Collider& owner, ColliderIndex& index) : Index(index), Holder(owner.GetObject()), Owner(owner) {}

    /// Only for a collider that has been enabled.
    static const ColliderProxy& Of(const Collider& collider) { return *collider.m_Proxy; }

    void OnMoved() override;

    bool IsDynamic() const;
    /// Whether bodies, layers and ignore lists let the two collide or trigger each other.
    bool MayTouch(const ColliderProxy& other) const;
    /// Whether a component on its object or on its body's overrides the notice.
    bool IsHeard(Step step) const;

    // A crowd's every move marks its colliders, and marking one reads no more than the first line of the cache.
    // Bringing a marked one up to date reads and writes no more than the first four: not its collider, nor its leaf
    // in the index's tree unless it has left the room round it.
    ColliderIndex& Index;
    std::optional<size_t> StaleSlot;
    SceneObject& Holder;
    btDbvtNode* Leaf = nullptr;
    btDbvtVolume Room;  ///< The leaf's box, while there is a leaf.
    LocalSolid Local;   ///< The collider's shape, as of its last change.
    Solid Shape;        ///< As of the index's last refresh.
    Bounds Box;         ///< Likewise.

    Collider& Owner;
    Ref<Rigidbody> Body;
    /// Counts up with every collider that is switched on, and is 0 while this one is off. Whatever needs an order
    /// uses this one, never an address, so that a run can be repeated.
    uint64_t Serial = 0;
    size_t Slot = 0;
    std::optional<size_t> ListenerSlot;
    Obstacle* StandIn = nullptr;  ///< Set while the simulation has it as an obstacle.

private:
    bool IsLimbOf(const ColliderProxy& other) const;
};

inline bool EnabledBefore(const Collider& a, const Collider& b)
{
    return ColliderProxy::Of(a).Serial < ColliderProxy::Of(b).Serial;
}

}  // namespace Thalor::Engine
