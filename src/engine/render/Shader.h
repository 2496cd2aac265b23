#pragma once

#include "engine/core/Math.h"
#include "engine/render/PropertyId.h"

#include <memory>
#include <vector>

namespace Thalor::Engine {

class Texture;

/// A named value that a material hands to its shader.
struct ShaderProperty {
    PropertyId Id;
    Vector4 Value{0};
    bool IsColor = false;  ///< A display colour, which the shader receives as linear light.
    std::shared_ptr<Texture> Image = nullptr;
};

/// A GLSL fragment stage and the properties it reads. It is compiled on first use, once for each mix of features.
class Shader {
public:
    enum class Kind : uint8_t {
        Surface,     ///< Colours meshes, particles and lines. It may read vWorld, vNormal, vColor, vUv and MainTexel().
        LitSurface,  ///< A surface that is also given the shadow maps and the point lights.
        Painted,     ///< Colours the Painter's quads.
        ImagePass,   ///< Colours a whole picture in Graphics::Blit(). It may read vUv and Source(uv).
    };

    /// The level of detail from which a shader draws its finest detail.
    static constexpr int DetailedLod = 200;

    int MaximumLod = DetailedLod;

    /// `fragment` is GLSL ES 3.00 that defines main() and writes oColor.
    Shader(std::string name, Kind kind, std::string fragment, std::vector<ShaderProperty> defaults = {});

    /// Sun, ambient and point lights, shadows and fog: "_Color", "_MainTex", "_EmissionColor", "_SpecColor" (black),
    /// "_Shininess" (24) and "_Rim" (0; about 0.2 lifts an outline off its background).
    static const std::shared_ptr<Shader>& Lit();
    /// Lit, with wind ripples of depth "_Ripples" (0.25) and, at DetailedLod, a fine grain.
    static const std::shared_ptr<Shader>& Ground();
    /// "_Color" times "_MainTex" times the vertex colour. "_Lighting" (0) at 1 dims it with the daylight, as smoke
    /// needs.
    static const std::shared_ptr<Shader>& Unlit();
    /// For a blended quad: shows "_MainTex", a picture of the scene, wobbling by "_Distortion". Has "UsesImageEffects".
    static const std::shared_ptr<Shader>& HeatHaze();
    /// An image pass. "_Parameters" is the length, the strength and the centre, in fractions of the screen.
    static const std::shared_ptr<Shader>& RadialBlur();

    /// False when it does not compile on this device. With no GL context nothing can fail.
    bool IsSupported() const;

    const std::string& Name() const { return m_Name; }
    Kind GetKind() const { return m_Kind; }
    const std::string& Fragment() const { return m_Fragment; }
    const std::vector<ShaderProperty>& Defaults() const { return m_Defaults; }
    /// Never given to a second shader.
    unsigned Serial() const { return m_Serial; }

private:
    std::string m_Name;
    Kind m_Kind;
    std::string m_Fragment;
    std::vector<ShaderProperty> m_Defaults;
    unsigned m_Serial;
};

}  // namespace Thalor::Engine
