/*
 * Collects what renderers submit and arranges it into draw calls. After Clear, Add is called for
 * the entries to draw; each source's Submit calls back into the Add functions, which record items.
 * Arrange then sorts the items and lets the streamed ones write their triangles in that order, so
 * that neighbours with the same material share a draw. Bones and streamed triangles lie in shared
 * buffers, where items hold ranges.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

#include <limits>

namespace Thalor::Engine {
namespace {

/// Lower depths are drawn first.
float DepthOf(const DrawItem& item, const Vector3& eye)
{
    const float distance = glm::distance(item.Box.Center, eye);
    // Added light needs no order, so it is grouped by material alone.
    if (item.Surface->Blend == BlendMode::Additive)
        return 1;
    // The farthest comes first, so that nearer surfaces blend over it. These depths are never
    // above 0, which puts added light, at 1, after them within the same Order.
    if (item.Surface->Blend == BlendMode::Alpha)
        return -distance;
    // Counting its size sends the ground after what stands on it; coarse bands keep materials together.
    return std::floor(2 * std::log2(1 + distance + glm::length(item.Box.Extents)));
}

auto SortKeyOf(const DrawItem& item)
{
    // Solid items come before blended ones. The slot settles ties between objects, as the sort is
    // not stable and equal items could otherwise swap places between frames.
    return std::tuple(item.Surface->IsBlended(), item.Surface->Order, item.Depth, item.Surface->Serial(),
                      item.Source->GetHandle().Slot);
}

/// Seen runs of a mesh that are this many clusters apart or fewer are drawn as one, to keep the draw calls few.
constexpr int LongestJoinedGap = 1;

/// The clusters that cut the part exactly, or none.
std::span<const MeshCluster> ClustersOf(const Mesh& mesh, const SubMesh& part)
{
    const std::span<const MeshCluster> all = mesh.Clusters();
    // The search relies on clusters being sorted by their first index.
    const auto first = std::ranges::lower_bound(all, part.FirstIndex, {},
                                                [](const MeshCluster& cluster) { return cluster.Part.FirstIndex; });
    const uint32_t end = part.FirstIndex + part.IndexCount;
    uint32_t reached = part.FirstIndex;
    auto last = first;
    for (; last != all.end() && last->Part.FirstIndex == reached && reached < end; ++last)
        reached += last->Part.IndexCount;
    // A gap, or a cluster that runs past the end, makes the cut inexact. For a part of 600 indices
    // from 300, clusters of 360 at 300 and 240 at 660 reach 900 and fit.
    if (reached != end || first == last)
        return {};
    return {first, last};
}

}  // namespace

void DrawList::Clear()
{
    m_Items.clear();
    m_Bones.clear();
    m_Stream.Clear();
}

void DrawList::Add(const RenderScene::Entry& entry, const Frustum* seen)
{
    // The Add functions read these two fields, so they may be called only from within Submit.
    // Without a frustum, meshes are added whole.
    m_Adding = &entry;
    m_Seen = seen;
    entry.Source->Submit(*this);
    m_Seen = nullptr;
}

DrawItem& DrawList::AddItem(const Material& material)
{
    // The box is that of the whole entry, so several runs of one mesh get the same depth.
    return m_Items.emplace_back(DrawItem{.Source = m_Adding->Source, .Surface = &material, .Box = m_Adding->Box});
}

void DrawList::AddMesh(const Mesh& mesh, const SubMesh& part, const Material& material, const Matrix4& placement)
{
    const std::span<const MeshCluster> clusters = m_Seen ? ClustersOf(mesh, part) : std::span<const MeshCluster>();
    if (clusters.empty())
        return AddWhole(mesh, part, material, placement);

    // Blended triangles must keep their order, which one run keeps whatever the sort does.
    const int longestGap = material.IsBlended() ? std::numeric_limits<int>::max() : LongestJoinedGap;
    std::optional<SubMesh> run;
    int gap = 0;
    for (const MeshCluster& cluster : clusters) {
        // Cluster boxes are in the mesh's own space and must be placed in the world before the
        // test.
        if (!m_Seen->Intersects(cluster.Box.Transformed(placement))) {
            ++gap;
            continue;
        }
        if (run && gap <= longestGap) {
            // Clusters follow each other without gaps, so extending the count takes in the hidden
            // ones between. Seen, hidden, seen makes one solid run; with two hidden between, it
            // makes two.
            run->IndexCount = cluster.Part.FirstIndex + cluster.Part.IndexCount - run->FirstIndex;
        } else {
            if (run)
                AddWhole(mesh, *run, material, placement);
            run = cluster.Part;
        }
        gap = 0;
    }
    if (run)
        AddWhole(mesh, *run, material, placement);
}

void DrawList::AddWhole(const Mesh& mesh, const SubMesh& part, const Material& material, const Matrix4& placement)
{
    DrawItem& item = AddItem(material);
    item.Shape = &mesh;
    item.Part = part;
    item.Placement = placement;
}

std::span<MatrixRows> DrawList::AddSkinned(const Mesh& mesh, const SubMesh& part, const Material& material,
                                           const Matrix4& placement)
{
    AddWhole(mesh, part, material, placement);
    DrawItem& item = m_Items.back();
    // The item keeps an offset because growing the buffer may move it. For the same reason the
    // caller must fill the returned span before the next skinned mesh is added.
    item.FirstBone = uint32_t(m_Bones.size());
    item.BoneCount = uint32_t(mesh.Data().BindPoses.size());
    m_Bones.resize(item.FirstBone + item.BoneCount);
    return std::span(m_Bones).subspan(item.FirstBone);
}

void DrawList::AddStreamed(const Material& material)
{
    AddItem(material);
}

void DrawList::Arrange(const View& view)
{
    // Sorting must come first, as triangles are streamed in the order of the items.
    Sort(view);
    GatherStreamed(view);
}

std::span<const MatrixRows> DrawList::BonesOf(const DrawItem& item) const
{
    return std::span(m_Bones).subspan(item.FirstBone, item.BoneCount);
}

void DrawList::Sort(const View& view)
{
    for (DrawItem& item : m_Items)
        item.Depth = DepthOf(item, view.Eye);
    std::ranges::sort(m_Items, {}, SortKeyOf);
}

void DrawList::GatherStreamed(const View& view)
{
    DrawItem* open = nullptr;
    for (DrawItem& item : m_Items) {
        // A mesh in between ends the shared draw, since joining across it would break the sorted
        // order. Streamed, streamed, mesh, streamed gives two streamed draws if the material is
        // the same.
        if (item.Shape) {
            open = nullptr;
            continue;
        }
        if (!open || open->Surface != item.Surface) {
            open = &item;
            open->Part.FirstIndex = uint32_t(m_Stream.Indices.size());
        }
        item.Source->WriteTriangles(m_Stream, view);
        // The count is taken anew after each source, so the open item covers all that was written
        // since it began.
        open->Part.IndexCount = uint32_t(m_Stream.Indices.size()) - open->Part.FirstIndex;
        open->Box.Encapsulate(item.Box);
    }
    // Removes the items whose triangles went into an earlier one, and those that wrote none. This
    // waits until after the loop because `open` points into the list.
    std::erase_if(m_Items, [](const DrawItem& item) { return item.Part.IndexCount == 0; });
}

}  // namespace Thalor::Engine
