#pragma once

#include "game/paths/AIPathNode.h"

namespace Thalor::Game {

/// The ring of places round the post from which enemies attack: the nodes below this object.
class PlayerAttackPoints : public Component {
public:
    // What the ring was laid out with.
    int Count = 10;
    float Radius = 2;

    static Ref<PlayerAttackPoints> Instance() { return s_Instance; }

    /// The origin when the scene has no ring.
    static Vector3 Center();
    /// The nearest of the points that the fewest walkers hold; empty without a ring.
    static Ref<AIPathNode> GetFreePoint(Vector3 position);
    /// One of the four nearest; empty without a ring.
    static Ref<AIPathNode> GetRandomPoint(Vector3 position);
    static void ResetPoints();

    const std::vector<Ref<AIPathNode>>& Points() const { return m_Points; }

protected:
    void OnCreate() override;

private:
    static inline Ref<PlayerAttackPoints> s_Instance;
    std::vector<Ref<AIPathNode>> m_Points;
};

}  // namespace Thalor::Game
