#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {
class Animator;
class Renderer;
class Texture;
}  // namespace Thalor::Engine

namespace Thalor::Framework {
class AnimatorRagdoller;
}

namespace Thalor::Game {

// Small aids for trying out a scene: each works on its own once it is placed.

/// Holds the animator on its object at a pose `Time` seconds into its clip, and moves that pose only when asked.
class FreezeCharacter : public Component {
public:
    float Time = 0;  ///< Seconds.
    float Step = 0.002f;

    /// Moves the pose by `deltaTime`, which may be negative, but not to before the start.
    void UpdateAnimation(float deltaTime);

protected:
    void Start() override;

private:
    Ref<Animator> m_Animator;
};

/// A button that hands the character on its object to its ragdoll and back.
class RagdollerSwitchButton : public Component {
public:
    Rect Position{20, 20, 100, 20};

protected:
    void Start() override;
    void OnGui() override;

private:
    Ref<Framework::AnimatorRagdoller> m_Ragdoller;
};

/// Draws only a share of the scene's renderers, to see what the drawing costs, and can hide the HUD.
class RenderManager : public Component {
public:
    /// 0..1 of the renderers, counted in the order in which they were found.
    float Percent = 1;
    std::vector<Ref<SceneObject>> HUDs;

    void SetPercent(float percent) { Percent = percent; }
    void ToggleHUD();

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<Renderer>> m_Renderes;
    float m_PrePercent = 0;
    bool m_HudEnable = true;
};

/// Gives the player's camera the view of the CameraMode on its object.
class StartCamera : public Component {
protected:
    void Start() override;
};

/// Switches its own object off as soon as it is made: for content that must exist but never show.
class TestObject : public Component {
protected:
    void OnCreate() override;
};

/// Watches the primary pointer button, for a HUD being tried out, and takes no action on it.
class TestHudDamage : public Component {
public:
    bool IsPointerHeld() const { return m_IsPointerHeld; }

protected:
    void Update() override;

private:
    bool m_IsPointerHeld = false;
};

/// Keeps textures and objects loaded for as long as it lives.
class TextureCache : public Component {
public:
    std::vector<std::shared_ptr<Texture>> Textures;
    std::vector<Ref<SceneObject>> Objects;
};

}  // namespace Thalor::Game
