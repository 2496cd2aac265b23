#pragma once

#include "engine/render/Environment.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/PostChain.h"
#include "engine/render/gl/SunShadows.h"

namespace Thalor::Engine {

/// Draws one camera's picture: shadow maps, solid things, the sky, blended things, and the post-processing.
class SceneDrawer {
public:
    SceneDrawer(GpuDevice& gpu, const RenderScene& scene);

    /// `overlay` holds the flat things that stand in the world. With `mayWait` the last pass may be left to Finish().
    void Draw(const Camera& camera, const RenderTexture& target, Painter& overlay, bool mayWait = false);
    /// Ends the picture that Draw() left unfinished, if any, laying the first cover that `layers` holds over it; with
    /// a framebuffer of the target's size, there in place of the target.
    void Finish(Painter* layers, std::optional<unsigned> framebuffer = std::nullopt)
    {
        m_Post.Finish(layers, framebuffer);
    }
    /// The target of the picture that Draw() left unfinished, if any.
    const RenderTexture* Waiting() const { return m_Post.Waiting(); }

private:
    struct PointLight {
        Vector3 Position;
        float Range;
        Vector4 Radiance;
        float Importance;
    };

    void Cull(const View& view, LayerMask layers, const RenderTexture& target);
    void GatherPointLights(const View& view);
    FrameUniforms Lighting(const View& view) const;
    const Environment* CurrentEnvironment() const;

    void DrawItems(bool blended, ShadowQuality shadows);
    /// Picks the point lights that reach a box, the most important first; returns how many.
    int GatherItemLights(const Bounds& box);
    void SendPointLights(const Program& program, int count) const;
    void DrawSky(const Sky& sky, const View& view);

    GpuDevice& m_Gpu;
    const RenderScene& m_Scene;
    SunShadows m_Shadows;
    PostChain m_Post;
    Material m_Sky;
    DrawList m_List;
    std::vector<PointLight> m_PointLights;
    std::array<Vector4, Program::MaxLights> m_ItemLightPositions;
    std::array<Vector4, Program::MaxLights> m_ItemLightColors;
};

}  // namespace Thalor::Engine
