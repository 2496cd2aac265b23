/*
 * Carries a camera's picture from its first draw to the finished image. Begin() picks what the
 * scene is drawn into, and End() resolves the samples, spreads the bloom, composites and runs the
 * image effects. When none of this is wanted and the target has depth, the scene goes straight
 * into it and End() does nothing. End() may leave the composite waiting for Finish(), which can
 * fold the painter's first layer into it; the settings, the buffers and the target itself have to
 * last until then.
 */
#include "engine/render/gl/PostChain.h"

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/gl/ShaderSources.h"

#include <GLES3/gl3.h>

namespace Thalor::Engine {
namespace {

constexpr int EdgeFilterLevel = 2;
constexpr int FirstHaloDivisor = 4;
/// How much of each halo level comes from the wider one below it.
constexpr float WideHaloShare = 0.62f;
constexpr float HaloGain = 1.5f;

// Acts on the framebuffer bound at the time. The caller has to keep the handle, as it owns the
// storage.
GpuHandle AttachSamples(GLenum attachment, GLenum format, int samples, const Texture& size)
{
    GpuHandle storage(GpuHandle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.Width(), size.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
    return storage;
}

}  // namespace

PostChain::Buffers::Buffers(int width, int height) : Scene(width, height), Spare(width, height, 0)
{
    int divisor = FirstHaloDivisor;
    for (auto& halo : Halos) {
        halo = std::make_shared<RenderTexture>(std::max(width / divisor, 1), std::max(height / divisor, 1), 0);
        divisor *= 2;
    }
}

unsigned PostChain::Buffers::Multisampled(int samples)
{
    // Stores the new count and compares the old one, so the storage is rebuilt only on a change.
    // The size needs no check, as the scene keeps its own for the life of these buffers.
    if (std::exchange(Samples, samples) != samples) {
        SampleFramebuffer = GpuHandle(GpuHandle::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, SampleFramebuffer.Id());
        SampleColors = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, Scene);
        SampleDepths = AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, Scene);
    }
    return SampleFramebuffer.Id();
}

PostChain::PostChain(GpuDevice& gpu)
    : m_Gpu(gpu), m_Extract(MakePass("BloomExtract", Glsl::BloomExtractFragment)),
      m_Blur(MakePass("BloomBlur", Glsl::BloomBlurFragment)),
      m_Composite(MakePass("Composite", Glsl::CompositeFragment))
{}

void PostChain::Begin(const Camera& camera, const RenderTexture& target, int antiAliasing)
{
    // The buffers are about to be drawn over.
    Finish();
    ReadWishes(camera, antiAliasing);
    m_IsDirect = !NeedsComposite() && m_Effects.empty() && m_Samples == 0 && target.HasDepth();
    if (m_IsDirect)
        return m_Gpu.SetTarget(target);

    SelectBuffers(target.Width(), target.Height());
    const unsigned framebuffer = m_Samples > 0 ? m_Buffers->Multisampled(m_Samples) : m_Buffers->Scene.Framebuffer();
    m_Gpu.SetTarget(framebuffer, target.Width(), target.Height());
    // The chain's own buffer starts without the picture underneath, so it is copied in before the
    // scene is drawn.
    if (camera.Clear == CameraClear::DepthOnly)
        m_Gpu.DrawCopy(target);
}

void PostChain::ReadWishes(const Camera& camera, int antiAliasing)
{
    // A camera without such components must not inherit the settings of the one before. Of several
    // enabled PostProcessing components the last wins.
    m_Bloom = {.Enabled = false};
    m_Grading = {};
    m_Effects.clear();
    for (const auto& component : camera.GetObject().Components()) {
        if (!component->IsEnabled())
            continue;
        if (auto* effect = dynamic_cast<ImageEffect*>(component.get()))
            m_Effects.push_back(effect);
        if (const auto* post = dynamic_cast<const PostProcessing*>(component.get())) {
            m_Bloom = post->Bloom;
            m_Grading = post->ColorGrading.Enabled ? post->ColorGrading : ColorGrading{};
        }
    }
    // The picture underneath has no glow in its alpha.
    m_Bloom.Enabled = m_Bloom.Enabled && camera.Clear != CameraClear::DepthOnly;
    // Level 8 on a GPU that allows 4 gives 4 samples; level 2 gives none and turns on the edge
    // filter of the composite instead.
    m_Samples = antiAliasing > EdgeFilterLevel ? std::min(antiAliasing, m_Gpu.Limits().Samples) : 0;
    m_FiltersEdges = antiAliasing == EdgeFilterLevel;
}

