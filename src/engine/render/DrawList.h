#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderScene.h"

namespace Thalor::Engine {

struct View;

/// The top three rows of a matrix, which is how the GPU takes a placement.
using MatrixRows = glm::mat3x4;

inline MatrixRows RowsOf(const Matrix4& matrix)
{
    return MatrixRows(glm::transpose(matrix));
}

/// One draw call.
struct DrawItem {
    const Renderer* Source = nullptr;
    const Material* Surface = nullptr;
    const Mesh* Shape = nullptr;  ///< Null: its triangles are in the list's stream.
    SubMesh Part;
    Matrix4 Placement{1};
    uint32_t FirstBone = 0;
    uint32_t BoneCount = 0;
    Bounds Box;
    float Depth = 0;
};

/// What one pass draws. It refers to renderers and their assets, so it is good only until game code next runs.
class DrawList {
public:
    void Clear();
    /// Lists what the entry's renderer draws. Given the volume that is seen, the clusters of large meshes that lie
    /// wholly outside it are left out.
    void Add(const RenderScene::Entry& entry, const Frustum* seen = nullptr);

    // What a renderer calls while it is being added.

    /// Lists the part as one draw call, or, for a clustered mesh in a list that knows what is seen, as a call for
    /// each run of clusters in view.
    void AddMesh(const Mesh& mesh, const SubMesh& part, const Material& material, const Matrix4& placement);
    /// Gives room for one world-space skinning matrix for each of the mesh's bones, which the caller fills at once.
    std::span<MatrixRows> AddSkinned(const Mesh& mesh, const SubMesh& part, const Material& material,
                                     const Matrix4& placement);
    /// The renderer is asked for the triangles once the order is known.
    void AddStreamed(const Material& material);

    /// Puts solid things first, from near to far, and blended ones after them, from far to near. Then gathers the
    /// streamed triangles, joining neighbours that share a material.
    void Arrange(const View& view);

    std::vector<DrawItem>& Items() { return m_Items; }
    const std::vector<DrawItem>& Items() const { return m_Items; }
    std::span<const MatrixRows> BonesOf(const DrawItem& item) const;
    const TriangleStream& Stream() const { return m_Stream; }

private:
    DrawItem& AddItem(const Material& material);
    void AddWhole(const Mesh& mesh, const SubMesh& part, const Material& material, const Matrix4& placement);
    void Sort(const View& view);
    void GatherStreamed(const View& view);

    const RenderScene::Entry* m_Adding = nullptr;
    const Frustum* m_Seen = nullptr;
    std::vector<DrawItem> m_Items;
    std::vector<MatrixRows> m_Bones;
    TriangleStream m_Stream;
};

}  // namespace Thalor::Engine
