/*
 * Decides when a battle lesson falls due and offers it to its manager. A game event reaches Hear,
 * which starts a delay through SetAsAvailable and stops listening. Update sees the delay run out,
 * waits for the lesson's items and then calls ShowIfAvailable once. MainTutorials keeps the seen
 * marks in the saved profile.
 */
#include "game/menus/tutorials/LearnTutorial.h"

#include "framework/core/health/Health.h"
#include "framework/ui/TutorialPage.h"
#include "game/battle/hud/ItemHudButton.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

namespace {

/// A lesson with a lower time scale counts as slowing the game.
constexpr float NormalPace = 0.9f;
constexpr float ArmorDelay = 0.4f;
constexpr float ArmorHealthShare = 0.5f;

}  // namespace

void MainTutorials::SetAsViewed(int id)
{
    SaveGame::MyInstance()->GetProfile().AddId(id);
    SaveGame::MyInstance()->Save();
}

bool MainTutorials::IsViewed(int id)
{
    return SaveGame::MyInstance()->GetProfile().HasId(id);
}

void LearnTutorial::SetAsAvailable(float delay)
{
    m_TW.Begin(delay, TimeScale < NormalPace);
}

void LearnTutorial::Update()
{
    Tutorial::Update();
    // Ending the watch makes this branch run once per delay. Clearing m_IsOffered lets a lesson
    // that falls due again be offered again.
    if (m_TW.IsEnabledAndOver()) {
        m_TW.End();
        m_IsAvailable = true;
        m_IsOffered = false;
    }
    // While an item is recharging, m_IsOffered stays false, so the test repeats at each update
    // until the item is ready.
    if (m_IsAvailable && !m_IsOffered && AreItsItemsReady()) {
        m_IsOffered = true;
        if (Manager)
            Manager->ShowIfAvailable();
    }
}

bool LearnTutorial::AreItsItemsReady() const
{
    // A missing page, mask or reload button does not hold the lesson back, and with no pages the
    // answer is true.
    return std::ranges::none_of(Pages, [](const Ref<Framework::UI::TutorialPage>& page) {
        const ItemHudReloadButton* item =
            page && page->TargetMask ? page->TargetMask->GetObject().Get<ItemHudReloadButton>() : nullptr;
        return item && item->IsReloading();
    });
}

void AttackLesson::Start()
{
    GameEvents::AttackBegin.Add(this, &AttackLesson::Hear);
}

void AttackLesson::OnDestroy()
{
    GameEvents::AttackBegin.RemoveAll(this);
    LearnTutorial::OnDestroy();
}

void AttackLesson::Hear(int attackNumber)
{
    if (!IsDueAt(attackNumber))
        return;
    SetAsAvailable(Delay());
    // Staying subscribed would let a later matching attack start the delay again.
    GameEvents::AttackBegin.RemoveAll(this);
}

bool LearnBigFire::IsDueAt(int) const
{
    return GameDatabase::Instance()->IsEnemyIntroducedInThisAttack(EnemyType::Giant1);
}

void LearnArmor::Start()
{
    GameEvents::PlayerInjored.Add(this, [this](const Framework::HitEventArgs&) { Hear(); });
}

void LearnArmor::OnDestroy()
{
    GameEvents::PlayerInjored.RemoveAll(this);
    LearnTutorial::OnDestroy();
}

void LearnArmor::Hear()
{
    const Ref<Player> player = ActorManager::MainPlayer();
    if (!player || !player->GetHealth())
        return;
    const Framework::Health& health = *player->GetHealth();
    // With a maximum of 100, a health of 50 still returns and keeps listening, while 49 starts the
    // delay.
    if (health.CurrentHealth() >= health.MaxHealth * ArmorHealthShare)
        return;
    SetAsAvailable(ArmorDelay);
    GameEvents::PlayerInjored.RemoveAll(this);
}

}  // namespace Thalor::Game
