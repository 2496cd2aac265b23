#pragma once

#include "engine/scene/Component.h"
#include "framework/core/localization/ILocalized.h"
#include "framework/core/localization/Language.h"

namespace Thalor::Engine {
class Material;
class Renderer;
}  // namespace Thalor::Engine

namespace Thalor::Framework {

/// Gives its object's renderer the material of the selected language, or else the one that it started with.
class LocalizedMaterial : public Component, public ILocalized {
public:
    struct MaterialData {
        Framework::Language Language = Framework::Language::English;
        std::shared_ptr<Engine::Material> Material;
    };

    std::vector<MaterialData> Materials;

    static void UpdateAll();
    /// Without `force` it does nothing while the language is the one applied last.
    void UpdateMaterial(bool force);

    LocalizedKind Kind() const override { return LocalizedKind::Material; }
    void FollowLanguage() override { UpdateMaterial(false); }

protected:
    void OnEnable() override { UpdateMaterial(false); }
    void Start() override;

private:
    Ref<Renderer> m_Renderer;  ///< Empty before Start.
    std::shared_ptr<Material> m_DefaultMaterial;
    Language m_AppliedLanguage = Language::English;
};

}  // namespace Thalor::Framework
