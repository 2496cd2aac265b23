#pragma once

#include "framework/core/collections/Comparers.h"
#include "framework/managers/Grid2D.h"

#include <deque>

namespace Thalor::Framework::Managers {

/// An object that a search found, and how far away it is as seen from above.
class SearchGridResult final : public IDistance {
public:
    Ref<Engine::Transform> Transform;

    SearchGridResult(Ref<Engine::Transform> transform, float distance) : Transform(transform), m_Distance(distance) {}

    float Distance() const override { return m_Distance; }
    void SetDistance(float distance) override { m_Distance = distance; }

private:
    float m_Distance;
};

using SearchGridResultComparer = IDistanceComparer;

/// Finds the objects near a point of the ground plane; heights are ignored. An object is filed under the place where
/// it was when it was added or last updated. The plane is tiled with grids, each made when it is first needed.
class SearchGrid2D {
public:
    /// Throws std::invalid_argument unless both are above 0.
    SearchGrid2D(int gridDimension, float quadSize);

    int GridDimension() const { return m_GridDimension; }
    float QuadSize() const { return m_QuadSize; }

    /// An object is never stored twice. Throws std::invalid_argument for a position that is not finite.
    void Add(Transform& transform);
    /// False when it was not stored.
    bool Remove(const Transform& transform);
    /// Files an object that has moved.
    void Update(Transform& transform);
    void Clear();

    /// The stored objects within the radius, of one tag when that is given. They are not sorted by distance.
    std::vector<SearchGridResult> OverlapCircle(Vector3 position, float radius,
                                                std::optional<std::string_view> tag = {}) const;

    /// The grids, in the order in which they were made.
    auto begin() const { return m_Grids.begin(); }
    auto end() const { return m_Grids.end(); }

private:
    size_t FindOrMakeGrid(Vector3 point);

    int m_GridDimension;
    float m_QuadSize;
    std::deque<Grid2D> m_Grids;
    size_t m_LastUsedGrid = 0;                    ///< Tried first.
    mutable std::vector<const Quad*> m_QuadList;  ///< Reused by every search.
};

}  // namespace Thalor::Framework::Managers
