#pragma once

#include "engine/render/PostProcessing.h"
#include "engine/render/gl/GpuDevice.h"

namespace Thalor::Engine {

class ImageEffect;

/// The way from a drawn scene to a camera's target: anti-aliasing, bloom and grading, then the image effects.
/// A camera that wants none of them draws straight into its target.
class PostChain {
public:
    explicit PostChain(GpuDevice& gpu);

    /// Makes the device's target the one that the camera's scene is drawn into.
    void Begin(const Camera& camera, const RenderTexture& target, int antiAliasing);
    /// Whether the scene is to write glow, for the bloom, in place of alpha.
    bool WantsGlow() const { return m_Bloom.Enabled; }
    /// With `mayWait`, a picture whose last pass is the composite leaves that pass to Finish(), which can lay a cover
    /// from the screen's painter on in the same stroke.
    void End(const RenderTexture& target, bool mayWait = false);
    /// Draws the composite that End() left, if any, with the first cover that `layers` holds laid over it. With a
    /// framebuffer of the target's size it goes there in place of the target.
    void Finish(Painter* layers = nullptr, std::optional<unsigned> framebuffer = std::nullopt);
    /// The target of the composite that End() left, if any.
    const RenderTexture* Waiting() const { return m_Waiting; }

private:
    static constexpr size_t BloomLevels = 3;

    /// The working pictures for one size of target. Each takes memory only once it is used.
    struct Buffers {
        Buffers(int width, int height);
        unsigned Multisampled(int samples);

        RenderTexture Scene;
        RenderTexture Spare;
        std::array<std::shared_ptr<RenderTexture>, BloomLevels> Halos;  ///< Each half the size of the one before.
        int Samples = 0;
        GpuHandle SampleFramebuffer;
        GpuHandle SampleColors;
        GpuHandle SampleDepths;
    };

    void ReadWishes(const Camera& camera, int antiAliasing);
    void SelectBuffers(int width, int height);
    bool NeedsComposite() const { return m_Bloom.Enabled || m_Grading.Enabled || m_FiltersEdges; }
    void ResolveSamples();
    void SpreadGlow();
    void Composite(const RenderTexture& destination, const std::optional<Painter::Cover>& cover = std::nullopt,
                   std::optional<unsigned> framebuffer = std::nullopt);

    GpuDevice& m_Gpu;
    Material m_Extract;
    Material m_Blur;
    Material m_Composite;
    std::unique_ptr<Buffers> m_Buffers;
    std::unique_ptr<Buffers> m_OtherBuffers;  ///< Two cameras of different sizes must not evict each other's.

    Bloom m_Bloom;
    ColorGrading m_Grading;
    std::vector<ImageEffect*> m_Effects;
    int m_Samples = 0;
    bool m_FiltersEdges = false;
    bool m_IsDirect = true;
    const RenderTexture* m_Waiting = nullptr;  ///< The target of the composite that End() left.
};

}  // namespace Thalor::Engine
