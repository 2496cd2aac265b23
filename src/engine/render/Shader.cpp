/*
 * Describes the built-in shaders as GLSL source plus a list of default properties. Each accessor
 * hands a maker to OncePerRun(), which builds the shader on the first call of a run and returns
 * the same one after that. Nothing is compiled while a shader is built; IsSupported() asks the
 * GpuDevice for that.
 */
#include "engine/render/Shader.h"

#include "engine/core/RunWide.h"
#include "engine/render/Graphics.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/gl/GpuDevice.h"
#include "engine/render/gl/ShaderSources.h"

namespace Thalor::Engine {
namespace {

using Properties = std::vector<ShaderProperty>;

Properties SurfaceProperties(const Properties& more)
{
    Properties all{{"_Color", Vector4(1), true}, {"_MainTex"}, {"_MainTex_ST", {1, 1, 0, 0}}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

Properties LitProperties(Properties more = {})
{
    // The caller's entries stay ahead of these, and SurfaceProperties() puts its own in front of
    // both: Ground() gets 3 surface entries, its own 2, then these 4.
    more.insert(more.end(), {{"_EmissionColor", Vector4(0), true},
                             {"_SpecColor", Vector4(0), true},
                             {"_Shininess", Vector4(24)},
                             {"_Rim"}});
    return SurfaceProperties(more);
}

/// Each run has its own built-in shaders, as their level of detail can be written.
template <class Make>
const std::shared_ptr<Shader>& OncePerRun(Make make)
{
    // Each lambda has a type of its own, so each accessor gets its own instance of this function
    // and its own static. Two makers of one type, such as plain function pointers, would share a
    // single shader.
    static RunWide<std::shared_ptr<Shader>> shader;
    if (!*shader)
        shader = std::make_shared<Shader>(make());
    return *shader;
}

// Raised before use, so the first shader gets 1. A move or copy keeps the number, so the shader
// that make() returns passes its serial on to the shared one.
unsigned s_LastSerial = 0;

}  // namespace

Shader::Shader(std::string name, Kind kind, std::string fragment, std::vector<ShaderProperty> defaults)
    : m_Name(std::move(name)), m_Kind(kind), m_Fragment(std::move(fragment)), m_Defaults(std::move(defaults)),
      m_Serial(++s_LastSerial)
{}

const std::shared_ptr<Shader>& Shader::Lit()
{
    return OncePerRun([] { return Shader("Lit", Kind::LitSurface, Glsl::LitFragment, LitProperties()); });
}

const std::shared_ptr<Shader>& Shader::Ground()
{
    return OncePerRun([] {
        const auto grain =
            std::make_shared<Texture>(ProceduralTextures::Grain(), TextureFilter::Mipmapped, TextureWrap::Repeat);
        // This is the source of Lit() with GROUND defined ahead of it, so an edit to that source
        // reaches both shaders.
        return Shader("Ground", Kind::LitSurface, std::string("#define GROUND\n") + Glsl::LitFragment,
                      LitProperties({{"_Ripples", Vector4(0.25f)}, {.Id = "_Grain", .Image = grain}}));
    });
}

const std::shared_ptr<Shader>& Shader::Unlit()
{
    return OncePerRun(
        [] { return Shader("Unlit", Kind::Surface, Glsl::UnlitFragment, SurfaceProperties({{"_Lighting"}})); });
}

const std::shared_ptr<Shader>& Shader::HeatHaze()
{
    return OncePerRun([] {
        return Shader("HeatHaze", Kind::Surface, Glsl::HeatHazeFragment,
                      SurfaceProperties({{"_Distortion", Vector4(0.003f)}, {"UsesImageEffects", Vector4(1)}}));
    });
}

const std::shared_ptr<Shader>& Shader::RadialBlur()
{
    return OncePerRun(
        [] { return Shader("RadialBlur", Kind::ImagePass, Glsl::RadialBlurFragment, {{"_Parameters"}}); });
}

bool Shader::IsSupported() const
{
    GpuDevice* gpu = Graphics::Get().Gpu();
    return !gpu || gpu->Compiles(*this);
}

}  // namespace Thalor::Engine
