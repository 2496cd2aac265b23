/*
 * Stores a material's values in one flat list searched by property id. A texture's tiling is a
 * separate vector entry under the id that ScaleOffset() gives, with scale in xy and offset in zw.
 * Reads of a missing id fall back to a default, while writes go through FindOrAdd() and create the
 * entry.
 */
#include "engine/render/Material.h"

namespace Thalor::Engine {
namespace {

constexpr Vector4 WholeTexture{1, 1, 0, 0};

Vector4 ScaleOffsetOf(const Material& material, PropertyId texture)
{
    const ShaderProperty* property = material.Find(texture.ScaleOffset());
    return property ? property->Value : WholeTexture;
}

std::shared_ptr<Material> Make(const std::shared_ptr<Shader>& shader, const Color& color,
                               std::shared_ptr<Texture> texture)
{
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    material->SetMainTexture(std::move(texture));
    return material;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader)
{
    SetShader(std::move(shader));
}

std::shared_ptr<Material> Material::Lit(const Color& color, std::shared_ptr<Texture> texture)
{
    return Make(Shader::Lit(), color, std::move(texture));
}

std::shared_ptr<Material> Material::Unlit(const Color& color, std::shared_ptr<Texture> texture, BlendMode blend)
{
    auto material = Make(Shader::Unlit(), color, std::move(texture));
    material->Blend = blend;
    // Must follow the line above, since IsBlended() reads Blend.
    material->DoubleSided = material->IsBlended();
    return material;
}

const std::shared_ptr<Material>& Material::Missing()
{
    // Made on first use and shared by all callers, so a change to it shows wherever it is drawn.
    static const auto missing = [] {
        auto material = Unlit(Color::Hex(0xFF00FF));
        material->DoubleSided = true;
        return material;
    }();
    return missing;
}

void Material::SetShader(std::shared_ptr<Shader> shader)
{
    // Thrown before anything is changed, so the old shader and values stay.
    if (!shader)
        throw std::invalid_argument("A material needs a shader");
    m_Shader = std::move(shader);
    // Entries are only added, so values that the new shader does not use stay and are there again
    // after switching back.
    for (const ShaderProperty& property : m_Shader->Defaults())
        if (!HasProperty(property.Id))
            m_Properties.push_back(property);
}

// The pointer leads into the vector, so adding a property may leave it dangling.
const ShaderProperty* Material::Find(PropertyId id) const
{
    const auto found = std::ranges::find(m_Properties, id, &ShaderProperty::Id);
    return found != m_Properties.end() ? &*found : nullptr;
}

ShaderProperty& Material::FindOrAdd(PropertyId id)
{
    const auto found = std::ranges::find(m_Properties, id, &ShaderProperty::Id);
    return found != m_Properties.end() ? *found : m_Properties.emplace_back(ShaderProperty{id});
}

Vector4 Material::GetVector(PropertyId id) const
{
    const ShaderProperty* property = Find(id);
    return property ? property->Value : Vector4(0);
}

void Material::SetVector(PropertyId id, const Vector4& value)
{
    // Only the value changes: an entry's image and its IsColor mark stay as they were.
    FindOrAdd(id).Value = value;
}

Color Material::GetColor(PropertyId id) const
{
    const Vector4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(PropertyId id, const Color& color)
{
    ShaderProperty& property = FindOrAdd(id);
    property.Value = color.ToVector();
    property.IsColor = true;
}

std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const
{
    const ShaderProperty* property = Find(id);
    return property ? property->Image : nullptr;
}

void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture)
{
    // A null texture keeps its entry, so HasProperty() stays true.
    FindOrAdd(id).Image = std::move(texture);
}

Vector2 Material::GetTextureScale(PropertyId id) const
{
    return Vector2(ScaleOffsetOf(*this, id));
}

void Material::SetTextureScale(PropertyId id, const Vector2& scale)
{
    // With no entry yet, a scale of (2, 3) stores (2, 3, 0, 0), as the offset is read from
    // WholeTexture.
    SetVector(id.ScaleOffset(), {scale, GetTextureOffset(id)});
}

Vector2 Material::GetTextureOffset(PropertyId id) const
{
    const Vector4 scaleOffset = ScaleOffsetOf(*this, id);
    return {scaleOffset.z, scaleOffset.w};
}

void Material::SetTextureOffset(PropertyId id, const Vector2& offset)
{
    SetVector(id.ScaleOffset(), {GetTextureScale(id), offset});
}

}  // namespace Thalor::Engine
