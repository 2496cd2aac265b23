/*
 * Gathers the touches of a step and compares them with those of the step before to send enter,
 * stay and exit notices. AddCollision and AddOverlap put each pair into one fixed order; Deliver
 * then sorts and merges the list, sends the notices and keeps the list for next time. Colliders
 * are recognised by serial, so one that was switched off and on again counts as new.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Thalor::Engine {

void ContactTracker::AddCollision(const ColliderProxy& a, const ColliderProxy& b, Vector3 point, Vector3 normal,
                                  float depth)
{
    const auto isHeard = [](const ColliderProxy& c) {
        return c.IsHeard(Step::Collision) || c.IsHeard(Step::CollisionStay);
    };
    if (isHeard(a) || isHeard(b))
        Add({{Side{a.Owner, a.Serial}, Side{b.Owner, b.Serial}}, false, point, normal, depth});
}

void ContactTracker::AddOverlap(const ColliderProxy& a, const ColliderProxy& b)
{
    Add({{Side{a.Owner, a.Serial}, Side{b.Owner, b.Serial}}, true});
}

void ContactTracker::Add(Touch touch)
{
    // The lower serial goes first, so serials (7, 3) and (3, 7) both become (3, 7) and share a
    // key. The normal must flip with the sides to keep pointing out of the second.
    if (touch.Sides[0].Serial > touch.Sides[1].Serial) {
        std::swap(touch.Sides[0], touch.Sides[1]);
        touch.Normal = -touch.Normal;
    }
    m_Current.push_back(touch);
}

void ContactTracker::SortAndMerge()
{
    // Negating the depth puts the deepest point of a pair first, and unique keeps the first: of
    // depths 0.01 and 0.03, the one at 0.03 stays.
    std::ranges::sort(m_Current, {}, [](const Touch& touch) { return std::pair(touch.Key(), -touch.Depth); });
    const auto repeats = std::ranges::unique(m_Current, {}, &Touch::Key);
    m_Current.erase(repeats.begin(), repeats.end());
}

bool ContactTracker::Holds(const std::vector<Touch>& sorted, const Touch& touch)
{
    return std::ranges::binary_search(sorted, touch.Key(), {}, &Touch::Key);
}

void ContactTracker::Deliver()
{
    SortAndMerge();
    for (const Touch& touch : m_Previous)
        if (!Holds(m_Current, touch))
            Send(touch, Phase::Exit);

    for (const Touch& touch : m_Current) {
        const bool isOld = Holds(m_Previous, touch);
        const bool isLive = touch.Sides[0].IsCurrent() && touch.Sides[1].IsCurrent();
        if (isLive)
            Send(touch, isOld ? Phase::Stay : Phase::Enter);
        // An old pair that a handler has just broken is kept, so the next call can send its exit
        // to the side that is still on. A new pair that was broken before its enter is dropped and
        // gets no exit either.
        if (isLive || isOld)
            m_Delivered.push_back(touch);
    }
    // The delivered touches were added in sorted order, which the binary search in the next call
    // relies on.
    std::swap(m_Previous, m_Delivered);
    m_Delivered.clear();
    m_Current.clear();
}

void ContactTracker::Send(const Touch& touch, Phase phase)
{
    for (size_t side = 0; side < 2; ++side) {
        // The side being told must still be on, but the other need only exist. That way a collider
        // hears the exit from one that was switched off.
        if (!touch.Sides[side].IsCurrent() || !touch.Sides[1 - side].Collider)
            continue;
        const Collider& own = *touch.Sides[side].Collider;
        const Rigidbody* body = own.AttachedBody();
        Notify(own.GetObject(), touch, side, phase);
        if (body && &body->GetObject() != &own.GetObject())
            Notify(body->GetObject(), touch, side, phase);
    }
}

void ContactTracker::Notify(SceneObject& object, const Touch& touch, size_t side, Phase phase)
{
    // Indexed by Phase, so the order here must be that of the enum.
    static constexpr std::array TriggerNotices{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                               &Component::OnTriggerExit};
    static constexpr std::array CollisionNotices{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                 &Component::OnCollisionExit};
    const bool stays = phase == Phase::Stay;
    Collider& other = *touch.Sides[1 - side].Collider;
    if (touch.IsTrigger) {
        const auto notice = TriggerNotices[size_t(phase)];
        object.Notify(stays ? Step::TriggerStay : Step::Trigger, [&](Component& c) { (c.*notice)(other); });
        return;
    }
    const auto notice = CollisionNotices[size_t(phase)];
    const Collision collision{touch.Sides[side].Collider, other, touch.Point, side == 0 ? touch.Normal : -touch.Normal};
    object.Notify(stays ? Step::CollisionStay : Step::Collision, [&](Component& c) { (c.*notice)(collision); });
}

}  // namespace Thalor::Engine
