#pragma once

#include "engine/render/MeshRenderer.h"

namespace Thalor::Engine {

/// Draws a mesh that follows bones, skinned on the GPU. Its bounds follow the bones too, so a ragdoll is culled where
/// it lies. Without one bone for each bind pose it is drawn as a plain mesh.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Ref<Transform>> Bones;  ///< In the order of the mesh's bind poses.

    Bounds WorldBounds() const override;
    void SubmitPart(DrawList& list, const SubMesh& part, const Material& material, const Matrix4* warp) const override;

private:
    bool IsSkinned() const;
    /// The renderer's own transform stands in for a bone that is gone.
    const Transform& BoneAt(size_t index) const;
};

}  // namespace Thalor::Engine
