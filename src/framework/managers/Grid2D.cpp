/*
 * Files transforms by x and z in a square array of quads and collects the quads near a point.
 * m_Homes maps each transform to the quad that lists it, so the old place is found without the old
 * position. The map and the lists must change together.
 */
#include "framework/managers/Grid2D.h"

namespace Thalor::Framework::Managers {
namespace {

uint64_t KeyOf(const Transform& transform)
{
    const Handle handle = transform.GetHandle();
    // The slot goes above the generation: slot 3 with generation 2 gives 3 * 2^32 + 2.
    return uint64_t(handle.Slot) << 32 | handle.Generation;
}

}  // namespace

Grid2D::Grid2D(float x, float z, int dimention, float quadSize)
    : m_X(x), m_Z(z), m_Dimention(dimention), m_QuadSize(quadSize), m_Quads(size_t(dimention) * size_t(dimention))
{}

bool Grid2D::Contains(Vector3 point) const
{
    return point.x >= m_X && point.x <= Right() && point.z >= m_Z && point.z <= Top();
}

/// The row or column at a distance from the lowest corner, inside the grid or not. The far edge is in the last one.
int64_t Grid2D::IndexAt(float offset) const
{
    // With 10 quads of size 5, an offset of 50 gives 9, not 10. Offsets outside keep their own
    // index: -0.1 gives -1.
    return offset == Length() ? m_Dimention - 1 : Math::FloorToInt(offset / m_QuadSize);
}

Quad* Grid2D::GetQuad(Vector3 point, bool create)
{
    if (!Contains(point))
        return nullptr;

    // Contains adds the length to the corner, while this subtracts the corner from the point. The
    // two can round differently, so the index is held to the last row.
    const auto row = int(std::min<int64_t>(IndexAt(point.x - m_X), m_Dimention - 1));
    const auto column = int(std::min<int64_t>(IndexAt(point.z - m_Z), m_Dimention - 1));
    std::unique_ptr<Quad>& quad = m_Quads[size_t(row * m_Dimention + column)];
    if (!quad && create)
        quad = std::make_unique<Quad>(Quad{row, column, {}});
    return quad.get();
}

int Grid2D::GetQuads(Vector3 point, float radius, std::vector<const Quad*>& buffer) const
{
    // A radius of 12 over quads of 5 reaches 3 quads each way, wherever in its quad the point
    // lies. A negative radius gives 0 or less and finds nothing.
    const int64_t reach = int64_t(Math::FloorToInt(radius / m_QuadSize)) + 1;
    if (reach <= 0)
        return 0;

    // Clips the range to the grid. For a point far outside, the first index ends up above the last
    // (17 and 9, say), and the loops do not run.
    const auto around = [&](float offset) {
        const int64_t index = IndexAt(offset);
        return std::pair(std::max<int64_t>(index - reach, 0), std::min<int64_t>(index + reach, m_Dimention - 1));
    };
    const auto [firstRow, lastRow] = around(point.x - m_X);
    const auto [firstColumn, lastColumn] = around(point.z - m_Z);

    const size_t before = buffer.size();
    for (int64_t row = firstRow; row <= lastRow; ++row) {
        for (int64_t column = firstColumn; column <= lastColumn; ++column) {
            if (const auto& quad = m_Quads[size_t(row * m_Dimention + column)])
                buffer.push_back(quad.get());
        }
    }
    return int(buffer.size() - before);
}

bool Grid2D::Add(Transform& transform)
{
    Quad* quad = GetQuad(transform.Position(), true);
    if (!quad)
        return false;

    const auto home = m_Homes.find(KeyOf(transform));
    // In an unchanged quad the transform keeps its place in the list. Otherwise the old entry must
    // go first, since emplace does not replace an existing key.
    if (home == m_Homes.end() || home->second != quad) {
        Remove(transform);
        quad->Objetcs.emplace_back(transform);
        m_Homes.emplace(KeyOf(transform), quad);
    }
    return true;
}

bool Grid2D::Remove(const Transform& transform)
{
    const auto home = m_Homes.extract(KeyOf(transform));
    if (home)
        std::erase(home.mapped()->Objetcs, &transform);
    return !home.empty();
}

void Grid2D::Clear()
{
    // Only quads named in m_Homes can list anything. They are emptied but stay allocated.
    for (const auto& [key, quad] : m_Homes)
        quad->Objetcs.clear();
    m_Homes.clear();
}

}  // namespace Thalor::Framework::Managers
