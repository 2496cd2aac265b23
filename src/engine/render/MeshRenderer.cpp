/*
 * Places a shared mesh in the world and lists its sub-meshes for drawing, each with the material
 * of the same slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Thalor::Engine {

Bounds MeshRenderer::WorldBounds() const
{
    // Without a mesh, a default box is placed instead.
    return (SharedMesh ? SharedMesh->LocalBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) const
{
    if (IsEmpty())
        return;
    const std::vector<SubMesh>& parts = SharedMesh->Data().SubMeshes;
    for (size_t slot = 0; slot < parts.size(); ++slot)
        SubmitPart(list, parts[slot], MaterialAt(slot), nullptr);
}

// Reads SharedMesh without a test, so callers other than Submit must first make sure there is one.
void MeshRenderer::SubmitPart(DrawList& list, const SubMesh& part, const Material& material, const Matrix4* warp) const
{
    const Matrix4& placement = GetTransform().LocalToWorld();
    // The matrix on the right acts first, so `warp` works in world space.
    list.AddMesh(*SharedMesh, part, material, warp ? *warp * placement : placement);
}

bool MeshRenderer::IsEmpty() const
{
    return !SharedMesh || SharedMesh->Data().Indices.empty();
}

}  // namespace Thalor::Engine
