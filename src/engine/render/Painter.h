#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/render/TriangleStream.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Thalor::Engine {

class GpuDevice;
class Texture;

struct PaintVertex {
    Vector3 Position;
    Vector2 Uv;
    Color Tint;  ///< A display colour with straight alpha.
};

/// Draws blended quads in the order given, in as few draw calls as that order allows: a quad joins an earlier batch
/// with its texture whenever it overlaps nothing painted since. With no GL context it draws nothing.
/// On the screen, positions are pixels from the bottom left; under a camera they are points of the world.
class Painter {
public:
    using Quad = std::array<PaintVertex, 4>;

    /// A texture laid whole over the whole target, with one tint.
    struct Cover {
        std::shared_ptr<Texture> Image;
        Color Tint;  ///< A display colour with straight alpha.
    };

    /// In the world, quads are hidden by what stands before them.
    explicit Painter(bool inWorld) : m_InWorld(inWorld) {}

    /// The corners go round the quad, in either direction. With no texture it is plain colour.
    void Draw(const std::shared_ptr<Texture>& texture, const Quad& quad);
    /// `uv` is the part of the texture that is shown, from its bottom left.
    void Draw(const std::shared_ptr<Texture>& texture, const Rect& area, const Color& tint = Color::White,
              const Rect& uv = {0, 0, 1, 1});

    /// Cuts what is drawn from now on to a rectangle, in pixels from the bottom left.
    void SetClip(const std::optional<Rect>& clip) { m_Clip = clip; }
    const std::optional<Rect>& Clip() const { return m_Clip; }

    /// For the renderer: takes out the first quad painted when it is a Cover of `target`, unclipped and shown no
    /// smaller than its texture, so that a pass that fills the target anyway can lay it on in the same stroke.
    std::optional<Cover> TakeCover(const Rect& target);
    /// For the renderer: draws what was painted into the device's current target, and starts afresh.
    void Flush(GpuDevice& device, const Matrix4& toClip);
    /// Forgets what was painted.
    void Clear();

private:
    struct Batch {
        std::shared_ptr<Texture> Image;
        std::optional<Rect> Clip;
        uint32_t FirstQuad = 0;
        uint32_t QuadCount = 0;
        bool IsShrunk = false;  ///< Whether some quad shows the texture smaller than it is.
    };

    /// The box round neighbouring quads of one batch: a line of text, a sliced panel.
    struct Patch {
        Rect Area;
        size_t Owner = 0;
    };

    size_t BatchFor(const std::shared_ptr<Texture>& texture, const Rect& area);
    bool IsCoveredAfter(size_t batch, const Rect& area) const;
    void MarkPainted(size_t batch, const Rect& area);
    void IndexByBatch();

    bool m_InWorld;
    std::optional<Rect> m_Clip;
    std::vector<Batch> m_Batches;
    std::vector<Patch> m_Patches;
    std::vector<uint32_t> m_BatchOfQuad;
    TriangleStream m_Stream;
};

}  // namespace Thalor::Engine
