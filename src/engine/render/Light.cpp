/*
 * Lists each light with the scene while it is enabled, and exposes four of its settings by name;
 * Type is not among them.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderScene.h"

namespace Thalor::Engine {

void Light::OnEnable()
{
    Graphics::Get().Contents().Lights.push_back(this);
}

void Light::OnDisable()
{
    std::erase(Graphics::Get().Contents().Lights, this);
}

void Light::Expose(Exposed& members)
{
    members.Field("Color", Color);
    members.Field("Intensity", Intensity);
    members.Field("Range", Range);
    members.Field("ShadowStrength", ShadowStrength);
}

}  // namespace Thalor::Engine
