/*
 * Spreads the index over square tiles, each a Grid2D. Add picks or makes the tile under the object
 * and takes the object out of the others; OverlapCircle gathers quads from every tile and then
 * measures each object in them. m_LastUsedGrid is only a hint that shortens the search for a tile.
 */
#include "framework/managers/SearchGrid2D.h"

#include "framework/core/math/MathHelper.h"

namespace Thalor::Framework::Managers {

SearchGrid2D::SearchGrid2D(int gridDimension, float quadSize) : m_GridDimension(gridDimension), m_QuadSize(quadSize)
{
    // Written as a negation so that a NaN quad size is refused as well.
    if (gridDimension <= 0 || !(quadSize > 0))
        throw std::invalid_argument("A search grid needs a positive dimension and quad size");
}

size_t SearchGrid2D::FindOrMakeGrid(Vector3 point)
{
    if (m_LastUsedGrid < m_Grids.size() && m_Grids[m_LastUsedGrid].Contains(point))
        return m_LastUsedGrid;
    for (size_t index = 0; index < m_Grids.size(); ++index) {
        if (m_Grids[index].Contains(point))
            return index;
    }

    // Tiles are centred on the multiples of their length.
    const double length = float(m_GridDimension) * m_QuadSize;
    // With a length of 50, x = 10 gives a tile from -25 to 25, and x = 30 one from 25 to 75.
    const auto tileStart = [length](float at) { return float((std::floor(at / length + 0.5) - 0.5) * length); };
    m_Grids.emplace_back(tileStart(point.x), tileStart(point.z), m_GridDimension, m_QuadSize);
    return m_Grids.size() - 1;
}

void SearchGrid2D::Add(Transform& transform)
{
    const Vector3 position = transform.Position();
    if (!std::isfinite(position.x) || !std::isfinite(position.z))
        throw std::invalid_argument("An object without a finite position cannot be filed");

    m_LastUsedGrid = FindOrMakeGrid(position);
    // An object that has crossed into another tile is removed from its old one; otherwise a search
    // could find it twice.
    for (size_t index = 0; index < m_Grids.size(); ++index) {
        if (index == m_LastUsedGrid)
            m_Grids[index].Add(transform);
        else
            m_Grids[index].Remove(transform);
    }
}

bool SearchGrid2D::Remove(const Transform& transform)
{
    for (size_t index = 0; index < m_Grids.size(); ++index) {
        if (m_Grids[index].Remove(transform)) {
            m_LastUsedGrid = index;
            return true;
        }
    }
    return false;
}

void SearchGrid2D::Update(Transform& transform)
{
    // Remove also points the hint at the old tile, which Add then tries first. An object that was
    // not stored is simply added.
    Remove(transform);
    Add(transform);
}

void SearchGrid2D::Clear()
{
    m_Grids.clear();
    m_LastUsedGrid = 0;
}

std::vector<SearchGridResult> SearchGrid2D::OverlapCircle(Vector3 position, float radius,
                                                          std::optional<std::string_view> tag) const
{
    // The list may still point to quads that Clear has destroyed, so it is emptied before use.
    // Searches share it and must not overlap in time.
    m_QuadList.clear();
    for (const Grid2D& grid : m_Grids)
        grid.GetQuads(position, radius, m_QuadList);

    std::vector<SearchGridResult> results;
    for (const Quad* quad : m_QuadList) {
        for (const Ref<Transform>& transform : quad->Objetcs) {
            if (!transform || (tag && transform->GetObject().Tag != *tag))
                continue;
            // The quads only narrow the choice; the distance uses the present position. An object
            // that moved without Update is still looked for in its old quad.
            const float distance = MathHelper::HorizontalDistance(position, transform->Position());
            if (distance <= radius)
                results.emplace_back(transform, distance);
        }
    }
    return results;
}

}  // namespace Thalor::Framework::Managers
