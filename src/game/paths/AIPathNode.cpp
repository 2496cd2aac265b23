/*
 * Finds the node's path among its parents and enters the node in the scene's grid at Start, until
 * it is destroyed.
 */
#include "game/paths/AIPathNode.h"

#include "game/paths/AIPath.h"
#include "game/paths/AIPathNodeGrid.h"

namespace Thalor::Game {

void AIPathNode::OnCreate()
{
    Path = GetObject().GetInParents<AIPath>();
}

void AIPathNode::Start()
{
    AIPathNodeGrid::Add(*this);
}

void AIPathNode::OnDestroy()
{
    AIPathNodeGrid::Remove(*this);
}

int CompareLineIndices(const AIPathNode& x, const AIPathNode& y)
{
    return x.LineIndex - y.LineIndex;
}

}  // namespace Thalor::Game
