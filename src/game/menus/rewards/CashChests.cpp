/*
 * Runs chests that refill over time and are emptied for a watched video. A chest is full while its
 * entity's count is above zero; claiming sets the count to zero, and CheckChests then creates the
 * task that adds the entity back after its interval. A chest redraws on the database's tick, while
 * the menu button polls for a full chest by its own timer.
 */
#include "game/menus/rewards/CashChests.h"

#include "game/ads/InterstitialUI.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"
#include "game/menus/rewards/Payout.h"

namespace Thalor::Game {
namespace {

// Seconds of game time
constexpr float FirstRecheck = 2;
constexpr float LaterRechecks = 30;

/// Lets the mediation load a video ahead. Empty while there is none.
Ref<InterstitialUI> EnterChestZone()
{
    const Ref<InterstitialUI> videos = InterstitialUI::MyInstance();
    if (videos)
        videos->SetActiveZone(videos->ChestRewardZone());
    return videos;
}

}  // namespace

const std::vector<Ref<CashChestEntity>>& CashChestRewardTab::Chests()
{
    if (s_Chests->empty())
        for (CashChestEntity* chest : GameDatabase::Instance()->GetObject().GetAllInChildren<CashChestEntity>())
            s_Chests->emplace_back(chest);
    return *s_Chests;
}

void CashChestRewardTab::CheckChests()
{
    GameDatabase& database = *GameDatabase::Instance();
    for (const Ref<CashChestEntity>& chest : Chests()) {
        // The task is looked up by id and tag, so calling this again while a refill runs does not
        // start a second one.
        if (chest->Count() < 1 && !database.GetTaskById(chest->Id, TaskTag))
            database.CreateTask("Chest", chest->Id, 1, GameDatabase::TaskAction::AddEntity, 1,
                                GameDatabase::TaskPriceMode::BuyAtBegin, Price(), chest->Interval, TaskTag);
    }
}

bool CashChestRewardTab::IsChestAvailable()
{
    return std::ranges::any_of(Chests(), [](const Ref<CashChestEntity>& chest) { return chest->Count() > 0; });
}

void CashChest::Click()
{
    if (!IsFull())
        return;
    // Without a video provider the click does nothing, and the chest stays full.
    if (const Ref<InterstitialUI> videos = EnterChestZone())
        videos->Show(this, [this](bool completed, bool rewarded) { ShowVideoChanceResult(completed, rewarded); });
}

void CashChest::ShowVideoChanceResult(bool completed, bool rewarded)
{
    if (!completed || !rewarded)
        return;
    // The count must be zero before CheckChests runs, as that skips full chests. Dropping the old
    // task makes UpdateState look up the new one.
    m_Entity->SetCount(0);
    m_Task = nullptr;
    PayOut(m_Entity->Reward);
    CashChestRewardTab::CheckChests();
    UpdateState();
    // Saved last, so that the emptied chest, the payout and the new refill are all in place by
    // then.
    SaveGame::MyInstance()->Save();
}

void CashChest::UpdateState()
{
    const GameDatabase& database = *GameDatabase::Instance();
    if (!m_Entity)
        m_Entity = database.Find<CashChestEntity>(EntityId);
    if (!m_Task)
        m_Task = database.GetTaskById(EntityId, CashChestRewardTab::TaskTag);
    if (!m_Entity || !GetObject().IsActiveInHierarchy())
        return;

    Image->Sprite = IsFull() ? Open : Close;
    Button->Interactable = IsFull();
    Timer->SetEnabled(!IsFull() && m_Task);
    // A full chest selects the video zone at each update, ahead of the click.
    if (IsFull())
        EnterChestZone();
    else if (m_Task)
        Timer->Text = Format::Time(m_Task->TimeLeftToComplete());
}

void CashChest::Start()
{
    UpdateState();
    GameDatabase::Instance()->Tick.Add(this, &CashChest::UpdateState);
}

void ChestRewardButton::OnEnable()
{
    Check();
    m_CheckTW.Begin(FirstRecheck);
}

void ChestRewardButton::Update()
{
    if (!m_CheckTW.IsEnabledAndOver())
        return;
    m_CheckTW.Begin(LaterRechecks);
    Check();
}

void ChestRewardButton::Check()
{
    // The exchange lets only the first check of this component start the refills.
    if (!std::exchange(m_IsSynced, true))
        CashChestRewardTab::CheckChests();
    Button->SetActive(CashChestRewardTab::IsChestAvailable());
}

void CheckRewards::Start()
{
    StartTask(Check());
}

Coroutine CheckRewards::Check()
{
    co_await WaitSeconds(1);
}

}  // namespace Thalor::Game
