/*
 * Appends an environment to the scene's list when it is enabled and erases it when disabled, so
 * the order follows enabling.
 */
#include "engine/render/Environment.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderScene.h"

namespace Thalor::Engine {

void Environment::OnEnable()
{
    Graphics::Get().Contents().Environments.push_back(this);
}

void Environment::OnDisable()
{
    std::erase(Graphics::Get().Contents().Environments, this);
}

}  // namespace Thalor::Engine
