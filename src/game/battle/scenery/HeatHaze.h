#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "framework/core/screen/ScreenSizeChange.h"

namespace Thalor::Game {

/// Has the camera on its object draw what the main camera sees into a texture of the screen's size, which the
/// HeatHazeEffects then show.
class HeatHazeCamera : public Component {
public:
    static Ref<HeatHazeCamera> Instance() { return s_Instance; }
    const Ref<Camera>& GetCamera() const { return m_Camera; }

    void OnBeforeRender() override;

protected:
    void Start() override;
    void Update() override;

private:
    void FitTargetToScreen();

    static inline Ref<HeatHazeCamera> s_Instance;
    Ref<Camera> m_Camera;
    Framework::ScreenSizeChange m_ScreenSizeChange;
};

/// Keeps the HeatHazeCamera's picture on the material of the renderer on its object.
class HeatHazeEffect : public Component {
protected:
    void Start() override;
    void PhysicsUpdate() override;

private:
    std::shared_ptr<Material> m_Material;
    PropertyId m_UsesImageEffects = "UsesImageEffects";
    std::shared_ptr<RenderTexture> m_RenderTexture;
};

}  // namespace Thalor::Game
