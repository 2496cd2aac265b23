/*
 * Gathers static opaque meshes into groups, then gives the root one new renderer for each group.
 * The new children are added only after the walk over the old renderers has ended, so one call
 * never merges its own results.
 */
#include "engine/render/StaticScenery.h"

#include "engine/render/MeshRenderer.h"

namespace Thalor::Engine {
namespace {

/// What must be equal for two parts to be drawn as one.
struct GroupKey {
    std::shared_ptr<Material> Surface;
    glm::ivec2 Cell;
    int Layer;
    bool CastShadows;
    bool ReceiveShadows;

    // Materials compare by pointer, so two that merely look alike stay in separate groups.
    bool operator==(const GroupKey&) const = default;
};

struct Group {
    GroupKey Key;
    MeshData Data;
};

bool CanMerge(const MeshRenderer& renderer)
{
    const MaterialList& materials = renderer.SharedMaterials();
    return renderer.IsStatic && renderer.IsEnabled() && renderer.SharedMesh &&
           renderer.SharedMesh->Data().BoneWeights.empty() && !materials.empty() &&
           std::ranges::all_of(materials, [](const auto& material) { return material && !material->IsBlended(); });
}

void AddToGroups(std::vector<Group>& groups, const MeshRenderer& renderer, const Matrix4& worldToRoot, float cellSize)
{
    const MeshData& data = renderer.SharedMesh->Data();
    const MaterialList& materials = renderer.SharedMaterials();
    // The centre alone picks the cell, so a large mesh is not split, and height plays no part.
    // Rounding down keeps the cells even across zero: with cells of 40, x = -10 falls in cell -1
    // and x = 10 in cell 0, where truncation would put both in 0.
    const Vector3 cell = glm::floor(renderer.WorldBounds().Center / cellSize);
    for (size_t slot = 0; slot < data.SubMeshes.size(); ++slot) {
        // Further slots share the last material, as in Renderer::MaterialAt(). CanMerge() has
        // ruled out an empty list, for which size() - 1 would wrap.
        const GroupKey key{materials[std::min(slot, materials.size() - 1)], glm::ivec2(cell.x, cell.z),
                           renderer.GetObject().Layer(), renderer.CastShadows, renderer.ReceiveShadows};
        auto group = std::ranges::find(groups, key, &Group::Key);
        if (group == groups.end())
            group = groups.insert(group, {key});
        // Vertices go to world space and from there into the root's, as the merged object hangs
        // below the root.
        group->Data.Append(data, data.SubMeshes[slot], worldToRoot * renderer.GetTransform().LocalToWorld());
    }
}

}  // namespace

void MergeStaticScenery(SceneObject& root, float cellSize)
{
    // Written as a negation so that NaN is refused too.
    if (!(cellSize > 0))
        throw std::invalid_argument("The cell size must be positive");

    std::vector<Group> groups;
    const Matrix4 worldToRoot = root.GetTransform().WorldToLocal();
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (CanMerge(*renderer)) {
            AddToGroups(groups, *renderer, worldToRoot, cellSize);
            // Its triangles now live in a group; left enabled, it would be drawn twice.
            renderer->SetEnabled(false);
        }
    }

    for (Group& group : groups) {
        SceneObject& object = root.AddChild("MergedScenery");
        object.SetLayer(group.Key.Layer);
        object.Add<MeshRenderer>([&](MeshRenderer& merged) {
            // Moves only the vertices out of the group; its key is still read below.
            merged.SharedMesh = std::make_shared<Mesh>(std::move(group.Data));
            merged.SetMaterial(group.Key.Surface);
            merged.IsStatic = true;
            merged.CastShadows = group.Key.CastShadows;
            merged.ReceiveShadows = group.Key.ReceiveShadows;
        });
    }
}

}  // namespace Thalor::Engine
