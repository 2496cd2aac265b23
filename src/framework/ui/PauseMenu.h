#pragma once

#include "framework/ui/MenuManager.h"

namespace Thalor::Framework::UI {

/// Pauses the game while it shows; going back from its last page resumes. A second one destroys its object.
class PauseMenu : public MenuManager {
public:
    Ref<MenuPage> StartPage;
    bool PauseAudioListener = true;
    bool PauseTime = false;
    bool PauseOnApplicationPause = true;
    bool PauseOnApplicationLostFocus = false;
    bool PauseOnCutscene = false;  ///< Lets the menu key work during a cut scene.

    static Ref<PauseMenu> Instance() { return s_Instance; }

    virtual void PauseGame();
    bool IsVisible() const { return m_IsVisible; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnExit() override;

    virtual bool UserPressedMenuButton();

private:
    void ApplyPause(bool paused);
    void UnPauseGame();

    static inline Ref<PauseMenu> s_Instance;
    float m_SavedTimeScale = 0;
    bool m_IsVisible = false;
};

}  // namespace Thalor::Framework::UI
