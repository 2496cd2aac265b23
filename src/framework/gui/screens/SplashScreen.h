#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/gui/Frame.h"

namespace Thalor::Engine {
class Texture;
}

namespace Thalor::Framework {

class Fading;

/// One page of a SplashScreen. Its object, with all below it, is active only while it is the current page.
class SplashPage : public DynamicBehaviour {
public:
    float MaxDuration = 4;  ///< Seconds, with both of its fades.
    float MinDuration = 4;  ///< Escape is ignored before this.
};

/// Shows its pages in turn, fading through a cover, while the next scene loads; that scene starts after the last page.
/// The cover follows the Fading on the same object.
class SplashScreen : public DynamicBehaviour {
public:
    std::shared_ptr<Texture> FadeTexture;
    Color FadeColor = Color::Black;
    std::string SceneToLoad;
    bool FastEscape = false;  ///< Escape cuts to the next page without a fade.
    bool Stretch = true;      ///< The last page stays until the load reaches MaxLoadProgress.
    float MaxLoadProgress = SceneLoad::ReadyProgress;
    int GUIDepth = 0;
    std::vector<Ref<SplashPage>> Pages;

    Event<SplashScreen&> Completed;

    void OnGui() override;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    virtual bool Escape() const;
    virtual void OnCompleted();

private:
    Coroutine Begin();
    void LoadScene();
    void ReleaseScene();

    SplashPage* CurrentPage() const;
    bool HasPagesLeft() const { return m_PageIndex < int(Pages.size()); }
    bool IsHeldByLoad() const;
    void UpdatePage();
    void ShowNext();
    void GoToNextPage();

    GUI::Frame m_Frame{"SplashFrame"};
    Ref<Fading> m_Fading;
    std::optional<SceneLoad> m_Load;
    TimeWatch m_TransitionTW;
    TimeWatch m_PageTW;
    int m_PageIndex = -1;
    bool m_IsCompleted = false;
};

}  // namespace Thalor::Framework
