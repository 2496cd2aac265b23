#pragma once

#include "framework/managers/SearchGrid2D.h"
#include "game/paths/AIPathNode.h"

namespace Thalor::Game {

/// Knows where every node of the scene is, so that a walker that has left its path can rejoin one.
class AIPathNodeGrid : public Component {
public:
    int Dimension = 32;
    int QuadSize = 8;  ///< Metres; also how far GetClosest looks.

    static void Add(AIPathNode& node);
    static void Remove(AIPathNode& node);
    /// Empty when none is within reach.
    static Ref<AIPathNode> GetClosest(Vector3 position);

protected:
    void OnCreate() override;

private:
    /// Logs an error when the scene has no grid.
    static Framework::Managers::SearchGrid2D* ExpectGrid();

    static inline Ref<AIPathNodeGrid> s_Instance;
    std::optional<Framework::Managers::SearchGrid2D> m_Grid;
};

}  // namespace Thalor::Game
