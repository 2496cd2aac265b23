#pragma once

#include "engine/render/MeshRenderer.h"

namespace Thalor::Engine {

/// Draws a mesh that follows bones, skinned on the GPU. Its bounds follow the bones too, so a ragdoll is culled where
/// it lies. Without one bone for each bind pose it is drawn as a plain mesh.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// A box round some of the vertices that one bone moves the most, in that bone's axes.
    struct BoneBox {
        Matrix4 ToWorld;
        Bounds Box;
    };

    std::vector<Ref<Transform>> Bones;  ///< In the order of the mesh's bind poses.

    Bounds WorldBounds() const override;
    /// Where the bones hold the mesh now, a few boxes for each bone that leads a vertex; none when it is not skinned.
    void GetBoneBoxes(std::vector<BoneBox>& boxes) const;
    void SubmitPart(DrawList& list, const SubMesh& part, const Material& material, const Matrix4* warp) const override;

private:
    bool IsSkinned() const;
    /// The renderer's own transform stands in for a bone that is gone.
    const Transform& BoneAt(size_t index) const;
};

}  // namespace Thalor::Engine
