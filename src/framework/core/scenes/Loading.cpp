/*
 * Runs the loading screen. Start copies the scene list and launches LoadScenes, which loads the
 * scenes one after another while Update moves the progress bar after them. Once everything is
 * loaded and the bar is nearly full, Update fades out, waits, and calls Activate, which releases
 * the last scene. With several scenes, a further task then unloads the loading scene and sets the
 * active one.
 */
#include "framework/core/scenes/Loading.h"

#include "framework/core/scenes/Fading.h"
#include "framework/core/scenes/SceneLoadManager.h"

namespace Thalor::Framework {
namespace {

constexpr float PermissionPollInterval = 0.5f;
constexpr float ProgressPollInterval = 0.1f;
constexpr float ActivationDelay = 0.2f;
constexpr float FullAbove = 0.99f;

}  // namespace

void Loading::SetProgress(float progress)
{
    if (std::exchange(m_Progress, progress) != progress)
        OnProgressChanged();
}

void Loading::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Fading = GetObject().Require<Fading>();
}

void Loading::Start()
{
    m_LoadingScene = Scenes::Active();
    m_Fading->FadeToZero(true);
    // Works on copies, so normalising the shares later leaves the requested list unchanged.
    for (const LoadSceneData::SceneData& scene : *ScenesToLoad().Scenes)
        m_Scenes.push_back({*scene.Name, scene.Percent, scene.SetAsActive});
    StartTask(LoadScenes());
    SetProgress(0);
}

void Loading::Update()
{
    // Negative until LoadScenes has begun its first load; TargetProgress uses it as an index.
    if (m_LoadingIndex < 0)
        return;
    // The bar only moves forward here, and at a limited speed, so a quick load does not make it
    // jump.
    if (const float target = TargetProgress(); target > m_Progress)
        SetProgress(std::min(m_Progress + MaxProgressSpeed * Time::Delta(), target));

    if (m_ActivationTW.IsEnabledAndOver()) {
        Activate();
    } else if (!m_ActivationTW.IsEnabled() && AutoActiveScene && m_IsAllLoaded && m_Progress > FullAbove) {
        // The timer covers the whole fade-out plus a short delay, so that activation happens
        // behind the cover.
        m_ActivationTW.Begin(m_Fading->FadeOutTime + ActivationDelay);
        m_Fading->FadeToOne();
    }
}

const LoadSceneData& Loading::ScenesToLoad() const
{
    return SceneLoadManager::ScenesToLoad();
}

Coroutine Loading::LoadScenes()
{
    co_await WaitSeconds(m_Fading->FadeInTime);
    while (!LoadingEnable())
        co_await WaitSeconds(PermissionPollInterval);

    NormalizeLoadingPercents();
    // Several scenes are added beside the loading scene, which has to stay alive to finish the job
    // and is unloaded in GiveWayTo.
    const LoadMode mode = m_Scenes.size() == 1 ? LoadMode::Replace : LoadMode::Additive;
    for (Entry& scene : m_Scenes) {
        scene.Load = Scenes::LoadAsync(scene.Name, mode);
        // Only the last scene is held back: of three, the first two may activate as soon as they
        // are ready, and the third waits for Activate.
        scene.Load->SetAllowActivation(&scene != &m_Scenes.back());
        ++m_LoadingIndex;
        // A held load never gets past ReadyProgress.
        while (scene.Load->Progress() < std::min(MaxLoadProgress, SceneLoad::ReadyProgress))
            co_await WaitSeconds(ProgressPollInterval);
        // Nothing is awaited between this and the next scene's index, or the final flag, so Update
        // never sees a share counted twice.
        m_BaseProgress += scene.Share;
    }
    m_IsAllLoaded = true;
}

// Takes the entry by value, so the coroutine keeps its own copy across the waits.
Coroutine Loading::ActivateSceneTask(Entry scene)
{
    while (!scene.Load->IsDone())
        co_await WaitEndOfFrame();
    GiveWayTo(scene.Name);
}

/// Keeps the shares' proportions and makes them add up to 1. Shares that are of no use become equal ones.
void Loading::NormalizeLoadingPercents()
{
    float total = 0;
    for (Entry& scene : m_Scenes) {
        scene.Share = std::max(scene.Share, 0.0f);
        total += scene.Share;
    }
    // Shares 1, 3 and -2 become 0.25, 0.75 and 0. A total of zero, infinity or NaN is not normal
    // and leads to equal shares.
    for (Entry& scene : m_Scenes)
        scene.Share = std::isnormal(total) ? scene.Share / total : 1 / float(m_Scenes.size());
}

float Loading::TargetProgress() const
{
    const Entry& current = m_Scenes[m_LoadingIndex];
    const float progress = m_BaseProgress + current.Load->Progress() * current.Share;
    // The held scene stops short of full progress, so the target is set to 1 for the bar to be
    // able to fill.
    return m_IsAllLoaded || progress > MaxLoadProgress ? 1 : progress;
}

void Loading::Activate()
{
    m_ActivationTW.End();
    SetEnabled(false);
    m_Scenes.back().Load->SetAllowActivation(true);
    // A single scene replaces this one by itself.
    if (m_Scenes.size() > 1) {
        // Without a marked scene, the first one becomes active.
        const auto marked = std::ranges::find_if(m_Scenes, &Entry::SetAsActive);
        StartTask(ActivateSceneTask(marked != m_Scenes.end() ? *marked : m_Scenes.front()));
    }
}

void Loading::GiveWayTo(const std::string& sceneName)
{
    if (m_LoadingScene)
        Scenes::Unload(*m_LoadingScene);
    if (Scene* scene = Scenes::Find(sceneName))
        Scenes::SetActive(*scene);
}

}  // namespace Thalor::Framework
