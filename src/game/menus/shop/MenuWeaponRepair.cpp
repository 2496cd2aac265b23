/*
 * Prices a repair by the weapon's wear, starts it as an economy task once the player agrees, and
 * shows its progress. Show takes the weapon's task from the entity and keeps it in m_Task for the
 * shortcuts and the timer. Ticks and saved changes only set flags, which Update turns into
 * redraws.
 */
#include "game/menus/shop/MenuWeaponRepair.h"

#include "framework/core/localization/Localization.h"
#include "framework/ui/InfoDialog.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/CostDialog.h"
#include "game/menus/IfYes.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/shop/Shortcuts.h"
#include "game/menus/showroom/MenuWeaponManager.h"

namespace Thalor::Game {

using Framework::Localization;
using Framework::Managers::TaskAction;
using Framework::Managers::TaskPriceMode;
using Framework::UI::InfoDialog;
using Shortcuts::Wait;

void MenuWeaponRepair::Repair()
{
    const Ref<WeaponEntity> weapon = MenuWeaponManager::SelectedWeapon();
    if (!weapon || weapon->IsRepairing())
        return;
    const int shots = weapon->Shoots().Count();
    if (shots <= 0)
        return InfoDialog::Show({}, Localization::GetText("NoNeedRepaire"), InfoDialog::DialogSize::Small);

    // In single precision: widened first, a share of 0.001 would cost 2 of 1000.
    const float share = weapon->DamagePercent();
    Price price = weapon->RepairPrice;
    // Rounding up makes slight wear cost at least 1 of a nonzero price, and the cap keeps the sum
    // within the full price. For a price of 90, a share of 0.25 gives 22.5 and so 23.
    price.Count = std::min(Math::CeilToInt(share * float(price.Count)), price.Count);

    // The weapon, shots and price are copied, so a Yes applies to the weapon that was asked about,
    // whichever is selected by then.
    const auto begin = [=, this] { BeginRepair(*weapon, shots, price, weapon->RepairTime * share); };
    SharedMenu::Instance()->CostDialog->ShowDialog(price, Localization::GetText("ConfirmRepairMsg"),
                                                   IfYes(*this, begin));
}

void MenuWeaponRepair::BeginRepair(const WeaponEntity& weapon, int shots, const Price& price, float duration)
{
    GameDatabase& database = *GameDatabase::Instance();
    // The answer may come late, so the repair and the money are checked again.
    if (weapon.IsRepairing() || !database.CanBuy(price))
        return;
    // The task adds a negative amount to the shot counter: after 40 shots it adds -40. Only the
    // shots counted when the question was asked are taken off.
    database.CreateTask("Repair", weapon.Shoots().Id, 1, TaskAction::AddEntity, -shots, TaskPriceMode::BuyAtBegin,
                        price, duration, WeaponEntity::RepairTag, Shortcuts::DrawVideoChance(Wait::Repair, duration));
    SaveChange();
}

void MenuWeaponRepair::FastRepair()
{
    if (m_Task)
        Shortcuts::OfferSkip(*this, m_Task, Wait::Repair, [this] { SaveChange(); });
}

void MenuWeaponRepair::ShowVideoChance()
{
    if (m_Task)
        Shortcuts::OfferVideo(*this, *m_Task, Wait::Repair,
                              std::bind_front(&MenuWeaponRepair::ShowVideoChanceResult, this));
}

void MenuWeaponRepair::ShowVideoChanceResult(bool completed, bool rewarded)
{
    if (!completed || !rewarded || !m_Task)
        return;
    // The reward is saved within this call, which is why SaveChange is not needed.
    Shortcuts::GrantVideoReward(*m_Task);
    UpdateState();
}

void MenuWeaponRepair::UpdateTimer()
{
    if (m_Task)
        Timer->Text = Format::Time(m_Task->TimeLeftToComplete());
}

void MenuWeaponRepair::HookEvents()
{
    MenuWeaponObserver::HookEvents();
    // The tick only leaves a mark, and the text is redrawn in Update.
    GameDatabase::Instance()->Tick.Add(this, [this] { m_UpdateTimer = true; });
}

void MenuWeaponRepair::UnhookEvents()
{
    MenuWeaponObserver::UnhookEvents();
    // The database may already be gone when the events are unhooked.
    if (const Ref<GameDatabase> database = GameDatabase::Instance())
        database->Tick.RemoveAll(this);
}

void MenuWeaponRepair::Update()
{
    // The exchange stands first so that the flag is cleared even when the task has completed too;
    // behind the || it would be skipped and cause another refresh.
    if (std::exchange(m_UpdateState, false) || (m_Task && m_Task->IsCompleted()))
        UpdateState();
    if (std::exchange(m_UpdateTimer, false))
        UpdateTimer();
}

void MenuWeaponRepair::Show(const WeaponEntity& weapon)
{
    const bool isOwned = GameDatabase::Instance()->IsWeaponBought(weapon);
    m_Task = isOwned ? weapon.GetRepairTask() : nullptr;
    RepairProgress->SetActive(m_Task != nullptr);
    Health->SetActive(isOwned && !m_Task);
    VideoChance->SetActive(Shortcuts::HasVideoChance(m_Task.get(), Wait::Repair));
    // Draws the time at once, so a newly shown weapon does not keep another's time until the next
    // tick.
    UpdateTimer();
}

void MenuWeaponRepair::SaveChange()
{
    // The refresh is put off to the next Update.
    m_UpdateState = true;
    SaveGame::MyInstance()->Save();
}

}  // namespace Thalor::Game
