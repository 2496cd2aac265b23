#pragma once

#include "engine/render/GpuHandle.h"
#include "engine/render/PropertyId.h"

#include <vector>

namespace Thalor::Engine {

class Material;
class Shader;
class Texture;

/// The features that a shader is compiled with; its GLSL sees each as a macro.
struct ShaderVariant {
    bool Textured = false;
    bool Cutout = false;
    bool Blended = false;
    bool Additive = false;
    bool Fog = false;
    bool Detail = false;
    /// Whether any point light reaches the surface: the loop over them costs a lit pixel even when there are none.
    bool PointLit = false;
    /// Whether the material has a highlight or a rim. Most have neither, and working them out for nothing costs a lit
    /// pixel nearly a tenth of its time.
    bool Glossy = false;
    uint8_t Shadows = 0;
    uint8_t BonesPerVertex = 0;

    bool operator==(const ShaderVariant&) const = default;
};

/// One compiled variant of a shader.
class Program {
public:
    static constexpr int MaxLights = 8;
    static constexpr unsigned FrameBlockBinding = 0;
    /// Texture units. Those of materials count up from 0.
    static constexpr int StaticShadowUnit = 6;
    static constexpr int MovingShadowUnit = 7;

    /// Where the renderer's own uniforms are; -1 for those that this variant does not use.
    struct Locations {
        int Model = -1;
        int NormalMatrix = -1;
        int Bones = -1;
        int LightCount = -1;
        int LightPositions = -1;
        int LightColors = -1;
        int SourceTexel = -1;
        int ToClip = -1;
    };

    /// A shader that does not compile logs an error and gives a program that is not valid.
    Program(const Shader& shader, const ShaderVariant& variant);

    bool IsValid() const { return bool(m_Handle); }
    bool IsVariantOf(const Shader& shader, const ShaderVariant& variant) const;
    const Locations& At() const { return m_Locations; }

    /// Makes it current with the material's values. `mainTexture`, if any, replaces the material's own.
    void Use(const Material& material, const Texture* mainTexture, const Texture& blank) const;

private:
    struct Uniform {
        PropertyId Id;
        int Location;
        unsigned Type;
        int Unit;
    };

    void FindUniforms();

    GpuHandle m_Handle;
    unsigned m_ShaderSerial;
    ShaderVariant m_Variant;
    Locations m_Locations;
    std::vector<Uniform> m_MaterialUniforms;
};

}  // namespace Thalor::Engine
