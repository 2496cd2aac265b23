/*
 * Collects quads into batches that share a texture and a clip, then draws each batch with one
 * call. Draw appends four vertices per quad in painting order and notes the quad's batch in
 * m_BatchOfQuad, so quad i owns vertices 4i to 4i + 3 whatever its batch. Patches remember roughly
 * where each batch has painted, which tells whether a later quad may join an earlier batch without
 * changing what lies on top. Indices are made only in Flush, where they put the quads into batch
 * order. TakeCover has to come before Flush, which forgets everything.
 */
#include "engine/render/Painter.h"

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuDevice.h"

#include <GLES3/gl3.h>

namespace Thalor::Engine {
namespace {

constexpr uint32_t IndicesPerQuad = 6;
/// How many batches back a quad looks for one to join.
constexpr size_t LookBack = 12;
/// Quads of a batch that follow each other within this many pixels are tested for overlap as one.
constexpr float PatchGap = 12;

/// Whether either triangle of a quad on the screen steps over more than one texel for a pixel along x or along y.
bool IsShrunk(const Painter::Quad& quad, const Texture& texture)
{
    const Vector2 size(float(texture.Width()), float(texture.Height()));
    // The same two triangles that IndexByBatch makes. They are tested apart because a quad that is
    // no parallelogram can stretch its texture differently in each.
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const glm::mat2 onScreen(Vector2(quad[b].Position - quad[a].Position),
                                 Vector2(quad[c].Position - quad[a].Position));
        // A triangle of no area covers no pixel.
        if (glm::determinant(onScreen) == 0)
            continue;
        const glm::mat2 onTexture((quad[b].Uv - quad[a].Uv) * size, (quad[c].Uv - quad[a].Uv) * size);
        // Undoing the screen edges and applying the texture edges gives the texel step for one
        // pixel along x and along y as the two columns. A quad 32 pixels wide that shows 64 texels
        // steps by 2, and its squared length of 4 is over 1.
        const glm::mat2 texelsPerPixel = onTexture * glm::inverse(onScreen);
        if (Math::SquaredLength(texelsPerPixel[0]) > 1 || Math::SquaredLength(texelsPerPixel[1]) > 1)
            return true;
    }
    return false;
}

/// Whether the quad shows the whole texture, upright and unmirrored, on exactly the whole of `area`.
bool CoversWhole(const Painter::Quad& quad, const Rect& area)
{
    return std::ranges::all_of(quad, [&](const PaintVertex& corner) {
        // The comparisons are exact on purpose: a corner halfway along the area has a share of 0.5
        // and is refused. A mirrored texture fails because its Uv differs from the share. The area
        // must not be empty, as its size is divided by.
        const Vector2 share = (Vector2(corner.Position) - area.Min()) / area.Size();
        return corner.Position.z == 0 && (share.x == 0 || share.x == 1) && (share.y == 0 || share.y == 1) &&
               corner.Uv == share && corner.Tint == quad[0].Tint;
    });
}

}  // namespace

void Painter::Draw(const std::shared_ptr<Texture>& texture, const Quad& quad)
{
    // A quad is dropped only if all its corners are invisible; one visible corner still blends a
    // gradient.
    if (!Screen::HasGraphics() ||
        std::ranges::all_of(quad, [](const PaintVertex& corner) { return corner.Tint.A <= 0; }))
        return;
    Vector2 min(Math::Infinity);
    Vector2 max(-Math::Infinity);
    for (const PaintVertex& corner : quad) {
        min = glm::min(min, Vector2(corner.Position));
        max = glm::max(max, Vector2(corner.Position));
    }
    const Rect area = Rect::FromCorners(min, max);
    // Only on the screen are positions in pixels, like the clip.
    if (!m_InWorld && m_Clip && !m_Clip->Overlaps(area))
        return;

    const size_t index = BatchFor(texture, area);
    MarkPainted(index, area);
    // Taken after BatchFor, which may add a batch and so move the array.
    Batch& batch = m_Batches[index];
    ++batch.QuadCount;
    // Where the world is painted, only the camera knows how large a quad shows.
    batch.IsShrunk = batch.IsShrunk || (texture && (m_InWorld || IsShrunk(quad, *texture)));
    m_BatchOfQuad.push_back(uint32_t(index));
    for (const PaintVertex& corner : quad)
        m_Stream.Vertices.push_back({corner.Position, Axis::Up, corner.Tint.ToVector(), corner.Uv});
}

