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

}  // namespace Thalor::Engine
