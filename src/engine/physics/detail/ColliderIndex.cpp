#include "engine/physics/detail/ColliderIndex.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/Handling.h"

namespace Thalor::Engine {
namespace {

/// A leaf is this much larger than its collider on every side, so most moves leave the tree as it is.
constexpr float Slack = 0.4f;

}  // namespace

void ColliderIndex::Add(ColliderProxy& collider)
{
    collider.Serial = ++m_LastSerial;
    collider.Slot = m_All.size();
    m_All.push_back(&collider);
    collider.Holder.GetTransform().AddWatcher(collider);
    MarkStale(collider);
    ReviewListener(collider);
}

void ColliderIndex::Remove(ColliderProxy& collider)
{
    Unlist(collider);
    collider.Serial = 0;
    collider.Holder.GetTransform().RemoveWatcher(collider);
    if (collider.Leaf)
        m_Tree.remove(std::exchange(collider.Leaf, nullptr));

    m_All.back()->Slot = collider.Slot;
    m_All[collider.Slot] = m_All.back();
    m_All.pop_back();

    if (collider.StaleSlot) {
        m_Stale.back()->StaleSlot = collider.StaleSlot;
        m_Stale[*collider.StaleSlot] = m_Stale.back();
        m_Stale.pop_back();
        collider.StaleSlot.reset();
    }
}

void ColliderIndex::MarkStale(ColliderProxy& collider)
{
    if (collider.StaleSlot)
        return;
    collider.StaleSlot = m_Stale.size();
    m_Stale.push_back(&collider);
}

void ColliderIndex::Refresh()
{
    // A crowd's colliders lie all over memory, and each waits on two trips there: one to its proxy, and then one to
    // its transform. Asking early for those of the colliders a few places on lets the trips overlap.
    constexpr size_t Ahead = 4;
    constexpr size_t RefreshedPart = 4 * CacheLine;
    for (size_t slot = 0; slot < m_Stale.size(); ++slot) {
        if (slot + 2 * Ahead < m_Stale.size())
            Prefetch(m_Stale[slot + 2 * Ahead], RefreshedPart);
        if (slot + Ahead < m_Stale.size())
            Prefetch(&m_Stale[slot + Ahead]->Holder.GetTransform(), sizeof(Transform));
        ColliderProxy* collider = m_Stale[slot];
        collider->StaleSlot.reset();
        collider->Shape = collider->Local.PlacedBy(collider->Holder.GetTransform());
        collider->Box = collider->Shape.GetBounds();
        Place(*collider);
    }
    m_Stale.clear();
}

void ColliderIndex::Place(ColliderProxy& collider)
{
    btDbvtVolume volume = VolumeOf(collider.Box);
    if (collider.Leaf && collider.Room.Contain(volume))
        return;
    // One box that is not a number would spoil every box above it in the tree.
    if (!std::isfinite(Math::SquaredLength(collider.Box.Max())))
        return;
    volume.Expand(ToBullet(Vector3(Slack)));
    collider.Room = volume;
    if (collider.Leaf)
        m_Tree.update(collider.Leaf, volume);
    else
        collider.Leaf = m_Tree.insert(volume, &collider);
}

std::span<ColliderProxy* const> ColliderIndex::TriggerListeners()
{
    // Both only count up, so their sum changes whenever either does.
    const uint64_t version = HandlingVersion(Step::Trigger) + HandlingVersion(Step::TriggerStay);
    if (m_ListenersVersion == version)
        return m_Listeners;
    m_Listeners.clear();
    for (ColliderProxy* collider : m_All) {
        collider->ListenerSlot.reset();
        if (IsListener(*collider))
            List(*collider);
    }
    m_ListenersVersion = version;
    return m_Listeners;
}

void ColliderIndex::ReviewListener(ColliderProxy& collider)
{
    // Until the list is first made there is nothing to keep.
    if (!m_ListenersVersion)
        return;
    const bool listens = collider.Serial != 0 && IsListener(collider);
    if (listens && !collider.ListenerSlot)
        List(collider);
    else if (!listens)
        Unlist(collider);
}

bool ColliderIndex::IsListener(const ColliderProxy& collider)
{
    return collider.IsHeard(Step::Trigger) || collider.IsHeard(Step::TriggerStay);
}

void ColliderIndex::List(ColliderProxy& collider)
{
    collider.ListenerSlot = m_Listeners.size();
    m_Listeners.push_back(&collider);
}

void ColliderIndex::Unlist(ColliderProxy& collider)
{
    if (!collider.ListenerSlot)
        return;
    m_Listeners.back()->ListenerSlot = collider.ListenerSlot;
    m_Listeners[*collider.ListenerSlot] = m_Listeners.back();
    m_Listeners.pop_back();
    collider.ListenerSlot.reset();
}

void ColliderIndex::SetLayersCollide(int a, int b, bool collide)
{
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& passed = m_PassedLayers.at(size_t(layer));
        passed = collide ? passed & ~MaskOf(other) : passed | MaskOf(other);
    }
}

}  // namespace Thalor::Engine
