/*
 * Holds a spatial grid behind a static instance, which OnCreate sets and the static methods use.
 * Until that has run, adding or searching logs an error and has no other effect.
 */
#include "game/paths/AIPathNodeGrid.h"

namespace Thalor::Game {

using namespace Framework::Managers;

void AIPathNodeGrid::OnCreate()
{
    m_Grid.emplace(Dimension, float(QuadSize));
    s_Instance = this;
}

SearchGrid2D* AIPathNodeGrid::ExpectGrid()
{
    if (s_Instance)
        return &*s_Instance->m_Grid;
    Log::Error("AIPathNodeGrid not instantiated");
    return nullptr;
}

void AIPathNodeGrid::Add(AIPathNode& node)
{
    if (SearchGrid2D* grid = ExpectGrid())
        grid->Add(node.GetTransform());
}

void AIPathNodeGrid::Remove(AIPathNode& node)
{
    // Without a grid there is nothing to take the node from, so this stays silent, unlike Add.
    if (s_Instance)
        s_Instance->m_Grid->Remove(node.GetTransform());
}

Ref<AIPathNode> AIPathNodeGrid::GetClosest(Vector3 position)
{
    const SearchGrid2D* grid = ExpectGrid();
    if (!grid)
        return nullptr;
    const std::vector<SearchGridResult> near = grid->OverlapCircle(position, grid->QuadSize());
    const auto nearest = std::ranges::min_element(near, {}, &SearchGridResult::Distance);
    // With no node in reach, min_element returns the end, which must not be dereferenced.
    return nearest == near.end() ? nullptr : nearest->Transform->GetObject().Get<AIPathNode>();
}

}  // namespace Thalor::Game