// Keeps two sizes, so cameras that alternate between two targets do not allocate each time. A
// third size replaces the one used less recently, which the swap has just brought to the front.
void PostChain::SelectBuffers(int width, int height)
{
    const auto fits = [&] {
        return m_Buffers && m_Buffers->Scene.Width() == width && m_Buffers->Scene.Height() == height;
    };
    if (!fits())
        std::swap(m_Buffers, m_OtherBuffers);
    if (!fits())
        m_Buffers = std::make_unique<Buffers>(width, height);
}

void PostChain::End(const RenderTexture& target, bool mayWait)
{
    if (m_IsDirect)
        return;
    if (m_Samples > 0)
        ResolveSamples();
    if (m_Bloom.Enabled)
        SpreadGlow();
    // Effects need the composited picture as their input, so the composite can wait only when
    // there are none.
    if (m_Effects.empty() && mayWait) {
        m_Waiting = &target;
        return;
    }
    if (m_Effects.empty())
        return Composite(target);

    const RenderTexture* source = &m_Buffers->Scene;
    const RenderTexture* spare = &m_Buffers->Spare;
    if (NeedsComposite()) {
        Composite(*spare);
        std::swap(source, spare);
    }
    // The two buffers take turns as input and output, and the last effect writes to the target.
    // After a composite, the first of three effects reads Spare, the second Scene and the third
    // Spare.
    for (ImageEffect* effect : m_Effects) {
        Log::Guard([&] { effect->OnRenderImage(*source, effect == m_Effects.back() ? target : *spare); });
        std::swap(source, spare);
    }
}

void PostChain::Finish(Painter* layers, std::optional<unsigned> framebuffer)
{
    // Clearing the pointer first makes a second call do nothing. The painter gives up its cover
    // only when a composite is waiting to draw it.
    const RenderTexture* target = std::exchange(m_Waiting, nullptr);
    if (!target)
        return;
    const Rect whole{0, 0, float(target->Width()), float(target->Height())};
    Composite(*target, layers ? layers->TakeCover(whole) : std::nullopt, framebuffer);
}

void PostChain::ResolveSamples()
{
    const RenderTexture& scene = m_Buffers->Scene;
    m_Gpu.SetTarget(scene);
    // Must follow SetTarget(), which binds the scene for reading too.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Buffers->SampleFramebuffer.Id());
    glBlitFramebuffer(0, 0, scene.Width(), scene.Height(), 0, 0, scene.Width(), scene.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void PostChain::SpreadGlow()
{
    const auto& halos = m_Buffers->Halos;
    // A white pixel with alpha 0 exceeds a threshold of 0.8 by 0.2 and so gives 0.4 of its light;
    // with alpha 1 it gives all of it.
    m_Extract.SetFloat("_Threshold", m_Bloom.Threshold);
    m_Gpu.SetTarget(*halos.front());
    m_Gpu.DrawPass(m_Extract, &m_Buffers->Scene);

    const auto blur = [&](size_t from, size_t to, float spread, float weight) {
        m_Blur.Blend = weight < 1 ? BlendMode::Alpha : BlendMode::Opaque;
        m_Blur.SetFloat("_Spread", spread);
        m_Blur.SetFloat("_Weight", weight);
        m_Gpu.SetTarget(*halos[to]);
        m_Gpu.DrawPass(m_Blur, halos[from].get());
    };
    for (size_t level = 1; level < BloomLevels; ++level)
        blur(level - 1, level, 1.5f, 1);
    // Gathers the wide halos back, from the smallest up. With three levels the first would end as
    // 0.38 of itself, 0.24 of the second and 0.38 of the third.
    for (size_t level = BloomLevels - 1; level > 0; --level)
        blur(level, level - 1, 1, WideHaloShare);
}

void PostChain::Composite(const RenderTexture& destination, const std::optional<Painter::Cover>& cover,
                          std::optional<unsigned> framebuffer)
{
    if (cover) {
        m_Composite.SetTexture("_Cover", cover->Image);
        m_Composite.SetVector("_CoverTint", cover->Tint.ToVector());
    }
    m_Composite.SetTexture("_Bloom", m_Buffers->Halos.front());
    m_Composite.SetFloat("_BloomIntensity", m_Bloom.Intensity * HaloGain);
    m_Composite.SetVector("_Filter", m_Grading.Filter.ToVector());
    m_Composite.SetVector("_Grading", {m_Grading.Saturation, m_Grading.Contrast, m_Grading.Vignette, 0});
    m_Gpu.SetTarget(framebuffer.value_or(destination.Framebuffer()), destination.Width(), destination.Height());
    m_Gpu.DrawPass(m_Composite, &m_Buffers->Scene,
                   {.Textured = m_Bloom.Enabled, .Blended = cover.has_value(), .Detail = m_FiltersEdges});
    // The material would otherwise keep the texture alive.
    if (cover)
        m_Composite.SetTexture("_Cover", nullptr);
}

}  // namespace Thalor::Engine
