#pragma once

#include "engine/render/Material.h"
#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Modules {

/// Scrolls textures of a material.
class UVShift : public DynamicBehaviour {
public:
    std::shared_ptr<Engine::Material> Material;  ///< When not set, the renderer's own copy of its material.
    std::vector<std::string> Parameters{"_MainTex"};
    Vector2 Speed{};  ///< Texture lengths per second.

protected:
    void OnCreate() override;
    void Update() override;

private:
    Vector2 m_Offset{};
};

}  // namespace Thalor::Framework::Modules
