/*
 * Keeps two depth maps seen from the sun, one for static casters and one for moving ones.
 * Prepare() sizes both, updates them, binds them and writes what the shaders need into the frame.
 * The static map is drawn again only when its key changes, the moving one on each call. Both
 * updates fill the same m_Casters list and draw it at once, so neither can count on its contents
 * afterwards. Drawing leaves the device's target and frame changed, and the caller must set its
 * own again.
 */
#include "engine/render/gl/SunShadows.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ShaderSources.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Thalor::Engine {
namespace {

// In units of the shadow distance.
constexpr float StaticReach = 2;
// With a shadow distance of 100, the moving map is centred 50 metres ahead of the eye and reaches
// 60 to either side.
constexpr float MovingReach = 0.6f;
constexpr float MovingLead = 0.5f;

/// How far towards the sun, in metres, a moving thing still shades the view.
constexpr float MovingDepth = 150;
/// How far a shadow is taken to fall beyond its caster, when deciding whether the camera can see it.
constexpr float LongestShadow = 60;
/// The shader fades shadows out towards a map's rim, so casters keep clear of it.
constexpr float RimMargin = 1.08f;
constexpr int LargestStaticSide = 3072;
constexpr int SmallestSide = 64;

// Static and moving casters exclude each other, so a caster goes into one map or the other, never
// both. An entry whose layer is 0 casts nothing.
bool Casts(const RenderScene::Entry& entry, bool isStatic)
{
    return entry.Layer != 0 && entry.Source->CastShadows && entry.Source->IsStatic == isStatic;
}

// Sums one number per static caster, made from its handle, its transform's version and the length
// of its box's extents. Adding, removing, moving or resizing one changes the sum; a change to
// anything else about it does not redraw the map.
uint64_t DigestOfScenery(const RenderScene& scene)
{
    uint64_t digest = 0;
    for (const RenderScene::Entry& entry : scene.Renderers()) {
        if (!Casts(entry, true))
            continue;
        const Handle handle = entry.Source->GetHandle();
        // Scrambled before each new part goes in, so that the same numbers in another order give
        // another result.
        uint64_t mixed = handle.Slot;
        for (const uint32_t part : {handle.Generation, entry.Source->GetTransform().Version(),
                                    std::bit_cast<uint32_t>(glm::length(entry.Box.Extents))})
            mixed = RandomGenerator(mixed).Next() ^ part;
        // A sum, as the order of the renderers changes whenever one is removed.
        digest += RandomGenerator(mixed).Next();
    }
    return digest;
}

/// A box round the caster and the level ground that its shadow can fall on.
Bounds WithShadow(Bounds box, const Vector3& sunlight)
{
    // Takes the ground to be at height 0, with a metre to spare. A top at 9 gives a drop of 10,
    // and light falling at 45 degrees then travels about 14 metres. The lower limit on the slope
    // avoids dividing by zero when the sun stands at or below the horizon.
    const float drop = std::max(box.Max().y, 0.0f) + 1;
    const Vector3 fall = sunlight * std::min(drop / std::max(-sunlight.y, 0.01f), LongestShadow);
    // Moving the centre by half the fall and growing by the other half covers the caster as well
    // as the far end of its shadow.
    return {box.Center + fall * 0.5f, box.Extents + glm::abs(fall) * 0.5f};
}

}  // namespace

void SunShadows::Map::Resize(int side)
{
    if (std::exchange(Side, side) == side)
        return;
    // Storage made with glTexStorage2D cannot change its size, so a new side needs a new texture,
    // and with it a new framebuffer.
    Depths = GpuHandle(GpuHandle::Kind::Texture);
    // Either map borrows this unit while it is set up; Prepare() binds both to their own units at
    // the end.
    Bind(Program::StaticShadowUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a comparison, blended between texels by the linear filter. GLES
    // does not filter depth textures linearly without this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    Framebuffer = GpuHandle(GpuHandle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depths.Id(), 0);
}

// The box is in the sun's space, which is only turned and not scaled, so TexelSize is in metres:
// 200 metres across 2048 texels give about 0.1. Side must be set before.
void SunShadows::Map::Cover(const Bounds& box, const Matrix4& worldToSun)
{
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    WorldToClip = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * worldToSun;
    TexelSize = std::max(box.Size().x, box.Size().y) / float(Side);
}

// Clip space runs from -1 to 1 and textures from 0 to 1, so all three axes are halved and moved by
// one half, depth included.
Matrix4 SunShadows::Map::WorldToTexture() const
{
    return Math::Compose(Vector3(0.5f), Quaternion(), Vector3(0.5f)) * WorldToClip;
}

void SunShadows::Map::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, Depths.Id());
}

SunShadows::SunShadows(GpuDevice& gpu)
    : m_Gpu(gpu), m_Depth(MakePass("Depth", Glsl::DepthFragment, Shader::Kind::Surface))
{}

void SunShadows::Prepare(const RenderScene& scene, const Quaternion& sun, const View& view, LayerMask layers,
                         FrameUniforms& frame)
{
    const int side = std::clamp(QualitySettings::Current().ShadowResolution, SmallestSide, m_Gpu.Limits().TextureSize);
    // Sizes come first, as the updates below divide by Side and the static map's key contains it.
    m_Moving.Resize(side);
    // Twice the side of the moving map within the limits: 1024 gives 2048, but 2048 gives 3072.
    m_Static.Resize(std::min({side * 2, LargestStaticSide, m_Gpu.Limits().TextureSize}));
    UpdateStatic(scene, sun, view);
    UpdateMoving(scene, sun, view, layers);

    m_Static.Bind(Program::StaticShadowUnit);
    m_Moving.Bind(Program::MovingShadowUnit);
    frame.StaticShadow = m_Static.WorldToTexture();
    frame.MovingShadow = m_Moving.WorldToTexture();
    frame.ShadowTexel = {m_Static.TexelSize, m_Moving.TexelSize, 1 / float(m_Static.Side), 1 / float(m_Moving.Side)};
}

