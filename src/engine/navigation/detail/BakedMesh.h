#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Solid.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>

namespace Thalor::Engine {

/// A point on the navigation mesh and the polygon that holds it.
struct MeshPoint {
    dtPolyRef Polygon = 0;
    Vector3 Position{};
};

/// The walkable polygons found on a set of solids, ready to be searched.
class BakedMesh {
public:
    /// Throws std::runtime_error when nothing is walkable.
    BakedMesh(std::span<const Solid> solids, const NavMeshSettings& settings);

    std::optional<MeshPoint> Nearest(Vector3 position, float radius) const;

    /// A point of the mesh, which only follows the ground roughly, brought to the height of the ground itself.
    Vector3 OnGround(Vector3 position) const;

    dtNavMeshQuery& Query() { return m_Query; }
    const dtQueryFilter& Filter() const { return m_Filter; }

private:
    CollisionMesh m_Ground;
    dtNavMesh m_Polygons;
    dtNavMeshQuery m_Query;
    dtQueryFilter m_Filter;
};

}  // namespace Thalor::Engine
