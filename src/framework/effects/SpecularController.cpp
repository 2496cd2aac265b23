#include "framework/effects/SpecularController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/core/collections/ArrayUtil.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr PropertyId SpecularProperty = "_SpecColor";

}  // namespace

void SpecularController::SetSpecularColor(Color color)
{
    m_SpecularColor = color;
    for (const std::shared_ptr<Material>& material : m_Materials)
        material->SetColor(SpecularProperty, color);
}

void SpecularController::OnCreate()
{
    if (s_Instance)
        GetObject().Destroy();
    else
        s_Instance = this;
}

void SpecularController::Start()
{
    for (const Renderer* renderer : Scenes::FindAll<Renderer>())
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials())
            if (material && material->HasProperty(SpecularProperty) && !ArrayUtil::Contains(m_Materials, material))
                m_Materials.push_back(material);
    SetSpecularColor(DefaultColor);
}

void SpecularController::OnDestroy()
{
    // Shared materials outlive the scene.
    SetSpecularColor(DefaultColor);
    if (s_Instance == this)
        s_Instance = nullptr;
}

}  // namespace Thalor::Framework::Effects
