#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {
class Fading;
}
namespace Thalor::Framework::UI {
class Dialog;
class MenuManager;
}  // namespace Thalor::Framework::UI

namespace Thalor::Game {

class CostDialog;
class SettingsPage;
class TransactionDialog;
class WeaponEntity;

/// What the main menu and the battle both have: the settings, the game's dialogs, and a cover that clears as the scene
/// begins. The pages among its children go to whichever menu the scene has.
class SharedMenu : public Component {
public:
    Ref<Framework::Fading> Fading;
    Ref<SettingsPage> Settings;
    Ref<Framework::UI::Dialog> AskDialog;  ///< For every question with a yes or a no.
    Ref<Game::TransactionDialog> TransactionDialog;
    Ref<Game::CostDialog> CostDialog;
    float StartupDelay = 0.2f;  ///< Seconds of game time before the cover clears.

    static Ref<SharedMenu> Instance() { return s_Instance; }

    /// Weapons are bought in order: whether the one before this is owned. With `info`, a refusal is explained.
    static bool CheckPreviousWeapon(const WeaponEntity& weapon, bool info);

    /// Empty before the first frame, and in a scene without a menu.
    const Ref<Framework::UI::MenuManager>& ActiveMenu() const { return m_Menu; }

protected:
    void OnCreate() override { s_Instance = this; }
    void Start() override;
    void Update() override;

private:
    static inline Ref<SharedMenu> s_Instance;
    Ref<Framework::UI::MenuManager> m_Menu;
    Framework::TimeWatch m_StartupDelayTW;
};

}  // namespace Thalor::Game
