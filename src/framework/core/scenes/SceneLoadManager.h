#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/scenes/LoadSceneData.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {

class Fading;

/// The way out of a scene: it fades the screen and the sound, and then loads or quits. It waits in real time.
/// Each scene has its own; a second one destroys its object.
class SceneLoadManager : public DynamicBehaviour {
public:
    Ref<Fading> FadeScreen;     ///< The one on the same object, unless another is set.
    float ExtraDelay = 0.5f;    ///< Seconds, on top of the fader's fade-out time.
    bool LoadInEditor = false;  ///< For authoring tools; the game always loads.

    // Raised once the fade has started.
    Event<const std::vector<std::string>&> PrepareLoadScene;
    Event<> PrepareQuit;

    static Ref<SceneLoadManager> Instance() { return s_Instance; }

    /// What the loading scene loads; the active scene when nothing else is known. It is also kept across runs.
    static const LoadSceneData& ScenesToLoad();
    static void SetScenesToLoad(const LoadSceneData& data);

    /// Like Loading, it ends a pause, a cut scene and any change of the time scale at once.
    void Load(std::string sceneName);
    /// Goes to the loading scene, which loads these.
    void Loading(const LoadSceneData& data);
    /// With equal shares of the progress bar; the first becomes the active scene.
    void Loading(const std::vector<std::string>& sceneNames);
    virtual void Quit();

    bool IsQuiting() const { return m_IsQuiting; }
    /// From a call above until the scene changes or the game ends. The screen is fading out for it meanwhile, and
    /// nothing else should clear it.
    bool IsLeaving() const { return m_IsQuiting || m_LoadTW.IsEnabled(); }
    /// The same, for whichever loader the scene has.
    static bool IsSceneLeaving() { return s_Instance && s_Instance->IsLeaving(); }
    /// Seconds between a call above and its effect.
    float GetFadeoutTime() const;
    virtual std::string LoadingSceneName() const { return "Loading"; }

protected:
    void OnCreate() override;
    void GetReferences() override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnPrepareLoadScene(const std::vector<std::string>& sceneNames) { PrepareLoadScene.Raise(sceneNames); }
    virtual void OnPrepareQuit() { PrepareQuit.Raise(); }

private:
    void BeginLoad(std::string targetScene, const LoadSceneData& data);
    void FadeOutScreen();
    void FadeOutSound() const;

    static inline Ref<SceneLoadManager> s_Instance;
    TimeWatch m_QuitTW;
    TimeWatch m_LoadTW;
    std::string m_TargetScene;
    bool m_IsQuiting = false;
};

}  // namespace Thalor::Framework
