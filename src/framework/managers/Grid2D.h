#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Thalor::Framework::Managers {

/// One cell of a Grid2D.
struct Quad {
    int Row = 0;                          ///< Counts along x.
    int Column = 0;                       ///< Counts along z.
    std::vector<Ref<Transform>> Objetcs;  ///< In the order in which they were added.
};

/// One square tile of a SearchGrid2D, cut into quads that are made when something first falls into them.
class Grid2D {
public:
    /// `x` and `z` are its lowest corner.
    Grid2D(float x, float z, int dimention, float quadSize);

    float X() const { return m_X; }
    float Z() const { return m_Z; }
    float Right() const { return m_X + Length(); }
    float Top() const { return m_Z + Length(); }
    int Dimention() const { return m_Dimention; }
    float QuadSize() const { return m_QuadSize; }
    float Length() const { return float(m_Dimention) * m_QuadSize; }
    /// Row by row; null where no quad was made.
    const std::vector<std::unique_ptr<Quad>>& Quads() const { return m_Quads; }

    /// All four edges belong to the grid.
    bool Contains(Vector3 point) const;
    /// Stores the transform in the quad that it is in now, and in no other. False when it is outside the grid.
    bool Add(Transform& transform);
    /// Finds the transform wherever it has moved since it was added.
    bool Remove(const Transform& transform);
    void Clear();

    /// Null outside the grid.
    Quad* GetQuad(Vector3 point, bool create);
    /// Appends the quads that a circle may reach, row by row, and gives their number. The point may be outside.
    int GetQuads(Vector3 point, float radius, std::vector<const Quad*>& buffer) const;

private:
    int64_t IndexAt(float offset) const;

    float m_X;
    float m_Z;
    int m_Dimention;
    float m_QuadSize;
    std::vector<std::unique_ptr<Quad>> m_Quads;
    std::unordered_map<uint64_t, Quad*>
        m_Homes;  ///< By the transform's handle, which unlike an address is never reused.
};

}  // namespace Thalor::Framework::Managers
