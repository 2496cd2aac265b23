/*
 * Draws a camera's picture by culling the scene into m_List, gathering lights, preparing shadows
 * and then drawing in order. The list and the point lights are rebuilt on each Draw(), and the
 * later steps read them. Shadow maps come first because drawing them changes the device's target
 * and frame, which Begin() and SetFrame() then set for the scene. The post-processing chain gives
 * the target that the scene goes into and takes the result at the end.
 */
#include "engine/render/gl/SceneDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/Light.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ShaderSources.h"

#include <GLES3/gl3.h>

namespace Thalor::Engine {
namespace {

/// The depth at which the shader's fog curve reaches one half.
constexpr float HalfFogDepth = 0.618f;
/// Seconds that the clouds take to drift once round.
constexpr double CloudPeriod = 900;
/// Shaders see the time modulo this many seconds, which keeps it precise as a float.
constexpr double ShaderTimePeriod = 3600;
constexpr PropertyId SpecularColor("_SpecColor");
constexpr PropertyId RimLight("_Rim");

bool IsLit(const DrawItem& item)
{
    return item.Surface->GetShader()->GetKind() == Shader::Kind::LitSurface;
}

// Looks at the first three components of the highlight alone, so a black one is not glossy
// whatever its alpha.
bool IsGlossy(const Material& surface)
{
    return Vector3(surface.GetVector(SpecularColor)) != Vector3(0) || surface.GetFloat(RimLight) != 0;
}

// Adds the material's features to those of the item's shape. PointLit stays for DrawItems() to
// set, as it depends on which lights reach the item's box.
ShaderVariant VariantOf(const DrawItem& item, ShadowQuality shadows)
{
    const Material& surface = *item.Surface;
    ShaderVariant variant = ShapeVariantOf(item);
    variant.Textured = surface.MainTexture() != nullptr;
    variant.Blended = surface.IsBlended();
    variant.Additive = surface.Blend == BlendMode::Additive;
    variant.Fog = surface.Fog;
    variant.Detail = surface.GetShader()->MaximumLod >= Shader::DetailedLod;
    // Items that take no shadows get 0 whatever the quality, so they share one variant instead of
    // compiling one per setting.
    variant.Shadows = IsLit(item) && item.Source->ReceiveShadows ? uint8_t(shadows) : 0;
    variant.Glossy = IsLit(item) && IsGlossy(surface);
    return variant;
}

}  // namespace

SceneDrawer::SceneDrawer(GpuDevice& gpu, const RenderScene& scene)
    : m_Gpu(gpu), m_Scene(scene), m_Shadows(gpu), m_Post(gpu), m_Sky(MakePass("Sky", Glsl::SkyFragment))
{}

void SceneDrawer::Draw(const Camera& camera, const RenderTexture& target, Painter& overlay, bool mayWait)
{
    const QualitySettings& quality = QualitySettings::Current();
    // Not const, as ShadowRange is filled in below, before the shadows read it.
    View view = camera.GetView();
    Cull(view, camera.CullingMask, target);
    GatherPointLights(view);
    FrameUniforms frame = Lighting(view);

    // A camera that only shows a picture, or nothing at all, needs neither shadows nor smooth edges.
    const bool showsSolids = std::ranges::any_of(m_List.Items(), IsLit);
    // Lighting() puts the sun's shadow strength in w, and does so only when there is a sun, which
    // the call below dereferences. A strength of 0 also spares the shadow passes.
    const bool hasShadows = showsSolids && frame.SunDirection.w > 0 && quality.Shadows != ShadowQuality::Disable &&
                            quality.ShadowDistance > 0;
    if (hasShadows) {
        // Shadows past the far plane would never be seen: a distance of 150 with a far plane at
        // 100 gives 100.
        view.ShadowRange = std::min(quality.ShadowDistance, camera.FarClip);
        // Besides drawing the maps, this writes their matrices and texel sizes into `frame`, so it
        // must precede SetFrame().
        m_Shadows.Prepare(m_Scene, m_Scene.Sun()->GetTransform().Rotation(), view, camera.CullingMask, frame);
    }
    m_List.Arrange(view);

    m_Post.Begin(camera, target, showsSolids ? quality.AntiAliasing : 0);
    frame.Target = {1 / float(target.Width()), 1 / float(target.Height()), m_Post.WantsGlow(), 0};
    m_Gpu.SetFrame(frame);
    m_Gpu.SetStream(m_List.Stream());
    // With glow on, alpha means glow and not opacity, so a background of alpha 1 would feed the
    // bloom all over the picture.
    const Color background = m_Post.WantsGlow() ? camera.Background.WithAlpha(0) : camera.Background;
    m_Gpu.Clear(camera.Clear == CameraClear::DepthOnly ? std::nullopt : std::optional(background));

    const ShadowQuality shadows = hasShadows ? quality.Shadows : ShadowQuality::Disable;
    DrawItems(false, shadows);
    // Blended things mix with what is already in the picture, so the sky has to be there before
    // them. Without an environment the background colour stays.
    if (camera.Clear == CameraClear::Sky && CurrentEnvironment())
        DrawSky(CurrentEnvironment()->Sky, view);
    DrawItems(true, shadows);
    // Flushed before End(), so the post-processing applies to these flat things as well.
    overlay.Flush(m_Gpu, view.WorldToClip);
    m_Post.End(target, mayWait);
}

void SceneDrawer::Cull(const View& view, LayerMask layers, const RenderTexture& target)
{
    m_List.Clear();
    for (const RenderScene::Entry& entry : m_Scene.Renderers())
        if (entry.IsIn(view.Volume, layers))
            m_List.Add(entry, &view.Volume);
    // A picture cannot be read while it is being drawn.
    std::erase_if(m_List.Items(), [&](const DrawItem& item) { return item.Surface->MainTexture().get() == &target; });
}

void SceneDrawer::GatherPointLights(const View& view)
{
    m_PointLights.clear();
    for (const Light* light : m_Scene.Lights) {
        const Vector3 position = light->GetTransform().Position();
        // The light's reach is tested as a cube round it. Ranges of 0 are dropped here because
        // GatherItemLights() divides by the square of the range.
        if (light->Type != LightType::Point || light->Intensity <= 0 || light->Range <= 0 ||
            !view.Volume.Intersects({position, Vector3(light->Range)}))
            continue;
        // By size on the screen and not by intensity, so that flickering lights do not trade places.
        const float importance = light->Range / (light->Range + glm::distance(position, view.Eye));
        // A range of 10 seen from 10 metres away has an importance of 0.5, from 30 metres 0.25;
        // with the eye at the light it is 1.
        m_PointLights.push_back({position, light->Range, ToLinear(light->Color) * light->Intensity, importance});
    }
    // GatherItemLights() takes lights from the front until it is full and so relies on this order.
    std::ranges::sort(m_PointLights, std::greater(), &PointLight::Importance);
}

// The last environment in the list wins; null when there is none.
const Environment* SceneDrawer::CurrentEnvironment() const
{
    return m_Scene.Environments.empty() ? nullptr : m_Scene.Environments.back();
}

FrameUniforms SceneDrawer::Lighting(const View& view) const
{
    const Atmosphere air = CurrentEnvironment() ? CurrentEnvironment()->Air : Atmosphere{.FogHalfDistance = 0};
    // The spare fourth components carry other values: the time with the eye, the fog's limit with
    // its colour. A half distance of 100 gives a density of 0.00618, so that depth 100 comes to
    // 0.618, where the curve reaches one half. Zero distances or heights give 0 and not a division
    // by zero.
    FrameUniforms frame{
        .ViewProjection = view.WorldToClip,
        .Eye = {view.Eye, std::fmod(Time::Now(), ShaderTimePeriod)},
        .AmbientSky = ToLinear(air.AmbientSky),
        .AmbientGround = ToLinear(air.AmbientGround),
        .FogColor = ToLinear(air.FogColor.WithAlpha(air.FogLimit)),
        .Fog = {air.FogStart, air.FogHalfDistance > 0 ? HalfFogDepth / air.FogHalfDistance : 0,
                air.FogHeight > 0 ? 1 / air.FogHeight : 0, 0},
        .SunHaze = ToLinear(air.SunHaze),
    };
    if (const Light* sun = m_Scene.Sun()) {
        // Points towards the sun, against its light.
        frame.SunDirection = {-sun->GetTransform().Forward(), Math::Clamp01(sun->ShadowStrength)};
        frame.SunColor = ToLinear(sun->Color) * std::max(sun->Intensity, 0.0f);
    }
    return frame;
}

// Runs twice over the same list, for solid and then for blended items, keeping the list's order.
// Program and material are bound again only when the material or the variant changes from one
// drawn item to the next.
void SceneDrawer::DrawItems(bool blended, ShadowQuality shadows)
{
    const Program* program = nullptr;
    std::pair<const Material*, ShaderVariant> inUse{};
    for (const DrawItem& item : m_List.Items()) {
        if (item.Surface->IsBlended() != blended)
            continue;
        const int lights = IsLit(item) ? GatherItemLights(item.Box) : 0;
        std::pair wanted(item.Surface, VariantOf(item, shadows));
        // Set before the comparison, so that two neighbours with one material still switch
        // programs when a lamp reaches just one of them.
        wanted.second.PointLit = lights > 0;
        if (std::exchange(inUse, wanted) != wanted) {
            program = m_Gpu.Use(*item.Surface, wanted.second);
            if (!program)
                program = m_Gpu.Use(*Material::Missing(), ShapeVariantOf(item));
        }
        if (!program)
            continue;
        // Sent per item even when the program stays, as the lights depend on the item's box.
        if (lights > 0)
            SendPointLights(*program, lights);
        m_Gpu.Draw(*program, m_List, item);
    }
}

int SceneDrawer::GatherItemLights(const Bounds& box)
{
    // The arrays and the shader have room for MaxLights, so a higher quality setting is cut to 8.
    const int most = std::min(QualitySettings::Current().PixelLightCount, Program::MaxLights);
    int count = 0;
    for (const PointLight& light : m_PointLights) {
        const float squaredRange = light.Range * light.Range;
        // Measured from the nearest point of the box: at 3 metres a light of range 5 counts, as 9
        // is less than 25. The inverse square, here 0.04, goes along in w.
        if (count < most && Math::SquaredLength(box.ClosestPoint(light.Position) - light.Position) < squaredRange) {
            m_ItemLightPositions[size_t(count)] = {light.Position, 1 / squaredRange};
            m_ItemLightColors[size_t(count++)] = light.Radiance;
        }
    }
    return count;
}

// Writes to the program in use, so it must follow the Use() that gave this program. The count and
// both arrays come from the last GatherItemLights().
void SceneDrawer::SendPointLights(const Program& program, int count) const
{
    glUniform1i(program.At().LightCount, count);
    glUniform4fv(program.At().LightPositions, count, &m_ItemLightPositions[0].x);
    glUniform4fv(program.At().LightColors, count, &m_ItemLightColors[0].x);
}

void SceneDrawer::DrawSky(const Sky& sky, const View& view)
{
    const bool hasClouds = sky.CloudCover > 0 && QualitySettings::Level() > 0;
    // Made when clouds are first drawn and kept in the material from then on.
    if (hasClouds && !m_Sky.GetTexture("_Clouds"))
        m_Sky.SetTexture("_Clouds", std::make_shared<Texture>(ProceduralTextures::Clouds(), TextureFilter::Bilinear,
                                                              TextureWrap::Repeat));
    m_Sky.SetVector("_Forward", {view.Forward, 0});
    m_Sky.SetVector("_Right", {view.Right * view.HalfExtent.x, 0});
    m_Sky.SetVector("_Up", {view.Up * view.HalfExtent.y, 0});
    m_Sky.SetColor("_Zenith", sky.Zenith);
    m_Sky.SetColor("_Horizon", sky.Horizon);
    // Alpha carries the disc's radius in radians: a size of 2 degrees gives about 0.0175. Without
    // a sun the colour is clear.
    const Color disc = m_Scene.Sun() ? sky.DiscColor.WithAlpha(0.5f * sky.DiscSize * Math::DegToRad) : Color::Clear;
    m_Sky.SetColor("_Disc", disc);
    m_Sky.SetColor("_CloudLight", sky.CloudLight.WithAlpha(sky.CloudCover));
    // Alpha carries the share of a drift already done, 0.5 after 450 seconds. The remainder is
    // taken as a double, so precision holds however long the clock has run.
    m_Sky.SetColor("_CloudShade", sky.CloudShade.WithAlpha(float(std::fmod(Time::Now() / CloudPeriod, 1.0))));
    m_Sky.SetFloat("_Stars", sky.Stars);
    // Clouds and stars are macros in the variant, so a sky without them runs a program compiled
    // without their features.
    m_Gpu.DrawPass(m_Sky, nullptr, {.Textured = hasClouds, .Detail = sky.Stars > 0}, true);
}

}  // namespace Thalor::Engine
