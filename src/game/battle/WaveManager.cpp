/*
 * Drives the battle as a chain of one-shot timers that Update polls. The countdown leads to an
 * attack, the attack to a repeated check, and the check to a revive offer, the results or the next
 * countdown. Each step starts the timer of the step after it. The attack number lives in the saved
 * profile and moves on only when an attack has been beaten.
 */
#include "game/battle/WaveManager.h"

#include "ads/mediation/BannerAdManager.h"
#include "game/attack/AttackManager.h"
#include "game/audio/GameMusicPlayer.h"
#include "game/battle/hud/CountDown.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/player/Player.h"
#include "game/battle/results/ContinueScreen.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/ActorManager.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {
namespace {

constexpr float CountDownLength = 4;
constexpr float CheckInterval = 0.5f;
constexpr float LastEnemiesCheckInterval = 0.1f;

/// Stops a timer whose time has come.
bool Fires(Framework::TimeWatch& timer)
{
    if (!timer.IsEnabledAndOver())
        return false;
    // Ended before the handler runs, because CheckAttack may begin the same timer again.
    timer.End();
    return true;
}

}  // namespace

void WaveManager::OnCreate()
{
    s_Instance = this;
    GameEvents::PlayerAlived.Add(this, &WaveManager::GameEvents_PlayerAlived);
    Advertisement::BannerAdManager::DisableBanner();
}

void WaveManager::OnEnable()
{
    // Only the first enabling starts the opening delay. After a revive, GameEvents_PlayerAlived
    // has already set the attack timer.
    if (!std::exchange(m_FirstTime, true))
        m_NextWaveTW.Begin(StartDelay);
}

void WaveManager::Update()
{
    if (Fires(m_NextWaveTW))
        BeginCountDown();
    if (Fires(m_AttackTW))
        BeginAttack();
    if (Fires(m_ShowResultTW))
        ShowResults();
    if (Fires(m_ShowContinueTW))
        ShowContinue();
    if (Fires(m_CheckTW))
        CheckAttack();
}

void WaveManager::BeginCountDown()
{
    m_AttackTW.Begin(CountDownLength);
    CountDown::Show();
}

void WaveManager::BeginAttack()
{
    AttackManager::Instance()->BeginWave();
    GameEvents::RaiseAttackBegin(SaveGame::MyInstance()->GetProfile().AttackNumber);
    GameMusicPlayer::Instance()->Play();
    m_CheckTW.Begin(CheckInterval);
}

void WaveManager::CheckAttack()
{
    // Tested first, so a player who falls along with the last enemy still counts as beaten.
    if (ActorManager::MainPlayer()->IsDead()) {
        m_ShowContinueTW.Begin(ShowResultDelay);
        GameMusicPlayer::Instance()->Stop();
    } else if (!AttackManager::Instance()->IsCompleted()) {
        m_CheckTW.Begin(CheckInterval);
    } else if (ActorManager::EnemyAliveCount() > 0) {
        m_CheckTW.Begin(LastEnemiesCheckInterval);
    } else {
        EndAttack();
    }
}

void WaveManager::EndAttack()
{
    SaveGame& save = *SaveGame::MyInstance();
    GameMusicPlayer::Instance()->Stop();
    GameEvents::RaiseAttackEnd(save.GetProfile().AttackNumber);
    save.GetProfile().AttackNumber += 1;
    save.Save();

    const GameDatabase& database = *GameDatabase::Instance();
    // Asked after the number has moved on: standing at attack 1 of wave 2 means that wave 1 has
    // just been finished.
    m_IsWaveCompleted = database.AttackInWave() == 1 && database.WaveNumber() > 1;
    if (m_IsWaveCompleted)
        m_ShowResultTW.Begin(ShowResultDelay);
    else
        m_NextWaveTW.Begin(WaveInterval);
}

void WaveManager::ShowResults()
{
    GameMusicPlayer::Instance()->Stop();
    Hud::Instance()->ResultsScreen->Show();
    SetEnabled(false);
}

void WaveManager::ShowContinue()
{
    Hud::Instance()->ContinueScreen->Show();
    SetEnabled(false);
}

void WaveManager::GameEvents_PlayerAlived()
{
    // EndAttack did not run for the lost attack, so its number is unchanged and the same attack is
    // replayed, without a countdown.
    m_AttackTW.Begin(StartDelay);
    SetEnabled(true);
}

}  // namespace Thalor::Game
