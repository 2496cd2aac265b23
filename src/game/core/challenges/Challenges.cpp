/*
 * Turns game events into challenge progress, which is kept as each entity's count. Most challenges
 * subscribe in OnCreate and react to single events; the equipment one instead compares upgrade
 * levels whenever the database ticks or completes tasks.
 */
#include "game/core/challenges/Challenges.h"

#include "engine/scene/Scene.h"
#include "framework/core/health/Health.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameEvents.h"
#include "game/core/SceneNames.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

void KillEnemyChallenge::OnCreate()
{
    ChallengeEntity::OnCreate();
    GameEvents::EnemyKilled.Add(this, &KillEnemyChallenge::GameEvents_EnemyKilled);
}

void KillEnemyChallenge::GameEvents_EnemyKilled(const EnemyController& enemy)
{
    constexpr float SlowTimeScale = 0.9f;
    const bool isRightEnemy = AnyEnemy || enemy.EnemyType == EnemyType;
    // The last hit is looked at only when AnyDamage is off.
    const bool isRightHit = AnyDamage || enemy.GetHealth()->LastHit().IsTypeOf(HitType);
    if (isRightEnemy && isRightHit && (!SlowMotion || Time::Scale() < SlowTimeScale))
        AddCount();
}

void MaxComboChallenge::OnCreate()
{
    ChallengeEntity::OnCreate();
    GameEvents::Combo.Add(this, &MaxComboChallenge::GameEvents_Combo);
}

void MaxComboChallenge::GameEvents_Combo(int combo)
{
    // Only a longer combo is stored, so a shorter one never lowers the record.
    if (combo > Count())
        SetCount(combo);
}

void NoWaveDamageChallenge::OnCreate()
{
    ChallengeEntity::OnCreate();
    GameEvents::AttackBegin.Add(this, &NoWaveDamageChallenge::GameEvents_AttackBegin);
    GameEvents::AttackEnd.Add(this, &NoWaveDamageChallenge::GameEvents_AttackEnd);
    GameEvents::PlayerInjored.Add(this, [this] { m_Injured = true; });
    GameEvents::PlayerAlived.Add(this, [this] { m_IsReplayNext = true; });
    // Drops a pending replay, so that the first attack of the next game is judged afresh.
    GameEvents::GameEnded.Add(this, [this] { m_IsReplayNext = false; });
}

void NoWaveDamageChallenge::GameEvents_AttackBegin()
{
    // A replayed attack begins as already injured and so cannot count, even if no hit lands in it.
    // The exchange uses up the mark, and the attack after it starts clean.
    m_Injured = std::exchange(m_IsReplayNext, false);
}

void NoWaveDamageChallenge::GameEvents_AttackEnd()
{
    if (!m_Injured)
        Add(1);
}

void ReachLevelChallenge::OnCreate()
{
    ChallengeEntity::OnCreate();
    // AttackEnd comes before the profile moves on, so the wave read here is still that of the
    // finished attack.
    GameEvents::AttackEnd.Add(this, [this] { SetCount(GameDatabase::Instance()->WaveNumber()); });
}

void EqUpgradeChallenge::Start()
{
    GetDatabase()->TasksCompleted.Add(this, &EqUpgradeChallenge::Check);
    // An upgrade that finished during a battle has no task left to announce it once the menu is back.
    GetDatabase()->Tick.Add(this, &EqUpgradeChallenge::Check);
    Check();
}

void EqUpgradeChallenge::Check()
{
    // Ticks in other scenes are ignored; progress made there is picked up in the main menu.
    if (Scenes::Active().Name() != SceneNames::MainMenu)
        return;

    const GameDatabase& database = *GameDatabase::Instance();
    // Levels 2, 1, 3 and 1 give 1, so the weakest item holds the challenge back.
    const int lowest =
        std::min({database.ExpBarrel()->Upgrade().CurrentLevel(), database.Armor()->Upgrade().CurrentLevel(),
                  database.SlowMotion()->Upgrade().CurrentLevel(), database.Cooler()->Upgrade().CurrentLevel()});
    // This runs at each tick, so the count is written only when it differs.
    if (lowest != Count())
        SetCount(lowest);
}

}  // namespace Thalor::Game
