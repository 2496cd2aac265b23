#pragma once

#include "engine/core/Color.h"
#include "engine/render/Shader.h"

#include <atomic>

namespace Thalor::Engine {

enum class BlendMode : uint8_t {
    Opaque,
    Cutout,  ///< Opaque, with holes where the texture's alpha is below one half.
    Alpha,
    Additive,  ///< Adds light, and feeds the bloom.
};

/// A shader with values for its properties. Colours are display (sRGB) colours, as a palette gives them.
/// Copying a material gives an independent one.
class Material {
public:
    std::string Name;
    BlendMode Blend = BlendMode::Opaque;
    bool DoubleSided = false;
    bool DepthTest = true;
    bool Fog = true;
    bool BlendOnce = false;  ///< Where surfaces with this switch overlap, only the first is blended in.
    /// Blended surfaces are drawn by rising order, and within one order from far to near.
    int Order = 0;

    explicit Material(std::shared_ptr<Shader> shader);

    static std::shared_ptr<Material> Lit(const Color& color = Color::White, std::shared_ptr<Texture> texture = {});
    /// A blended one is double-sided, ready for particles, lines and trails.
    static std::shared_ptr<Material> Unlit(const Color& color = Color::White, std::shared_ptr<Texture> texture = {},
                                           BlendMode blend = BlendMode::Opaque);
    /// The magenta stand-in, drawn wherever a material is missing.
    static const std::shared_ptr<Material>& Missing();

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    /// Keeps the values already set, and takes the new shader's defaults for the rest.
    void SetShader(std::shared_ptr<Shader> shader);
    bool IsBlended() const { return Blend == BlendMode::Alpha || Blend == BlendMode::Additive; }
    /// Tells materials apart in the order in which they were made, which a run repeats as it does not their addresses.
    /// A copy has its own.
    uint64_t Serial() const { return m_Serial.Value; }

    /// True for the shader's properties and any set since. Reading another gives zero.
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    const ShaderProperty* Find(PropertyId id) const;

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    Vector4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, const Vector4& value);
    Color GetColor(PropertyId id = "_Color") const;
    void SetColor(PropertyId id, const Color& color);
    void SetColor(const Color& color) { SetColor("_Color", color); }

    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 GetTextureScale(PropertyId id) const;
    void SetTextureScale(PropertyId id, const Vector2& scale);
    Vector2 GetTextureOffset(PropertyId id) const;
    void SetTextureOffset(PropertyId id, const Vector2& offset);

private:
    struct Identity {
        Identity() : Value(s_Last.fetch_add(1, std::memory_order_relaxed) + 1) {}
        Identity(const Identity&) : Identity() {}
        Identity& operator=(const Identity&) { return *this; }

        uint64_t Value;
        static inline std::atomic<uint64_t> s_Last = 0;
    };

    ShaderProperty& FindOrAdd(PropertyId id);

    Identity m_Serial;
    std::shared_ptr<Shader> m_Shader;
    std::vector<ShaderProperty> m_Properties;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

}  // namespace Thalor::Engine
