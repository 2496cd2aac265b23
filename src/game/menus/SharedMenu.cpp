/*
 * Prepares what both menus share and lifts the cover from a new scene. Start makes the cover
 * opaque, finds the scene's menu, hands it to the child pages and starts the delay. Update waits
 * for that delay and then fades the cover a single time.
 */
#include "game/menus/SharedMenu.h"

#include "engine/core/Strings.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/Fading.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/ui/InfoDialog.h"
#include "framework/ui/PauseMenu.h"
#include "game/core/GameDatabase.h"
#include "game/menus/GameMainMenu.h"

namespace Thalor::Game {

using namespace Framework;

bool SharedMenu::CheckPreviousWeapon(const WeaponEntity& weapon, bool info)
{
    const GameDatabase& database = *GameDatabase::Instance();
    const WeaponEntity* previous = database.GetPreviousWeapon(weapon);
    // The first weapon has none before it and passes.
    if (!previous || database.IsWeaponBought(*previous))
        return true;
    if (info) {
        const std::string format = Localization::GetText("UWPWFormat");
        UI::InfoDialog::Show({}, Strings::Format(format, previous->GetName()), UI::InfoDialog::DialogSize::Small);
    }
    return false;
}

void SharedMenu::Start()
{
    Fading->SetAlpha(1);
    m_Menu = GameMainMenu::Instance();
    // The pause menu is the fallback for a scene without a main menu.
    if (!m_Menu)
        m_Menu = UI::PauseMenu::Instance();

    for (SceneObject* child : GetObject().Children()) {
        // Children that are not pages keep their state.
        if (auto* page = child->Get<UI::MenuPage>()) {
            page->Menu = m_Menu;
            child->SetActive(false);
        }
    }
    StartupDelay = std::max(StartupDelay, 0.0f);
    m_StartupDelayTW.Begin(StartupDelay);
}

void SharedMenu::Update()
{
    constexpr float StillCovered = 0.95f;
    if (!m_StartupDelayTW.IsEnabledAndOver())
        return;
    m_StartupDelayTW.End();
    // An alpha of 0.95 or less means that the cover is already clearing. While the scene is being
    // left, it has to stay.
    if (Fading->Alpha() > StillCovered && !SceneLoadManager::IsSceneLeaving())
        Fading->FadeToZero(true);
}

}  // namespace Thalor::Game
