/*
 * Sets a renderer's materials by quality level, at the start and again when a change is announced.
 * Start must save the renderer's own materials before the first Apply, which may replace them.
 */
#include "framework/modules/QualityMaterial.h"

#include "engine/render/QualitySettings.h"
#include "framework/core/settings/Settings.h"

namespace Thalor::Framework::Modules {

void QualityMaterial::Start()
{
    m_Renderer = GetObject().Get<Renderer>();
    if (!m_Renderer) {
        Log::Error("QualityMaterial needs a Renderer");
        // Returning here also skips the subscription, and Apply does nothing without a renderer.
        return;
    }
    m_DefaultMaterials = m_Renderer->SharedMaterials();
    Apply();
    Settings::QualityChanged.Add(this, &QualityMaterial::Settings_QualityChanged);
}

void QualityMaterial::OnDestroy()
{
    Settings::QualityChanged.RemoveAll(this);
}

void QualityMaterial::Apply()
{
    if (!m_Renderer)
        return;
    m_PreLevel = QualitySettings::Level();
    // The first entry wins when several name the same level.
    const auto entry = std::ranges::find(Materials, m_PreLevel, &MaterialInfo::QualityLevel);
    m_Renderer->SetMaterials(entry != Materials.end() ? entry->Materials : m_DefaultMaterials);
}

void QualityMaterial::Settings_QualityChanged()
{
    if (QualitySettings::Level() != m_PreLevel)
        Apply();
}

}  // namespace Thalor::Framework::Modules
