#pragma once

#include "engine/render/Mesh.h"

#include <memory>

/// Simple meshes centred on the origin, with normals and texture coordinates. Each is made once and shared.
namespace Thalor::Engine::MeshShapes {

/// A unit square in the xy plane, seen by a camera that looks along +z.
const std::shared_ptr<Mesh>& Quad();
/// A unit square in the xz plane, seen from above.
const std::shared_ptr<Mesh>& Plane();
/// Edges of length 1.
const std::shared_ptr<Mesh>& Cube();
/// Diameter 1.
const std::shared_ptr<Mesh>& Sphere();

}  // namespace Thalor::Engine::MeshShapes
