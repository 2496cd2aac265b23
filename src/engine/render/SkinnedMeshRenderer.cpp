/*
 * Poses a mesh by its bones, for drawing and for culling. IsSkinned() decides each time whether
 * the bones can be used; if not, bounds and drawing fall back to MeshRenderer and there are no
 * bone boxes.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Thalor::Engine {

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    if (!IsSkinned())
        return MeshRenderer::WorldBounds();

    const std::span<const float> radii = SharedMesh->BoneRadii();
    // An inside-out box, which the first sphere replaces. If no bone adds one, min stays above max
    // and the plain mesh's bounds are returned.
    Vector3 min(Math::Infinity);
    Vector3 max(-Math::Infinity);
    // The bones lie apart in memory: asking for those a few places on lets the trips there overlap.
    constexpr size_t Ahead = 3;
    for (size_t i = 0; i < Bones.size(); ++i) {
        if (i + Ahead < Bones.size())
            Bones[i + Ahead].Prefetch(sizeof(Transform));
        // A negative radius keeps the bone out of the box.
        if (radii[i] < 0)
            continue;
        const Transform& bone = BoneAt(i);
        const Vector3 scale = glm::abs(bone.WorldScale());
        // The sphere must cover the most stretched axis: radius 0.2 at scale (1, -3, 2) becomes
        // 0.6. Without abs() the mirrored axis would be missed.
        const float radius = radii[i] * std::max({scale.x, scale.y, scale.z});
        min = glm::min(min, bone.Position() - radius);
        max = glm::max(max, bone.Position() + radius);
    }
    return min.x <= max.x ? Bounds::FromCorners(min, max) : MeshRenderer::WorldBounds();
}

void SkinnedMeshRenderer::GetBoneBoxes(std::vector<BoneBox>& boxes) const
{
    boxes.clear();
    if (!IsSkinned())
        return;
    for (const BonePart& part : SharedMesh->BoneParts())
        if (part.Bone < Bones.size())
            boxes.push_back({BoneAt(part.Bone).LocalToWorld(), part.Box});
}

void SkinnedMeshRenderer::SubmitPart(DrawList& list, const SubMesh& part, const Material& material,
                                     const Matrix4* warp) const
{
    if (!IsSkinned())
        return MeshRenderer::SubmitPart(list, part, material, warp);

    const std::span<MatrixRows> skin = list.AddSkinned(*SharedMesh, part, material, GetTransform().LocalToWorld());
    for (size_t i = 0; i < skin.size(); ++i) {
        // Read from the right: the bind pose takes a vertex from the mesh's space to the bone's,
        // the bone takes it to the world, and the warp, if there is one, acts there last.
        const Matrix4 pose = BoneAt(i).LocalToWorld() * SharedMesh->Data().BindPoses[i];
        skin[i] = RowsOf(warp ? *warp * pose : pose);
    }
}

bool SkinnedMeshRenderer::IsSkinned() const
{
    // Equal counts are what lets one index serve both Bones and BindPoses.
    return SharedMesh && !SharedMesh->Data().BoneWeights.empty() && Bones.size() == SharedMesh->Data().BindPoses.size();
}

const Transform& SkinnedMeshRenderer::BoneAt(size_t index) const
{
    const Transform* bone = Bones[index].Get();
    return bone ? *bone : GetTransform();
}

}  // namespace Thalor::Engine
