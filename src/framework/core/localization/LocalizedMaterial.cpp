/*
 * Swaps a renderer's shared material to suit the selected language. Start remembers the original
 * material and forces the first update; later calls act only after a change of language.
 */
#include "framework/core/localization/LocalizedMaterial.h"

#include "engine/render/Renderer.h"
#include "framework/core/localization/Localization.h"

namespace Thalor::Framework {

void LocalizedMaterial::UpdateAll()
{
    Localization::UpdateAll(LocalizedKind::Material);
}

void LocalizedMaterial::UpdateMaterial(bool force)
{
    // The renderer is empty until Start, so earlier calls do nothing.
    if (!m_Renderer || (m_AppliedLanguage == Localization::SelectedLanguage() && !force))
        return;
    m_AppliedLanguage = Localization::SelectedLanguage();
    const auto found = std::ranges::find(Materials, m_AppliedLanguage, &MaterialData::Language);
    const std::shared_ptr<Material>& material = found != Materials.end() ? found->Material : m_DefaultMaterial;
    if (m_Renderer->SharedMaterial() != material)
        m_Renderer->SetMaterial(material);
}

void LocalizedMaterial::Start()
{
    m_Renderer = GetObject().Get<Renderer>();
    if (m_Renderer)
        m_DefaultMaterial = m_Renderer->SharedMaterial();
    // Forced because m_AppliedLanguage begins as English: an English start would otherwise skip
    // its own material.
    UpdateMaterial(true);
}

}  // namespace Thalor::Framework
