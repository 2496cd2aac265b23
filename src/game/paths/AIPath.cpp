/*
 * Gathers the waypoints below this object into rows by level, sorts each row by line index, and
 * answers lookups by level, index or nearness from those rows.
 */
#include "game/paths/AIPath.h"

#include "framework/core/Utility.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Game {

using namespace Framework;

void AIPath::OnCreate()
{
    // Row 0 exists even without nodes, so GetClosestNode finds an empty row and returns nothing.
    m_Points.resize(1);
    for (AIPathNode* node : GetObject().GetAllInChildren<AIPathNode>()) {
        // The maximum keeps rows already made: a node of level 3 turns two rows into four, and a
        // later one of level 1 leaves four.
        m_Points.resize(size_t(std::max(LevelCount(), node->Level + 1)));
        m_Points.at(size_t(node->Level)).push_back(node);
    }
    for (auto& row : m_Points)
        QuickSort(row, AIPathPointIndexComparer::Instance());
}

int AIPath::GetClosestLevel(Vector3 position) const
{
    int closest = 0;
    float least = Math::Infinity;
    // The last row is left out because its nodes have no Front to walk on to.
    for (int level = 0; level < LevelCount() - 1; ++level) {
        const float distance = MathHelper::HorizontalSqrDistance(At(level, 0)->Position(), position);
        if (distance < least) {
            least = distance;
            closest = level;
        }
    }
    return closest;
}

Ref<AIPathNode> AIPath::GetClosestNode(Vector3 position) const
{
    const auto& row = m_Points.at(size_t(GetClosestLevel(position)));
    if (row.empty())
        return nullptr;
    const auto distanceTo = [&](size_t i) { return MathHelper::HorizontalSqrDistance(row[i]->Position(), position); };
    size_t best = 0;
    // Stops at the first node whose successor is no nearer, which relies on the sorted order. In a
    // row of three, best gets no further than 1.
    while (best + 2 < row.size() && distanceTo(best + 1) < distanceTo(best))
        ++best;
    return row[best]->Front;
}

Ref<AIPathNode> AIPath::GetRandom(int level) const
{
    return At(level, Utility::RandomIndex(m_Points.at(size_t(level)).size()));
}

Ref<AIPathNode> AIPath::At(int level, int index) const
{
    if (level < 0 || level >= LevelCount())
        return nullptr;
    const auto& row = m_Points[size_t(level)];
    return index >= 0 && index < int(row.size()) ? row[size_t(index)] : nullptr;
}

}  // namespace Thalor::Game
