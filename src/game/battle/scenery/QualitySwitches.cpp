/*
 * Fits the scene to the player's quality, shadow and bloom settings. QualityMaterial and
 * QualityObject go by the engine's current level, while ShaderLOD and EnableWeaponLighting go by
 * the level in the player's settings. QualityObject and ShaderLOD listen for changes themselves;
 * the materials, shadow objects and bloom follow a later change only when their apply method is
 * called again. Work that needs the main camera or the player retries in a coroutine until they
 * exist.
 */
#include "game/battle/scenery/QualitySwitches.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"
#include "framework/core/settings/Settings.h"
#include "framework/weapons/presentation/MuzzleEffects.h"
#include "game/battle/scenery/Seasons.h"
#include "game/core/ActorManager.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr int PlainLod = 100;

const Settings& PlayerSettings()
{
    return Global::Instance()->GetSettings();
}

bool IsBestQualitySet()
{
    // Levels count from 0: with a LevelCount of 6, this holds from 5 up.
    return PlayerSettings().QualityLevel >= QualitySettings::LevelCount - 1;
}

void LimitLod(std::span<const std::shared_ptr<Shader>> shaders, int lod)
{
    for (const auto& shader : shaders)
        if (shader)
            shader->MaximumLod = lod;
}

}  // namespace

void QualityMaterial::Start()
{
    m_Renderer = GetObject().Get<Renderer>();
    // Taken before the first Apply, which may replace the materials; afterwards the originals
    // could no longer be read from the renderer.
    if (m_Renderer)
        m_DefaultMaterials = m_Renderer->SharedMaterials();
    else
        Log::Error("QualityMaterial needs a Renderer");
    Apply();
}

void QualityMaterial::Apply()
{
    if (!m_Renderer)
        return;
    // Only an exact level matches: with entries for 0 and 2, level 1 gets the defaults.
    const auto entry = std::ranges::find(Materials, QualitySettings::Level(), &MaterialInfo::Quality);
    const MaterialList& chosen = entry == Materials.end() ? m_DefaultMaterials : entry->Materials;
    // GetMaterials works on a copy, so the stored lists keep their unseasonal materials for the
    // next Apply.
    m_Renderer->SetMaterials(SeasonMaterials::GetMaterials(chosen));
}

void QualityObject::Start()
{
    Changed.Add(this, &QualityObject::Apply);
    Apply();
}

void QualityObject::Apply()
{
    // With the default of 2, the object is hidden at levels 0 and 1 and shown from 2 up.
    GetObject().SetActive(MinQualityLevel <= QualitySettings::Level());
}

void ShaderLOD::OnCreate()
{
    Settings::QualityChanged.Add(this, &ShaderLOD::Apply);
    Apply();
}

void ShaderLOD::Apply()
{
    // The ground comes second, so a shader that is in both lists ends up with the ground's limit.
    LimitLod(Shaders, PlainLod);
    LimitLod(GroundShaders, IsBestQualitySet() ? Shader::DetailedLod : PlainLod);
}

void DisableIfDynamicShadow::Apply()
{
    Utility::Activate(Objects, PlayerSettings().Shadows == ShadowQuality::Disable);
}

bool CheckBloomOnStart::TryApply()
{
    const Camera* camera = Camera::Main();
    auto* post = camera ? camera->GetObject().Get<PostProcessing>() : nullptr;
    if (!post)
        return false;
    post->Bloom.Enabled = PlayerSettings().Bloom;
    // The component is switched on whatever the setting says; only its bloom follows the setting.
    post->SetEnabled(true);
    return true;
}

Coroutine CheckBloomOnStart::ApplyWhenPossible()
{
    constexpr float WaitForCamera = 0.5f;
    constexpr float WaitForPostProcessing = 0.2f;
    while (!TryApply())
        co_await WaitSeconds(Camera::Main() ? WaitForPostProcessing : WaitForCamera);
}

Coroutine EnableWeaponLighting::AddLightsWhenPossible()
{
    Ref<Actor> player;
    while (!player) {
        player = ActorManager::MainActor();
        // This wait also follows a successful lookup, so the lights come at least a second after
        // the player is found.
        co_await WaitSeconds(1);
    }
    // Read once, at this point: a later change of quality neither adds nor removes lights here.
    if (!IsBestQualitySet())
        co_return;
    // Flashes that are hidden at this moment are included, since the search runs only once.
    for (auto* flash : player->GetObject().GetAllInChildren<Weapons::MuzzleFlash>(Search::IncludeInactive)) {
        flash->GetObject().Add<Light>([&](Light& light) {
            light.Range = LightRange;
            light.Color = LightColor;
            light.Intensity = LightIntensity;
        });
    }
}

}  // namespace Thalor::Game
