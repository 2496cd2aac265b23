#pragma once

#include "engine/scene/Scene.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/scenes/LoadSceneData.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

class Fading;

/// The loading screen. It fades in, loads the listed scenes one by one with the last held back, fades out once the
/// progress is full, and gives way to them. Its object needs a Fading. Its scene should have no SceneLoadManager, which
/// would make a duplicate of one in a scene that is loaded beside it.
class Loading : public DynamicBehaviour {
public:
    using LoadSceneData = Framework::LoadSceneData;

    float MaxProgressSpeed = 0.2f;  ///< The most by which the shown progress rises in a second.
    float MaxLoadProgress = 0.8f;   ///< From this progress on, a scene counts as loaded.
    bool AutoActiveScene = true;

    /// As shown, 0..1.
    float Progress() const { return m_Progress; }
    void SetProgress(float progress);

    /// For a screen that waits for the player to go on. The base does not wait.
    virtual void ContinueLoading() {}

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;

    virtual void OnProgressChanged() {}
    virtual const LoadSceneData& ScenesToLoad() const;
    /// Loading does not begin while this is false.
    virtual bool LoadingEnable() const { return true; }

private:
    struct Entry {
        std::string Name;
        float Share = 0;
        bool SetAsActive = false;
        std::optional<SceneLoad> Load;
    };

    Coroutine LoadScenes();
    Coroutine ActivateSceneTask(Entry scene);
    void NormalizeLoadingPercents();
    float TargetProgress() const;
    void Activate();
    void GiveWayTo(const std::string& sceneName);

    Ref<Fading> m_Fading;
    Ref<Scene> m_LoadingScene;
    std::vector<Entry> m_Scenes;
    TimeWatch m_ActivationTW;
    float m_Progress = 0;
    float m_BaseProgress = 0;  ///< The shares of the scenes that are loaded.
    int m_LoadingIndex = -1;
    bool m_IsAllLoaded = false;
};

}  // namespace Thalor::Framework
