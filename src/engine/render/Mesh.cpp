/*
 * Checks triangle data, measures it, and copies it to GL buffers when the mesh is next bound.
 * MeshData is a set of parallel arrays that may be edited freely; Mesh::SetData checks them once,
 * and the measuring and uploading code then indexes them without further tests. SetData also works
 * out the bounds, the reach of the bones and the clusters. SetPositions and SetUvs replace one
 * array and mark the GPU's copy stale. Bind does the uploading, so it needs a current GL context,
 * while the other methods of Mesh work on plain memory.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/VertexLayout.h"

#include <GLES3/gl3.h>

namespace Thalor::Engine {
namespace {

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint);
}

void Validate(const MeshData& data)
{
    const size_t count = data.Positions.size();
    for (const size_t size : {data.Normals.size(), data.Uvs.size(), data.Colors.size(), data.BoneWeights.size()})
        Require(size == 0 || size == count, "A mesh's vertex arrays differ in length");
    Require(data.Indices.size() % 3 == 0, "A mesh's indices are not whole triangles");
    for (const uint32_t index : data.Indices)
        Require(index < count, "A mesh's index names no vertex");
    // The sum is made in size_t because in 32 bits a FirstIndex of 4294967295 plus a count of 3
    // would wrap to 2 and pass.
    for (const SubMesh& part : data.SubMeshes)
        Require(size_t(part.FirstIndex) + part.IndexCount <= data.Indices.size() && part.IndexCount % 3 == 0,
                "A sub-mesh is not a run of its mesh's triangles");
    // This has to come before the loop below, which narrows the bone count to 8 bits: 256 bones
    // would turn into 0 there.
    Require(data.BindPoses.size() <= Mesh::MaxBones, "A mesh has too many bones");
    // All four bone slots must name a bone, even those with a weight of 0. A mesh with weights but
    // no bind poses is therefore refused.
    for (const BoneWeight& weight : data.BoneWeights)
        Require(glm::all(glm::lessThan(weight.Bones, glm::u8vec4(data.BindPoses.size()))),
                "A mesh's vertex names no bone");
}

// Creates the buffer on first use and replaces its whole contents after that. The buffer stays
// bound to `target`, which matters to Upload and Bind: GL ties a vertex attribute to the array
// buffer bound at the time it is described.
template <class T>
void Send(GLenum target, GpuHandle& buffer, const std::vector<T>& values)
{
    if (!buffer)
        buffer = GpuHandle(GpuHandle::Kind::Buffer);
    glBindBuffer(target, buffer.Id());
    glBufferData(target, GLsizeiptr(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

}  // namespace

Vertex MeshData::VertexAt(size_t index) const
{
    return {Positions[index], Normals.empty() ? Axis::Up : Normals[index], Colors.empty() ? Vector4(1) : Colors[index],
            Uvs.empty() ? Vector2(0) : Uvs[index]};
}

void MeshData::CalculateNormals()
{
    // Starting from zero drops earlier normals, so the method can be called again after positions
    // change.
    Normals.assign(Positions.size(), Vector3(0));
    for (size_t i = 0; i + 2 < Indices.size(); i += 3) {
        // Positions.at throws std::out_of_range for a bad index, as this may run on data that
        // Validate has not seen. Normals has the same length, so the unchecked access below is
        // covered too.
        const Vector3 a = Positions.at(Indices[i]);
        // The cross product is twice as long as the triangle's area, so plain adding weights by
        // area: legs of 2 and 1 at a right angle add a vector of length 2, legs of 4 and 1 one of
        // length 4.
        const Vector3 weighted = glm::cross(Positions.at(Indices[i + 1]) - a, Positions.at(Indices[i + 2]) - a);
        for (size_t corner = i; corner < i + 3; ++corner)
            Normals[Indices[corner]] += weighted;
    }
    // A vertex that no triangle uses, or whose triangles cancel out, has a sum of zero, which
    // cannot be normalized; it faces up instead.
    for (Vector3& normal : Normals)
        normal = Math::SquaredLength(normal) > 0 ? glm::normalize(normal) : Axis::Up;
}

// Indices of `other` are used unchecked, so they and `part` must already be valid. `other` must be
// a different object, because its arrays are read while these grow. SubMeshes is left as it was.
void MeshData::Append(const MeshData& other, const SubMesh& part, const Matrix4& placement)
{
    constexpr uint32_t unused = ~0u;
    // The inverse transpose keeps normals at right angles to their surface when the placement
    // scales its axes unevenly.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    // Arrays that are empty here get their defaults first, so that the new entries line up with
    // the new positions.
    Normals.resize(Positions.size(), Axis::Up);
    Colors.resize(Positions.size(), Vector4(1));
    Uvs.resize(Positions.size());

    // Maps each vertex of `other` to its copy, so a vertex shared by several triangles is copied
    // once and stays shared. Vertices outside the part are not copied.
    std::vector<uint32_t> copyOf(other.Positions.size(), unused);
    const size_t first = Indices.size();
    for (const uint32_t index : std::span(other.Indices).subspan(part.FirstIndex, part.IndexCount)) {
        if (copyOf[index] == unused) {
            const Vertex vertex = other.VertexAt(index);
            copyOf[index] = uint32_t(Positions.size());
            Positions.emplace_back(placement * Vector4(vertex.Position, 1));
            Normals.push_back(Math::Normalized(turn * vertex.Normal));
            Colors.push_back(vertex.Tint);
            Uvs.push_back(vertex.Uv);
        }
        Indices.push_back(copyOf[index]);
    }
    // A mirroring placement, such as a scale of -1 along x, reverses the winding. Swapping two
    // corners of each new triangle makes it face outward again; the inverse transpose has the same
    // sign of determinant as the placement.
    if (glm::determinant(turn) < 0)
        for (size_t i = first; i < Indices.size(); i += 3)
            std::swap(Indices[i + 1], Indices[i + 2]);
}

Mesh::Mesh(MeshData data)
{
    SetData(std::move(data));
}

void Mesh::SetData(MeshData data)
{
    // Checking the argument before it is moved in is what leaves the mesh untouched when this
    // throws.
    Validate(data);
    m_Data = std::move(data);
    // Cluster and the renderers walk SubMeshes, so this has to be filled in before them.
    if (m_Data.SubMeshes.empty())
        m_Data.SubMeshes.push_back({0, uint32_t(m_Data.Indices.size())});
    // Dropping the layout makes the next Bind send everything again, indices and skin included,
    // into the buffers already held.
    m_Layout = {};
    Measure();
    Cluster();
}

void Mesh::SetPositions(std::span<const Vector3> positions)
{
    Require(positions.size() == m_Data.Positions.size(), "The number of positions must stay the same");
    std::ranges::copy(positions, m_Data.Positions.begin());
    m_IsStale = true;
    Measure();
    // Boxes measured once would no longer hold what moves.
    m_Clusters.clear();
}

void Mesh::SetUvs(std::span<const Vector2> uvs)
{
    Require(uvs.size() == m_Data.Positions.size(), "There must be one texture coordinate for each position");
    m_Data.Uvs.resize(uvs.size());
    std::ranges::copy(uvs, m_Data.Uvs.begin());
    m_IsStale = true;
}

void Mesh::Measure()
{
    Vector3 min = m_Data.Positions.empty() ? Vector3(0) : m_Data.Positions.front();
    Vector3 max = min;
    for (const Vector3& position : m_Data.Positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // A mesh without vertices gets a box of no size at the origin.
    m_Bounds = Bounds::FromCorners(min, max);

    m_BoneRadii.assign(m_Data.BindPoses.size(), -1);
    for (size_t vertex = 0; vertex < m_Data.BoneWeights.size(); ++vertex) {
        const BoneWeight& skin = m_Data.BoneWeights[vertex];
        // Stopping at the first weight of 0 relies on the weights being sorted heaviest first.
        for (int i = 0; i < 4 && skin.Weights[i] > 0; ++i) {
            const Vector3 fromBone(m_Data.BindPoses[skin.Bones[i]] * Vector4(m_Data.Positions[vertex], 1));
            m_BoneRadii[skin.Bones[i]] = std::max(m_BoneRadii[skin.Bones[i]], glm::length(fromBone));
        }
    }
    MeasureBoneParts();
}

void Mesh::MeasureBoneParts()
{
    constexpr int Stretches = 4;
    // Negative extents mark a box that holds nothing yet; `encapsulate` replaces such a box with
    // the first point, so the origin does not slip in.
    const Bounds none{Vector3(0), Vector3(-1)};
    const auto encapsulate = [](Bounds& box, Vector3 point) {
        box = box.Extents.x < 0 ? Bounds{point, Vector3(0)} : box;
        box.Encapsulate(point);
    };

    // Each vertex in the axes of the bone that leads it, or none.
    std::vector<std::pair<size_t, Vector3>> led;
    std::vector<Bounds> whole(m_Data.BindPoses.size(), none);
    for (const BoneWeight& skin :
         std::span(m_Data.BoneWeights).first(std::min(m_Data.BoneWeights.size(), m_Data.Positions.size()))) {
        const size_t vertex = size_t(&skin - m_Data.BoneWeights.data());
        int strongest = 0;
        for (int i = 1; i < 4; ++i)
            strongest = skin.Weights[i] > skin.Weights[strongest] ? i : strongest;
        const size_t bone = skin.Bones[strongest];
        if (skin.Weights[strongest] <= 0 || bone >= whole.size())
            continue;
        const Vector3 fromBone(m_Data.BindPoses[bone] * Vector4(m_Data.Positions[vertex], 1));
        led.emplace_back(bone, fromBone);
        encapsulate(whole[bone], fromBone);
    }

    // A second pass is needed because a vertex's place along the bone is known only once the
    // bone's whole box is. Box i belongs to bone i / 4, so box 9 is the second stretch of bone 2.
    std::vector<Bounds> stretches(whole.size() * Stretches, none);
    for (const auto& [bone, point] : led) {
        const Bounds& box = whole[bone];
        const Vector3 size = box.Size();
        // The longest side of the box is taken as the bone's length, whichever axis that is.
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        const float share = size[axis] > 0 ? (point[axis] - box.Min()[axis]) / size[axis] : 0;
        // A damaged model's bones can measure infinite or not a number, which puts a vertex nowhere in particular.
        const int stretch = share >= 0 && share < 1 ? int(share * Stretches) : share >= 1 ? Stretches - 1 : 0;
        encapsulate(stretches[bone * Stretches + stretch], point);
    }
    m_BoneParts.clear();
    for (size_t i = 0; i < stretches.size(); ++i)
        if (stretches[i].Extents.x >= 0)
            m_BoneParts.push_back({uint32_t(i / Stretches), stretches[i]});
}

void Mesh::Cluster()
{
    m_Clusters.clear();
    if (!m_Data.BoneWeights.empty() || m_Data.Indices.size() < 3 * SmallestClusteredMesh)
        return;
    for (const SubMesh& part : m_Data.SubMeshes) {
        // Steps by 384 indices, so a sub-mesh of 900 gives runs of 384, 384 and 132. Clusters
        // never span two sub-meshes, and an empty sub-mesh gives none, so `indices.front()` has
        // something to read.
        for (uint32_t first = 0; first < part.IndexCount; first += 3 * TrianglesPerCluster) {
            const SubMesh run{part.FirstIndex + first, std::min(3 * TrianglesPerCluster, part.IndexCount - first)};
            const std::span indices = std::span(m_Data.Indices).subspan(run.FirstIndex, run.IndexCount);
            Vector3 min = m_Data.Positions[indices.front()];
            Vector3 max = min;
            for (const uint32_t index : indices) {
                min = glm::min(min, m_Data.Positions[index]);
                max = glm::max(max, m_Data.Positions[index]);
            }
            m_Clusters.push_back({run, Bounds::FromCorners(min, max)});
        }
    }
}

void Mesh::Bind() const
{
    const bool isNew = !m_Layout;
    if (isNew)
        m_Layout = GpuHandle(GpuHandle::Kind::VertexArray);
    // The vertex array must be bound before anything is sent, since it records the index buffer
    // and the attributes described while it is bound.
    glBindVertexArray(m_Layout.Id());
    // The exchange stands first so that it runs for a new layout too; otherwise the flag would
    // survive and the next Bind would upload the same vertices again.
    if (std::exchange(m_IsStale, false) || isNew)
        Upload();
    // SetPositions and SetUvs touch neither indices nor skin, so those are sent only along with a
    // new layout.
    if (!isNew)
        return;

    Send(GL_ELEMENT_ARRAY_BUFFER, m_Indices, m_Data.Indices);
    if (!m_Data.BoneWeights.empty()) {
        Send(GL_ARRAY_BUFFER, m_Skin, m_Data.BoneWeights);
        VertexLayout::DescribeSkin();
    }
}

void Mesh::Upload() const
{
    // Kept between calls, so that a mesh that changes every frame allocates nothing.
    static std::vector<Vertex> interleaved;
    interleaved.clear();
    for (size_t i = 0; i < m_Data.Positions.size(); ++i)
        interleaved.push_back(m_Data.VertexAt(i));
    Send(GL_ARRAY_BUFFER, m_Vertices, interleaved);
    VertexLayout::DescribeVertices();
}

}  // namespace Thalor::Engine