void SunShadows::UpdateStatic(const RenderScene& scene, const Quaternion& sun, const View& view)
{
    const float reach = view.ShadowRange * StaticReach;
    // With a shadow distance of 100 the reach is 200, and the eye may stray 50 from the centre
    // before the map moves. At least 150 metres round the eye then stay within reach.
    const bool hasWandered = glm::distance(view.Eye, m_Scenery.Center) > reach / 4;
    // Everything that the static map depends on. The old centre is kept until the eye has strayed,
    // or each step of the camera would redraw the map; the side belongs here because Resize()
    // leaves a new, undrawn texture.
    const Scenery scenery{DigestOfScenery(scene), sun, hasWandered ? view.Eye : m_Scenery.Center, reach, m_Static.Side};
    if (std::exchange(m_Scenery, scenery) == scenery)
        return;

    // The map spends its texels on the casters alone, as far as they are within reach.
    const Matrix4 worldToSun = glm::mat4_cast(glm::conjugate(sun));
    const Bounds region{scenery.Center, Vector3(reach)};
    std::optional<Bounds> covered;
    m_Casters.Clear();
    for (const RenderScene::Entry& entry : scene.Renderers()) {
        if (!Casts(entry, true) || !entry.Box.Intersects(region))
            continue;
        m_Casters.Add(entry);
        // Cut to the region before it is turned, so a huge piece of ground counts only with its
        // part in reach.
        const Bounds near =
            Bounds::FromCorners(region.ClosestPoint(entry.Box.Min()), region.ClosestPoint(entry.Box.Max()))
                .Transformed(worldToSun);
        if (covered)
            covered->Encapsulate(near);
        else
            covered = near;
    }
    const Bounds all = covered.value_or(Bounds{});
    // The region is a cube, and once turned it can stick out by up to 1.73 times the reach along
    // an axis. Twice the reach in depth holds all of it, while the sides are cut to the reach.
    const Bounds ball{worldToSun * Vector4(scenery.Center, 1), {reach, reach, 2 * reach}};
    Bounds box = Bounds::FromCorners(ball.ClosestPoint(all.Min()), ball.ClosestPoint(all.Max()));
    // Half a width of 50 becomes 55. The added metre also keeps the box from being flat when there
    // are no casters, where the projection would divide by zero.
    box.Extents = box.Extents * RimMargin + 1.0f;
    m_Static.Cover(box, worldToSun);
    DrawCasters(m_Static);
}

void SunShadows::UpdateMoving(const RenderScene& scene, const Quaternion& sun, const View& view, LayerMask layers)
{
    const Matrix4 worldToSun = glm::mat4_cast(glm::conjugate(sun));
    const float reach = view.ShadowRange * MovingReach;
    Vector3 center(worldToSun * Vector4(view.Eye + view.Forward * (view.ShadowRange * MovingLead), 1));
    if (QualitySettings::Current().ShadowProjection == ShadowProjection::StableFit) {
        const float texel = 2 * reach / float(m_Moving.Side);
        // Moves the map by whole texels, so the edges of shadows do not crawl as the camera moves.
        center = glm::round(center / texel) * texel;
    }
    // Makes the depth uneven: with a reach of 60 it runs from 150 metres before the centre, on the
    // sun's side, to 120 behind it.
    center.z += reach - MovingDepth / 2;
    m_Moving.Cover({center, {reach, reach, MovingDepth / 2 + reach}}, worldToSun);

    const Frustum volume(m_Moving.WorldToClip);
    const Vector3 sunlight = sun * Axis::Forward;
    m_Casters.Clear();
    for (const RenderScene::Entry& entry : scene.Renderers()) {
        // The camera's layers count here, unlike in the static map, which takes none.
        if (!Casts(entry, false) || !entry.IsIn(volume, layers))
            continue;
        const Bounds shaded = WithShadow(entry.Box, sunlight);
        // Tests the shadow and not just the caster, so something behind the camera still shades
        // the ground in view.
        if (view.Volume.Intersects(shaded) && glm::distance(shaded.ClosestPoint(view.Eye), view.Eye) < view.ShadowRange)
            m_Casters.Add(entry);
    }
    DrawCasters(m_Moving);
}

void SunShadows::DrawCasters(const Map& map)
{
    m_Gpu.SetTarget(map.Framebuffer.Id(), map.Side, map.Side);
    m_Gpu.SetFrame({.ViewProjection = map.WorldToClip});
    m_Gpu.Clear(std::nullopt);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths back, more on slopes, so that lit surfaces do not shade themselves.
    glPolygonOffset(1.5f, 3);
    for (const DrawItem& item : m_Casters.Items()) {
        const Material& surface = *item.Surface;
        if (!item.Shape || surface.IsBlended())
            continue;
        // Scenery is often open at the back, where nobody looks but the sun.
        m_Depth.DoubleSided = surface.DoubleSided || item.Source->IsStatic;
        // One material serves all casters, so its values must be set before Use() sends them.
        m_Depth.SetVector("_MainTex_ST", surface.GetVector("_MainTex_ST"));
        ShaderVariant variant = ShapeVariantOf(item);
        // An outline on the ground does not need smooth joints.
        variant.BonesPerVertex = std::min<uint8_t>(variant.BonesPerVertex, 1);
        if (const Program* program = m_Gpu.Use(m_Depth, variant, surface.MainTexture().get()))
            m_Gpu.Draw(*program, m_Casters, item);
    }
    // Left on, the offset would shift the depths of the scene drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Thalor::Engine
