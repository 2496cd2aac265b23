#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Thalor::Framework::Effects {

/// Gives one specular colour to every material that the scene has when it starts. A second one destroys its object.
class SpecularController : public Component {
public:
    Color DefaultColor = Color::Clear;

    static Ref<SpecularController> Instance() { return s_Instance; }

    Color SpecularColor() const { return m_SpecularColor; }
    void SetSpecularColor(Color color);

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Ref<SpecularController> s_Instance;

    MaterialList m_Materials;
    Color m_SpecularColor = Color::Clear;
};

}  // namespace Thalor::Framework::Effects
