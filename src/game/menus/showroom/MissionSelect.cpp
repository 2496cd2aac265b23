/*
 * Keeps one mission button marked at a time and guards the way into battle. A clicked
 * MissionSelectButton hands itself to its Owner, whose Select moves the mark and decides whether
 * the start button can be pressed. MenuMissionsButton tests the selected weapon, saves the game
 * and only then calls MissionSelect::StartGame.
 */
#include "game/menus/showroom/MissionSelect.h"

#include "framework/core/localization/Localization.h"
#include "framework/ui/InfoDialog.h"
#include "game/core/GameDatabase.h"
#include "game/core/GlobalSettings.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/showroom/MenuWeaponManager.h"

namespace Thalor::Game {

using Framework::Localization;
using Framework::UI::InfoDialog;

void MissionSelect::Select(MissionSelectButton& button)
{
    // The loop also clears the chosen button, so its mark must be set afterwards.
    for (const Ref<MissionSelectButton>& other : m_Buttons)
        other->SetIsActive(false);
    button.SetIsActive(true);
    StartButton->Interactable = button.MissionType == MissionType::Story;
}

void MissionSelect::StartGame()
{
    GlobalSettings::StartGame(SharedMenu::Instance()->Fading, true);
}

void MissionSelect::OnCreate()
{
    const std::vector<MissionSelectButton*> buttons = GetObject().GetAllInChildren<MissionSelectButton>();
    for (MissionSelectButton* button : buttons) {
        button->Owner = this;
        m_Buttons.emplace_back(button);
    }
    // Without a story button nothing is selected, and StartButton keeps the state it had.
    const auto story = std::ranges::find(buttons, MissionType::Story, &MissionSelectButton::MissionType);
    if (story != buttons.end())
        Select(**story);
}

void MissionSelectButton::SetIsActive(bool isActive)
{
    m_IsActive = isActive;
    ActiveSign->SetActive(isActive);
}

void MissionSelectButton::Click()
{
    if (Owner)
        Owner->Select(*this);
}

void MenuMissionsButton::Click()
{
    const WeaponEntity* weapon = MenuWeaponManager::SelectedWeapon();
    if (!weapon || !GameDatabase::Instance()->IsWeaponBought(*weapon))
        return;
    // Repair is tested before damage, so a worn-out weapon already under repair gets the repairing
    // message and not the call to repair it.
    if (weapon->IsRepairing())
        return InfoDialog::Show({}, Localization::GetText("WpIsRepairingMsg"), InfoDialog::DialogSize::Small);
    if (weapon->IsFullyDamaged())
        return InfoDialog::Show({}, Localization::GetText("WpNeedRepairMsg"), InfoDialog::DialogSize::Small);
    SaveGame::MyInstance()->Save();
    MissionSelect->StartGame();
}

void MenuMissionsButton::HookEvents()
{
    MenuWeaponObserver::HookEvents();
    m_Button = GetObject().Require<UiButton>();
    // UpdateState skips Show while no weapon is selected, so this keeps the button shut until
    // there is one.
    m_Button->Interactable = false;
    m_Button->Clicked.Add(this, &MenuMissionsButton::Click);
    // The base listens for the end of a swap. This runs Show at its start too, where
    // IsChangingWeapon can shut the button.
    MenuWeaponManager::BeginWeaponChange.Add(this, &MenuMissionsButton::UpdateState);
}

void MenuMissionsButton::Show(const WeaponEntity& weapon)
{
    m_Button->Interactable = !MenuWeaponManager::IsChangingWeapon() && GameDatabase::Instance()->IsWeaponBought(weapon);
}

}  // namespace Thalor::Game
