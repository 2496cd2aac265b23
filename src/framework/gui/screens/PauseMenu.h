#pragma once

#include "framework/gui/screens/GameMenu.h"

namespace Thalor::Framework::GUI {

/// A GameMenu that pauses the game while it is shown. Escape opens it and then goes back through it; a cut scene
/// closes it.
class PauseMenu : public GameMenu {
public:
    Ref<SceneObject> Cursor;  ///< Active while the menu is shown.
    bool PauseAudioListener = true;
    bool PauseTime = false;
    bool PauseOnAppPause = true;
    bool PauseOnAppFocusLoss = false;

    void Show() override;
    void Hide() override;
    void PauseGame() { Show(); }
    void UnPauseGame() { Hide(); }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    virtual bool UserPressedMenuButton() const;
    void Start() override;
    void Update() override;

private:
    void ApplyPause(bool paused);

    float m_SavedTimeScale = 0;
};

}  // namespace Thalor::Framework::GUI