void Painter::Draw(const std::shared_ptr<Texture>& texture, const Rect& area, const Color& tint, const Rect& uv)
{
    const auto corner = [&](const Vector2& share) {
        return PaintVertex{Vector3(area.Min() + area.Size() * share, 0), uv.Min() + uv.Size() * share, tint};
    };
    Draw(texture, Quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

size_t Painter::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& area)
{
    // In the world only the newest batch is tried, since boxes in x and y cannot tell what
    // overlaps under a camera.
    for (size_t back = 1; back <= std::min(m_Batches.size(), m_InWorld ? 1 : LookBack); ++back) {
        const size_t index = m_Batches.size() - back;
        if (m_Batches[index].Image != texture || m_Batches[index].Clip != m_Clip)
            continue;
        // Nothing has been painted after the newest batch, so it needs no test.
        if (back == 1 || !IsCoveredAfter(index, area))
            return index;
        // Looking further back is pointless: whatever covers the area after this batch was also
        // painted after any older one.
        break;
    }
    m_Batches.push_back({texture, m_Clip});
    return m_Batches.size() - 1;
}

bool Painter::IsCoveredAfter(size_t batch, const Rect& area) const
{
    // Patches can be larger than what they hold, so this may report an overlap where there is
    // none. That costs a batch but never the order. The batch's own patches do not count, because
    // quads within a batch keep their order.
    return std::ranges::any_of(m_Patches,
                               [&](const Patch& patch) { return patch.Owner > batch && patch.Area.Overlaps(area); });
}

void Painter::MarkPainted(size_t batch, const Rect& area)
{
    if (!m_Patches.empty() && m_Patches.back().Owner == batch) {
        Rect& last = m_Patches.back().Area;
        // With a patch that ends at x = 100, a quad from 105 widens it, while one from 130 starts
        // a new patch.
        if (last.Overlaps(Rect::FromCorners(area.Min() - PatchGap, area.Max() + PatchGap))) {
            last = Rect::FromCorners(glm::min(last.Min(), area.Min()), glm::max(last.Max(), area.Max()));
            return;
        }
    }
    m_Patches.push_back({area, batch});
}

// A counting sort. The first loop gives each batch its range and sets its count to 0; the second
// counts up again as it fills the range. For quads in batches 0, 1, 0 the ranges start at 0 and 2,
// and quad 2 goes to place 1: indices 6 to 11 hold 8, 9, 10, 8, 10, 11.
void Painter::IndexByBatch()
{
    uint32_t quads = 0;
    for (Batch& batch : m_Batches) {
        batch.FirstQuad = quads;
        quads += std::exchange(batch.QuadCount, 0);
    }
    m_Stream.Indices.resize(size_t(quads) * IndicesPerQuad);
    for (uint32_t quad = 0; quad < quads; ++quad) {
        Batch& batch = m_Batches[m_BatchOfQuad[quad]];
        auto index = m_Stream.Indices.begin() + (batch.FirstQuad + batch.QuadCount++) * IndicesPerQuad;
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            *index++ = quad * 4 + corner;
    }
}

std::optional<Painter::Cover> Painter::TakeCover(const Rect& target)
{
    if (m_InWorld || m_BatchOfQuad.empty() || target.Width <= 0 || target.Height <= 0)
        return std::nullopt;
    // The first quad always starts the first batch.
    Batch& batch = m_Batches.front();
    Quad quad;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const Vertex& vertex = m_Stream.Vertices[corner];
        quad[corner] = {vertex.Position, vertex.Uv, {vertex.Tint.x, vertex.Tint.y, vertex.Tint.z, vertex.Tint.w}};
    }
    const Texture* image = batch.Image.get();
    if (!image || batch.Clip || !CoversWhole(quad, target) || float(image->Width()) > target.Width ||
        float(image->Height()) > target.Height)
        return std::nullopt;

    Cover cover{batch.Image, quad[0].Tint};
    // The batch stays in the list even when this empties it, because m_BatchOfQuad refers to
    // batches by position; Flush skips it. Removing the first four vertices along with the first
    // entry keeps quad i at vertex 4i.
    --batch.QuadCount;
    m_BatchOfQuad.erase(m_BatchOfQuad.begin());
    m_Stream.Vertices.erase(m_Stream.Vertices.begin(), m_Stream.Vertices.begin() + quad.size());
    return cover;
}

void Painter::Flush(GpuDevice& device, const Matrix4& toClip)
{
    // Must run before the stream is handed over, as it writes the indices and the FirstQuad of
    // each batch.
    IndexByBatch();
    device.SetStream(m_Stream);
    for (const Batch& batch : m_Batches) {
        if (batch.QuadCount == 0)
            continue;
        if (const Program* program = device.UsePainter(batch.Image.get(), batch.IsShrunk, m_InWorld)) {
            glUniformMatrix4fv(program->At().ToClip, 1, GL_FALSE, &toClip[0].x);
            device.SetScissor(batch.Clip);
            device.DrawStreamed({batch.FirstQuad * IndicesPerQuad, batch.QuadCount * IndicesPerQuad});
        }
    }
    // Lifts the last batch's clip, which would otherwise cut whatever is drawn next.
    device.SetScissor(std::nullopt);
    Clear();
}

void Painter::Clear()
{
    // The clip goes too, so it has to be set again for the next round of painting.
    m_Clip.reset();
    m_Batches.clear();
    m_Patches.clear();
    m_BatchOfQuad.clear();
    m_Stream.Clear();
}

}  // namespace Thalor::Engine
