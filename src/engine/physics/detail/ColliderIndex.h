#pragma once

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ColliderProxy.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Thalor::Engine {

/// Every enabled collider, in a tree of boxes. A move only marks a collider; the next search brings the marked ones
/// up to date. Searches visit in no fixed order, and a visitor must not change any collider.
class ColliderIndex {
public:
    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void MarkStale(ColliderProxy& collider);
    void Refresh();

    std::span<ColliderProxy* const> All() const { return m_All; }
    /// Those of All() whose object, or whose body's object, hears of trigger overlaps, in no fixed order. Kept up to
    /// date one collider at a time, since a pass over every collider in a crowd would visit each one in memory; only
    /// an object that comes to hear of triggers has it made anew.
    std::span<ColliderProxy* const> TriggerListeners();
    /// To be called when a collider joins a body or leaves it.
    void ReviewListener(ColliderProxy& collider);

    bool LayersCollide(int a, int b) const { return (m_PassedLayers[size_t(a)] & MaskOf(b)) == 0; }
    void SetLayersCollide(int a, int b, bool collide);

    /// Visits the colliders whose bounds reach into the box.
    template <class Visit>
    void ForEachIn(const Bounds& box, Visit&& visit)
    {
        const btDbvtVolume volume = VolumeOf(box);
        Search([&](const btDbvtVolume& node) { return Intersect(node, volume); },
               [&](ColliderProxy& collider) {
                   if (collider.Box.Intersects(box))
                       visit(collider);
               });
    }

    /// Visits the colliders near a ray. `reach` is read anew all along, so a visitor can cut the search short.
    template <class Visit>
    void ForEachAlong(const Ray& ray, const float& reach, Visit&& visit)
    {
        const Vector3 pace = glm::clamp(1.0f / ray.Direction, -BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        const auto crosses = [&](const btDbvtVolume& node) {
            const Vector3 low = (FromBullet(node.Mins()) - ray.Origin) * pace;
            const Vector3 high = (FromBullet(node.Maxs()) - ray.Origin) * pace;
            const Vector3 enter = glm::min(low, high);
            const Vector3 leave = glm::max(low, high);
            return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, reach});
        };
        Search(crosses, visit);
    }

private:
    static btDbvtVolume VolumeOf(const Bounds& box)
    {
        return btDbvtVolume::FromCE(ToBullet(box.Center), ToBullet(box.Extents));
    }

    template <class Enters, class Visit>
    void Search(Enters&& enters, Visit&& visit)
    {
        Refresh();
        if (m_Tree.m_root)
            Descend(*m_Tree.m_root, enters, visit);
    }

    template <class Enters, class Visit>
    static void Descend(const btDbvtNode& node, Enters& enters, Visit& visit)
    {
        if (!enters(node.volume))
            return;
        if (node.isleaf()) {
            visit(*static_cast<ColliderProxy*>(node.data));
            return;
        }
        Descend(*node.childs[0], enters, visit);
        Descend(*node.childs[1], enters, visit);
    }

    void Place(ColliderProxy& collider);
    static bool IsListener(const ColliderProxy& collider);
    void List(ColliderProxy& collider);
    void Unlist(ColliderProxy& collider);

    btDbvt m_Tree;
    std::vector<ColliderProxy*> m_All;
    std::vector<ColliderProxy*> m_Stale;
    std::vector<ColliderProxy*> m_Listeners;
    std::optional<uint64_t> m_ListenersVersion;  ///< The objects' handling version when the list was made.
    std::array<LayerMask, 32> m_PassedLayers{};
    uint64_t m_LastSerial = 0;
};

}  // namespace Thalor::Engine
