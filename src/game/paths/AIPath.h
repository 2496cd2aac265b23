#pragma once

#include "game/paths/AIPathNode.h"

namespace Thalor::Game {

/// The waypoints of one approach: the nodes below this object, in rows across the road. Row 0 is the farthest from
/// the post, and no row may be empty. Distances are measured as seen from above.
class AIPath : public Component {
public:
    std::vector<Ref<AIPathNode>> FlyStarts;  ///< Where dragons come in.

    int LevelCount() const { return int(m_Points.size()); }
    /// The nodes in row 0.
    int IndexCount() const { return m_Points.empty() ? 0 : int(m_Points.front().size()); }

    /// Measured to each row's first node. The last row is the answer only when there is no other.
    int GetClosestLevel(Vector3 position) const;
    Ref<AIPathNode> GetRandomInClosestLevel(Vector3 position) const { return GetRandom(GetClosestLevel(position)); }
    /// The node in front of the nearest one of the closest row, whose last node is not tried.
    Ref<AIPathNode> GetClosestNode(Vector3 position) const;
    Ref<AIPathNode> GetRandom(int level) const;

    // Each is empty beyond the graph's edge.
    Ref<AIPathNode> GetBack(int level, int index) const { return At(level - 1, index); }
    Ref<AIPathNode> GetFront(int level, int index) const { return At(level + 1, index); }
    Ref<AIPathNode> GetLeft(int level, int index) const { return At(level, index - 1); }
    Ref<AIPathNode> GetRight(int level, int index) const { return At(level, index + 1); }

protected:
    void OnCreate() override;

private:
    Ref<AIPathNode> At(int level, int index) const;

    std::vector<std::vector<Ref<AIPathNode>>> m_Points;  ///< By level, then by line index.
};

/// Marks the object that holds one lane of a path.
class AIPathLine : public Component {
public:
    int Index = 0;
};

}  // namespace Thalor::Game
