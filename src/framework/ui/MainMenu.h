#pragma once

#include "framework/core/scenes/Fading.h"
#include "framework/core/time/TimeWatch.h"
#include "framework/ui/MenuManager.h"

namespace Thalor::Framework::UI {

/// A menu that fades in on its start page and never runs empty. Two quick back presses on that page quit the game.
class MainMenu : public MenuManager {
public:
    Ref<MenuPage> StartPage;
    Ref<Framework::Fading> Fading;
    std::vector<Ref<MenuPage>> LayoutBuildPages;  ///< Active for the first frame, so that they are laid out.

    /// Covers the screen and then quits. Further calls do nothing.
    virtual void QuitGame();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    virtual bool UserPressedMenuButton() { return MenuKeyWentDown(); }

private:
    Coroutine Startup();
    void SetLayoutPagesActive(bool active);
    void HandleBackPress();

    TimeWatch m_QuitTW;
    TimeWatch m_EscapeTW;
};

}  // namespace Thalor::Framework::UI
