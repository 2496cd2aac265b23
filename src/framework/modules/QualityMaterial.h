#pragma once

#include "engine/render/Renderer.h"

namespace Thalor::Framework::Modules {

/// Gives the renderer of its object other materials at some quality levels.
class QualityMaterial : public Component {
public:
    struct MaterialInfo {
        std::string Name;
        int QualityLevel = 0;
        MaterialList Materials;
    };

    /// At a level that has no entry, the renderer has the materials that it started with.
    std::vector<MaterialInfo> Materials;

    void Apply();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Settings_QualityChanged();

    Ref<Renderer> m_Renderer;
    MaterialList m_DefaultMaterials;
    int m_PreLevel = 0;
};

}  // namespace Thalor::Framework::Modules
