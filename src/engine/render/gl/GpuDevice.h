#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Program.h"

#include <deque>

namespace Thalor::Engine {

/// What every shader knows about the picture being drawn. Mirrors the GLSL block "Frame", where the fields are told.
struct FrameUniforms {
    Matrix4 ViewProjection{1};
    Matrix4 StaticShadow{1};
    Matrix4 MovingShadow{1};
    Vector4 Eye;
    Vector4 SunDirection{0, 1, 0, 0};
    Vector4 SunColor;
    Vector4 AmbientSky;
    Vector4 AmbientGround;
    Vector4 FogColor;
    Vector4 Fog;
    Vector4 SunHaze;
    Vector4 ShadowTexel;
    Vector4 Target;
};

struct GpuLimits {
    std::string Name;
    int TextureSize = 0;
    int Samples = 0;
    float Anisotropy = 1;
};

/// The GL context as the passes use it: targets, programs, fixed state and draw calls.
class GpuDevice {
public:
    RenderStats Stats;

    GpuDevice();

    const GpuLimits& Limits() const { return m_Limits; }
    bool Compiles(const Shader& shader) { return ProgramFor(shader, {}).IsValid(); }

    void SetTarget(const RenderTexture& target);
    void SetTarget(unsigned framebuffer, int width, int height);
    /// Clears the depth and, when a colour is given, the picture.
    void Clear(const std::optional<Color>& color);
    void SetFrame(const FrameUniforms& frame);
    void SetScissor(const std::optional<Rect>& area);

    /// Sets the program, values and fixed state of a material. Null when its shader does not compile.
    const Program* Use(const Material& material, const ShaderVariant& variant, const Texture* mainTexture = nullptr);
    /// Uploads the triangles that items without a mesh are taken from.
    void SetStream(const TriangleStream& stream);

    void Draw(const Program& program, const DrawList& list, const DrawItem& item);
    void DrawStreamed(const SubMesh& part);
    /// Covers the target with an image pass, which tests the depth only when `behindEverything`.
    void DrawPass(const Material& material, const Texture* source, const ShaderVariant& variant = {},
                  bool behindEverything = false);
    /// Covers the target with a texture as it is.
    void DrawCopy(const Texture& source) { DrawPass(m_Copy, &source); }
    /// `isShrunk` tells whether anything shows the texture smaller than it is, where its mipmaps are needed.
    const Program* UsePainter(const Texture* texture, bool isShrunk, bool depthTest);

    /// Stretches a picture over the view in the window, with black bars round it.
    void ShowInWindow(const RenderTexture& picture);

private:
    const Program& ProgramFor(const Shader& shader, const ShaderVariant& variant);
    void ApplyState(const Material& material);
    void DrawIndexed(const SubMesh& part);

    GpuLimits m_Limits;
    std::deque<Program> m_Programs;
    Texture m_White;
    Material m_Copy;
    Material m_Paint;
    bool m_AlphaIsGlow = false;
    uint32_t m_Unsubmitted = 0;  ///< Triangles drawn since the driver was last told to start.

    GpuHandle m_FrameBuffer{GpuHandle::Kind::Buffer};
    GpuHandle m_StreamVertices{GpuHandle::Kind::Buffer};
    GpuHandle m_StreamIndices{GpuHandle::Kind::Buffer};
    GpuHandle m_StreamLayout{GpuHandle::Kind::VertexArray};
    GpuHandle m_EmptyLayout{GpuHandle::Kind::VertexArray};
};

/// A material for one of the renderer's own passes.
Material MakePass(std::string name, const char* fragment, Shader::Kind kind = Shader::Kind::ImagePass);
/// The variant that a mesh is skinned and cut out with; each pass adds its own features.
ShaderVariant ShapeVariantOf(const DrawItem& item);

}  // namespace Thalor::Engine
