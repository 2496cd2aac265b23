#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/TriangleStream.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Thalor::Engine {

/// The bones that move a vertex, heaviest first. The weights add up to 1.
struct BoneWeight {
    glm::u8vec4 Bones{0};
    Vector4 Weights{1, 0, 0, 0};
};

/// A box round some of the vertices that one bone leads, in that bone's axes.
struct BonePart {
    uint32_t Bone;
    Bounds Box;
};

/// A run of indices drawn with one material.
struct SubMesh {
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// A run of a sub-mesh's triangles, as they lie in the index array, with the box round them.
struct MeshCluster {
    SubMesh Part;
    Bounds Box;
};

/// A list of triangles, which face the side from which they wind clockwise. Every vertex array other than Positions
/// is either empty or as long as it.
struct MeshData {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;     ///< From the bottom left.
    std::vector<Vector4> Colors;  ///< Linear light, unlike a Color. Under an opaque material alpha is 1 - glow.
    std::vector<BoneWeight> BoneWeights;
    std::vector<Matrix4> BindPoses;  ///< For each bone, from the mesh's space to the bone's.
    std::vector<uint32_t> Indices;
    std::vector<SubMesh> SubMeshes;  ///< Left empty, all indices form one.

    /// With the defaults of the arrays that are empty: facing up, white.
    Vertex VertexAt(size_t index) const;

    /// Gives each vertex the area-weighted normal of the triangles that use it.
    void CalculateNormals();
    /// Adds a moved copy of the vertices and triangles of one of another mesh's parts, without its skin.
    void Append(const MeshData& other, const SubMesh& part, const Matrix4& placement);
};

/// Geometry to draw or collide with. The data stays readable, and reaches the GPU when it is next drawn.
class Mesh {
public:
    static constexpr int MaxBones = 64;
    /// Meshes with fewer triangles are drawn whole or not at all.
    static constexpr uint32_t SmallestClusteredMesh = 512;
    static constexpr uint32_t TrianglesPerCluster = 128;

    std::string Name;

    Mesh() = default;
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return m_Data; }
    /// Throws std::invalid_argument, changing nothing, when array lengths disagree or an index points outside.
    void SetData(MeshData data);
    /// These two rewrite one array of a mesh that changes every frame. The vertex count must stay the same.
    void SetPositions(std::span<const Vector3> positions);
    void SetUvs(std::span<const Vector2> uvs);

    const Bounds& LocalBounds() const { return m_Bounds; }
    /// For a large mesh without a skin: its sub-meshes cut into runs of neighbouring triangles, in index order, so
    /// that what lies outside the view can be left out. Empty for other meshes, and once positions are rewritten.
    std::span<const MeshCluster> Clusters() const { return m_Clusters; }
    /// For each bone, how far its vertices reach from its origin; negative for a bone that moves none.
    std::span<const float> BoneRadii() const { return m_BoneRadii; }
    /// A few boxes for each bone that leads a vertex (moves it the most): in the bone's own axes, one for each stretch
    /// of its length. Far tighter than the radii for a long bone, such as one that holds a club.
    std::span<const BonePart> BoneParts() const { return m_BoneParts; }

    /// For the renderer: brings the GPU's copy up to date and binds it.
    void Bind() const;

private:
    void Measure();
    void MeasureBoneParts();
    void Cluster();
    void Upload() const;

    MeshData m_Data;
    Bounds m_Bounds;
    std::vector<float> m_BoneRadii;
    std::vector<BonePart> m_BoneParts;
    std::vector<MeshCluster> m_Clusters;

    mutable GpuHandle m_Layout;
    mutable GpuHandle m_Vertices;
    mutable GpuHandle m_Skin;
    mutable GpuHandle m_Indices;
    mutable bool m_IsStale = true;
};

}  // namespace Thalor::Engine
