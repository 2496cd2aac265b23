#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace Thalor::Game {

/// Gives the renderer of its object the materials of the engine's quality level, in the season's variants.
/// GlobalSettings applies it again when the quality changes.
class QualityMaterial : public Component {
public:
    struct MaterialInfo {
        std::string Name;
        MaterialList Materials;
        int Quality = 0;
    };

    std::vector<MaterialInfo> Materials;  ///< At a level with no entry, the renderer has what it started with.

    void Apply();

protected:
    void Start() override;

private:
    Ref<Renderer> m_Renderer;
    MaterialList m_DefaultMaterials;
};

/// Shows its object only from an engine quality level up. It goes on listening while the object is hidden.
class QualityObject : public Component {
public:
    static inline StaticEvent<> Changed;

    int MinQualityLevel = 2;

    static void RaiseChanged() { Changed.Raise(); }

protected:
    void Start() override;

private:
    void Apply();
};

/// Keeps shaders plain, but for those of the ground at the best quality setting.
class ShaderLOD : public Component {
public:
    std::vector<std::shared_ptr<Shader>> GroundShaders;
    std::vector<std::shared_ptr<Shader>> Shaders;

protected:
    void OnCreate() override;

private:
    void Apply();
};

/// Shows objects, such as painted shadows, only while real shadows are off.
class DisableIfDynamicShadow : public Component {
public:
    std::vector<Ref<SceneObject>> Objects;

    void Apply();

protected:
    void Start() override { Apply(); }
};

/// Switches the main camera's bloom to the setting, as soon as there is a main camera with post-processing.
class CheckBloomOnStart : public Component {
public:
    /// False while there is no such camera.
    static bool TryApply();

protected:
    void OnCreate() override { TryApply(); }
    void Start() override { StartTask(ApplyWhenPossible()); }

private:
    Coroutine ApplyWhenPossible();
};

/// At the best quality setting, gives each muzzle flash of the player a light.
class EnableWeaponLighting : public Component {
public:
    float LightRange = 3;
    float LightIntensity = 1;
    Color LightColor = Color::White;

protected:
    void Start() override { StartTask(AddLightsWhenPossible()); }

private:
    Coroutine AddLightsWhenPossible();
};

}  // namespace Thalor::Game
