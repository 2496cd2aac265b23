#pragma once

#include "engine/physics/detail/ColliderProxy.h"

#include <array>
#include <vector>

namespace Thalor::Engine {

/// Turns the touches of one step after another into begin, stay and end notices.
class ContactTracker {
public:
    /// `normal` points out of `b`. Of several points between one pair, the deepest is reported.
    void AddCollision(const ColliderProxy& a, const ColliderProxy& b, Vector3 point, Vector3 normal, float depth);
    void AddOverlap(const ColliderProxy& a, const ColliderProxy& b);

    /// Sends the notices for what was added since the last call: ends first, then the rest, pair by pair in the order
    /// in which the colliders were enabled. A pair is dropped once a handler has switched off either collider.
    void Deliver();

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };

    struct Side {
        Ref<Engine::Collider> Collider;
        uint64_t Serial;

        /// False once the collider has been off, even if it is on again.
        bool IsCurrent() const { return Collider && ColliderProxy::Of(*Collider).Serial == Serial; }
    };

    struct Touch {
        std::array<Side, 2> Sides;
        bool IsTrigger;
        Vector3 Point{};
        Vector3 Normal{};  ///< Out of the second side.
        float Depth = 0;

        auto Key() const { return std::tuple(Sides[0].Serial, Sides[1].Serial, IsTrigger); }
    };

    void Add(Touch touch);
    void SortAndMerge();
    static bool Holds(const std::vector<Touch>& sorted, const Touch& touch);
    static void Send(const Touch& touch, Phase phase);
    static void Notify(SceneObject& object, const Touch& touch, size_t side, Phase phase);

    std::vector<Touch> m_Current;
    std::vector<Touch> m_Previous;
    std::vector<Touch> m_Delivered;
};

}  // namespace Thalor::Engine
