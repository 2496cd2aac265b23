/*
 * Leaves a scene in two steps: a request starts the fades and a timer, and Update does the load or
 * the quit once that timer is over. The target scene waits in the object, while the list of scenes
 * goes into a static value and into Prefs before the wait, so it outlives the object and can be
 * read after the scene change. Prefs are read back only while the static value is still empty.
 */
#include "framework/core/scenes/SceneLoadManager.h"

#include "engine/canvas/UiGraphic.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "framework/audio/DynamicSoundVolume.h"
#include "framework/core/Global.h"
#include "framework/core/math/Smoothing.h"
#include "framework/core/scenes/Fading.h"
#include "framework/io/SaveUtil.h"

namespace Thalor::Framework {
namespace {

constexpr std::string_view ScenesToLoadKey = "NLToL";

RunWide<std::optional<LoadSceneData>> s_ScenesToLoad;

LoadSceneData OrActiveScene(const LoadSceneData& data)
{
    return data.Scenes->empty() ? LoadSceneData::FromNames({Scenes::Active().Name()}) : data;
}

/// The player can edit the entry, so only the names of packaged scenes are taken from it.
LoadSceneData ReadStoredScenes()
{
    LoadSceneData stored;
    if (Prefs::Has(ScenesToLoadKey))
        Log::Guard([&] { IO::SaveUtil::LoadXmlFromPrefs(stored, ScenesToLoadKey); });

    // A stored list of A, X, B with X unregistered becomes A, B in the same order. If nothing is
    // left, ScenesToLoad falls back to the active scene.
    std::vector<LoadSceneData::SceneData> packaged;
    for (const LoadSceneData::SceneData& scene : *stored.Scenes) {
        if (Scenes::IsRegistered(*scene.Name))
            packaged.push_back(scene);
        else
            Log::Warning("The stored scene \"{}\" is not part of the game", *scene.Name);
    }
    return LoadSceneData(std::move(packaged));
}

}  // namespace

const LoadSceneData& SceneLoadManager::ScenesToLoad()
{
    if (!*s_ScenesToLoad)
        s_ScenesToLoad->emplace(OrActiveScene(ReadStoredScenes()));
    return **s_ScenesToLoad;
}

void SceneLoadManager::SetScenesToLoad(const LoadSceneData& data)
{
    // OrActiveScene returns a new value before emplace drops the old one, so even the reference
    // from ScenesToLoad can be passed in. Memory and Prefs get the same list, fallback included.
    IO::SaveUtil::SaveXmlToPrefs(s_ScenesToLoad->emplace(OrActiveScene(data)), ScenesToLoadKey);
}

void SceneLoadManager::Load(std::string sceneName)
{
    BeginLoad(sceneName, LoadSceneData::FromNames({sceneName}));
}

void SceneLoadManager::Loading(const LoadSceneData& data)
{
    BeginLoad(LoadingSceneName(), data);
}

void SceneLoadManager::Loading(const std::vector<std::string>& sceneNames)
{
    Loading(LoadSceneData::FromNames(sceneNames));
}

void SceneLoadManager::Quit()
{
    FadeOutScreen();
    FadeOutSound();
    m_QuitTW.Begin(GetFadeoutTime(), true);
    m_IsQuiting = true;
    OnPrepareQuit();
}

float SceneLoadManager::GetFadeoutTime() const
{
    // With an ExtraDelay of 0.5 and a fade-out of 1 second this gives 1.5; without a fader only
    // the delay counts.
    return ExtraDelay + (FadeScreen ? FadeScreen->FadeOutTime : 0);
}

void SceneLoadManager::OnCreate()
{
    // Returning before s_Instance is set keeps the first manager in place, and the check in
    // OnDestroy stops the duplicate from clearing it.
    if (s_Instance) {
        GetObject().Destroy();
        return;
    }
    s_Instance = this;
    DynamicBehaviour::OnCreate();
}

void SceneLoadManager::GetReferences()
{
    DynamicBehaviour::GetReferences();
    if (!FadeScreen)
        FadeScreen = GetObject().Get<Fading>();
}

void SceneLoadManager::Update()
{
    if (m_QuitTW.IsEnabledAndOver()) {
        m_QuitTW.End();
        Application::Quit();
    }
    if (m_LoadTW.IsEnabledAndOver()) {
        // The scale may have changed during the fade, after BeginLoad reset it, so it is reset
        // again for the next scene.
        Time::SetScale(1);
        m_LoadTW.End();
        Scenes::Load(m_TargetScene);
    }
}

void SceneLoadManager::OnDestroy()
{
    DynamicBehaviour::OnDestroy();
    if (s_Instance == this)
        s_Instance = nullptr;
}

void SceneLoadManager::BeginLoad(std::string targetScene, const LoadSceneData& data)
{
    Time::SetScale(1);
    Global::IsGamePaused = false;
    Global::CutSceneEnable = false;
    m_TargetScene = std::move(targetScene);
    SetScenesToLoad(data);
    FadeOutScreen();
    FadeOutSound();
    m_LoadTW.Begin(GetFadeoutTime(), true);
    // The names are read back from the stored list, so listeners also see the fallback for an
    // empty one. The timer already runs, so IsLeaving is true for them.
    OnPrepareLoadScene(ScenesToLoad().Names());
}

void SceneLoadManager::FadeOutScreen()
{
    if (!FadeScreen)
        return;
    FadeScreen->FadeToOne();
    if (FadeScreen->UIElement)
        FadeScreen->UIElement->RaycastTarget = true;
}

void SceneLoadManager::FadeOutSound() const
{
    // A spring takes about twice its smooth time to come to rest.
    const auto glide = std::make_shared<SmoothingParameters>(SmoothingParameters{.SmoothTime = GetFadeoutTime() / 2});
    for (auto* volume : Scenes::FindAll<Audio::DynamicSoundVolume>()) {
        volume->Fading = glide;
        volume->FadingEnable = true;
        volume->Relink();
        volume->VolumeFactor = 0;
    }
}

}  // namespace Thalor::Framework
