/*
 * Runs the shop panel of one battle item: it sells single units, orders upgrades as timed tasks
 * and keeps the display in step with them. An upgrade goes from Upgrade through the cost dialog to
 * BeginUpgrade, which creates the task, and CommitChange then refreshes the panel and saves.
 * UpdateInfo is the hub: it looks the task up in the database by the upgrade's id and hands it to
 * FollowTask, where m_UpgradeTask is set. Update polls that task for its end and for the
 * countdown.
 */
#include "game/menus/shop/EquipmentItem.h"

#include "engine/core/Strings.h"
#include "framework/audio/ButtonSound.h"
#include "framework/core/localization/Localization.h"
#include "framework/ui/InfoDialog.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/Resources.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/CostDialog.h"
#include "game/menus/IfYes.h"
#include "game/menus/SharedMenu.h"
#include "game/menus/shop/Shortcuts.h"

namespace Thalor::Game {

using Framework::Localization;
using Framework::Managers::TaskAction;
using Framework::Managers::TaskPriceMode;
using Framework::UI::InfoDialog;
using Shortcuts::Wait;

// The level's own price is raised by the next level's unit price for each unit held. With a level
// price of 500, 4 units held and a unit price of 25, the result is 500 + 4 * 25 = 600, in the
// currency of the level price.
Price EquipmentItem::UpgradePrice() const
{
    const EntityUpgrade& upgrade = m_Entity->Upgrade();
    Price price = upgrade.NextLevel().Prices.at(0);
    const int unitPrice = m_Entity->Prices.at(size_t(upgrade.CurrentLevel()) + 1).Count;
    // The product is formed in double, so a large stock cannot overflow an int on the way.
    price.Count = Math::TruncateToInt(price.Count + double(m_Entity->Count()) * unitPrice);
    return price;
}

void EquipmentItem::Buy()
{
    constexpr int PurchaseSound = 2;
    // Payment comes first: if it fails, no unit is added and nothing is saved.
    if (!GameDatabase::Instance()->Buy(m_Entity->GetPrice(), 1))
        return;
    m_Entity->Add(1);
    CommitChange(true);
    Framework::Audio::ButtonSoundManager::Play(PurchaseSound);
}

void EquipmentItem::Upgrade()
{
    if (!CanOrderUpgrade())
        return;
    // The price is fixed here and captured by value, so the player pays the sum that the dialog
    // showed.
    const Price price = UpgradePrice();
    SharedMenu::Instance()->CostDialog->ShowDialog(price, Localization::GetText("ConfirmUpgradeMsg"),
                                                   IfYes(*this, [this, price] { BeginUpgrade(price); }));
}

void EquipmentItem::BeginUpgrade(const Price& price)
{
    GameDatabase& database = *GameDatabase::Instance();
    // Checked again because the stock of money or the state of the upgrade may have changed while
    // the dialog was open.
    if (!CanOrderUpgrade() || !database.CanBuy(price))
        return;
    const EntityUpgrade& upgrade = m_Entity->Upgrade();
    const float duration = upgrade.NextLevel().Duration;
    // The task is filed under upgrade.Id, the same id by which UpdateInfo finds it again.
    database.CreateTask("UpgradeItem", upgrade.Id, 1, TaskAction::UpgradeEntity, 1, TaskPriceMode::BuyAtBegin, price,
                        duration, {}, Shortcuts::DrawVideoChance(Wait::Upgrade, duration));
    CommitChange(true);
}

void EquipmentItem::CancelUpgrade()
{
    if (!m_UpgradeTask)
        return;
    // The closure keeps its own share of the task, because UpdateInfo may reset m_UpgradeTask
    // while the question is open. A task that has ended by then is left alone.
    const auto cancel = [this, task = m_UpgradeTask] {
        if (!Shortcuts::HasTimeLeft(*task))
            return;
        GameDatabase::Instance()->CancelTask(task);
        CommitChange(false);
    };
    SharedMenu::Instance()->AskDialog->ShowDialog({}, Localization::GetText("CancelUpgradeMsg"), IfYes(*this, cancel));
}

void EquipmentItem::FastUpgrade()
{
    if (m_UpgradeTask)
        Shortcuts::OfferSkip(*this, m_UpgradeTask, Wait::Upgrade, [this] { CommitChange(true); });
}

void EquipmentItem::ShowVideoChance()
{
    if (m_UpgradeTask)
        Shortcuts::OfferVideo(*this, *m_UpgradeTask, Wait::Upgrade,
                              std::bind_front(&EquipmentItem::ShowVideoChanceResult, this));
}

void EquipmentItem::ShowVideoChanceResult(bool completed, bool rewarded)
{
    if (!completed || !rewarded || !m_UpgradeTask)
        return;
    // GrantVideoReward saves by itself, so a refresh is enough here.
    Shortcuts::GrantVideoReward(*m_UpgradeTask);
    UpdateInfo();
}

void EquipmentItem::ShowInfo()
{
    InfoDialog::Show(m_Entity->GetName(), m_Entity->GetDescription(), Icon->Sprite, InfoDialog::DialogSize::Medium);
}

void EquipmentItem::Start()
{
    // The entity has to be found before UpdateInfo, which uses it without a check; ItemId must
    // therefore name an item of the catalogue.
    m_Entity = GameDatabase::Instance()->Find<EquipmentItemEntity>(ItemId);
    UpdateInfo();
    Localization::LanguageChanged.Add(this, &EquipmentItem::UpdateInfo);
}

void EquipmentItem::Update()
{
    if (!m_UpgradeTask)
        return;
    // The refresh drops a completed task once the database no longer lists it; until then it is
    // repeated in each frame.
    if (m_UpgradeTask->IsCompleted())
        UpdateInfo();
    else if (m_UpgradeTimerTW.IsEnabledAndOver())
        UpdateTimer();
}

void EquipmentItem::OnDestroy()
{
    // Both the language event and the task hold a subscription for this panel, and the task may
    // outlive it.
    Localization::LanguageChanged.RemoveAll(this);
    FollowTask(nullptr);
}

void EquipmentItem::CommitChange(bool toCloud)
{
    UpdateInfo();
    SaveGame::MyInstance()->Save(toCloud);
}

void EquipmentItem::UpdateInfo()
{
    const EntityUpgrade& upgrade = m_Entity->Upgrade();
    Name->Text = m_Entity->GetName();
    // Levels count from 0 and are shown from 1.
    Level->Text = Format::GetLevel(upgrade.CurrentLevel() + 1);
    PriceText->Text = Format::Convert(m_Entity->GetPrice().Count);
    UnlockLevel->Text = Strings::Format(Localization::GetText(UnlockFormatKey), m_Entity->UnlockLevel);

    const bool isLocked = SaveGame::MyInstance()->XpToLevel() < m_Entity->UnlockLevel;
    const auto tasks = GameDatabase::Instance()->GetTasksById(upgrade.Id);
    // This must come before the buttons are set, since CanOrderUpgrade and the video check read
    // m_UpgradeTask. A locked item follows no task.
    FollowTask(isLocked || tasks.empty() ? nullptr : tasks.front());

    Lock->SetActive(isLocked);
    UpgradeButton->SetActive(!isLocked && CanOrderUpgrade());
    UpgradeInfo->SetActive(m_UpgradeTask != nullptr);
    VideoChance->SetActive(Shortcuts::HasVideoChance(m_UpgradeTask.get(), Wait::Upgrade));
    if (m_UpgradeTask)
        UpdateTimer();
    Refreshed.Raise(*m_Entity);
}

void EquipmentItem::UpdateTimer()
{
    constexpr float JustAfterTick = 0.1f;
    UpgradeTimer->Text = Format::Time(m_UpgradeTask->TimeLeftToComplete());
    // The next redraw is timed for just after the database's tick: with 0.4 seconds to go, it
    // comes in 0.5.
    m_UpgradeTimerTW.Begin(GameDatabase::Instance()->TimeToNextUpdate() + JustAfterTick);
}

void EquipmentItem::FollowTask(std::shared_ptr<Task> task)
{
    // Leaving the old task first keeps the subscription single, even when the same task is passed
    // again, as repeated refreshes do.
    if (m_UpgradeTask)
        m_UpgradeTask->Complete.RemoveAll(this);
    m_UpgradeTask = std::move(task);
    if (m_UpgradeTask)
        m_UpgradeTask->Complete.Add(this, &EquipmentItem::UpgradeTask_Complete);
}

void EquipmentItem::UpgradeTask_Complete()
{
    if (auto* image = Icon->GetObject().Get<EquipmentImage>())
        image->UpdateImage();
}

void EquipmentImage::UpdateImage()
{
    if (const auto* item = GameDatabase::Instance()->Find<EquipmentItemEntity>(EntityId))
        GetObject().Require<UiImage>().Sprite = Resources::LoadSprite(item->GetImagePath());
}

// The picture is loaded anew at each enabling, so a level gained while the object was off shows
// up.
void EquipmentImage::OnEnable()
{
    DynamicBehaviour::OnEnable();
    UpdateImage();
}

void EquipmentItemPriceText::Start()
{
    if (const auto* item = GameDatabase::Instance()->Find<EquipmentItemEntity>(EntityId))
        UpdateText(item->GetPrice());
}

}  // namespace Thalor::Game
