/*
 * Collects the path nodes below one object when it is created and hands them out through static
 * functions, which all work on the instance created last. Callers choose a node by how many actors
 * it counts or by distance. The counters are only read and zeroed here.
 */
#include "game/paths/PlayerAttackPoints.h"

#include "framework/core/Utility.h"
#include "framework/core/math/MathHelper.h"

namespace Thalor::Game {

using namespace Framework;

void PlayerAttackPoints::OnCreate()
{
    s_Instance = this;
    const std::vector<AIPathNode*> points = GetObject().GetAllInChildren<AIPathNode>();
    m_Points.assign(points.begin(), points.end());
}

Vector3 PlayerAttackPoints::Center()
{
    return s_Instance ? s_Instance->GetTransform().Position() : Vector3(0);
}

Ref<AIPathNode> PlayerAttackPoints::GetFreePoint(Vector3 position)
{
    if (!s_Instance || s_Instance->m_Points.empty())
        return nullptr;
    // The pair compares the counter first and distance only on a tie: a free node 5 away beats one
    // with a single walker 1 away.
    return std::ranges::min(s_Instance->m_Points, {}, [&](const Ref<AIPathNode>& point) {
        return std::pair(point->ActorCounter(), MathHelper::HorizontalSqrDistance(point->Position(), position));
    });
}

Ref<AIPathNode> PlayerAttackPoints::GetRandomPoint(Vector3 position)
{
    constexpr size_t Candidates = 4;
    if (!s_Instance || s_Instance->m_Points.empty())
        return nullptr;
    auto& points = s_Instance->m_Points;
    for (const Ref<AIPathNode>& point : points)
        point->SetDistance(MathHelper::HorizontalDistance(point->Position(), position));
    // This reorders the shared list itself, so the order seen through Points() changes with calls.
    QuickSort(points, IDistanceComparer());
    return points[size_t(Utility::RandomIndex(std::min(Candidates, points.size())))];
}

void PlayerAttackPoints::ResetPoints()
{
    if (s_Instance)
        for (const Ref<AIPathNode>& point : s_Instance->m_Points)
            point->SetActorCounter(0);
}

}  // namespace Thalor::Game
