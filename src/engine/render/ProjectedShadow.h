#pragma once

#include "engine/render/MeshRenderer.h"

namespace Thalor::Engine {

/// The crisp outline of the meshes below its object, laid flat on a level floor. It needs no shadow map, so it shows
/// at every quality.
class ProjectedShadow : public Renderer {
public:
    Vector3 Direction{0.25f, -1, 0.2f};  ///< The way the light falls, in the world. It must point down.
    float FloorHeight = 0;               ///< In the world.

    ProjectedShadow();

    bool RenderChildren() const { return m_RenderChildren; }
    /// Switching it on takes in the meshes that are below the object at that moment, as enabling does.
    void SetRenderChildren(bool render);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

protected:
    void OnEnable() override;
    bool IsEmpty() const override;

private:
    Matrix4 Flattening() const;

    std::vector<Ref<MeshRenderer>> m_Casters;
    bool m_RenderChildren = true;
};

}  // namespace Thalor::Engine
