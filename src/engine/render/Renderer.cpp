/*
 * Keeps a renderer's materials and its place in the RenderScene, which it joins when enabled and
 * leaves when disabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderScene.h"

namespace Thalor::Engine {

void Renderer::SetMaterials(MaterialList materials)
{
    m_Materials = std::move(materials);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const
{
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    if (m_Materials.empty())
        m_Materials.emplace_back();
    m_Materials.front() = std::move(material);
}

const MaterialList& Renderer::OwnMaterials()
{
    // A copy that nobody holds any more has expired; forgetting it here stops the list from
    // growing with each change of material.
    std::erase_if(m_OwnCopies, [](const auto& copy) { return copy.expired(); });
    for (std::shared_ptr<Material>& material : m_Materials) {
        // Only materials not yet in m_OwnCopies are copied, so a second call changes nothing. With
        // slots {A, A} each slot gets a copy of its own; a null slot stays null.
        if (material && std::ranges::none_of(m_OwnCopies, [&](const auto& copy) { return copy.lock() == material; })) {
            material = std::make_shared<Material>(*material);
            m_OwnCopies.push_back(material);
        }
    }
    return m_Materials;
}

std::shared_ptr<Material> Renderer::OwnMaterial()
{
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::WriteTriangles(TriangleStream&, const View&) const {}

bool Renderer::Advance(float)
{
    return false;
}

void Renderer::Wake()
{
    Graphics::Get().Contents().Wake(*this);
}

void Renderer::OnEnable()
{
    Graphics::Get().Contents().Add(*this);
}

void Renderer::OnDisable()
{
    Graphics::Get().Contents().Remove(*this);
}

const Material& Renderer::MaterialAt(size_t slot) const
{
    // With two materials, slot 5 takes index min(5, 1) = 1.
    const Material* material =
        m_Materials.empty() ? nullptr : m_Materials[std::min(slot, m_Materials.size() - 1)].get();
    return material ? *material : *Material::Missing();
}

}  // namespace Thalor::Engine
