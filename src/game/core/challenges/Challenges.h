#pragma once

#include "framework/core/HitEventArgs.h"
#include "game/core/EnemyType.h"
#include "game/core/challenges/ChallengeEntity.h"

namespace Thalor::Game {

class EnemyController;

/// Counts the kills that pass its filter.
class KillEnemyChallenge : public ChallengeEntity {
public:
    bool AnyEnemy = true;
    bool AnyDamage = true;
    bool SlowMotion = false;                                ///< Only kills in slow motion count.
    Framework::HitType HitType = Framework::HitType::None;  ///< Unless AnyDamage: what the last hit must have been.
    Game::EnemyType EnemyType = Game::EnemyType::Soldier1;  ///< Unless AnyEnemy.

    void AddCount() { Add(1); }

protected:
    void OnCreate() override;

private:
    void GameEvents_EnemyKilled(const EnemyController& enemy);
};

/// Keeps the longest combo.
class MaxComboChallenge : public ChallengeEntity {
protected:
    void OnCreate() override;

private:
    void GameEvents_Combo(int combo);
};

/// Counts the attacks in which the player was never hit.
class NoWaveDamageChallenge : public ChallengeEntity {
protected:
    void OnCreate() override;

private:
    void GameEvents_AttackBegin();
    void GameEvents_AttackEnd();

    bool m_Injured = false;
    bool m_IsReplayNext = false;  ///< The player was revived, so the next attack to begin is the same one.
};

/// Keeps the wave of the last finished attack.
class ReachLevelChallenge : public ChallengeEntity {
protected:
    void OnCreate() override;
};

/// Keeps the lowest upgrade level of the four equipment items, as of the last look in the main menu.
class EqUpgradeChallenge : public ChallengeEntity {
protected:
    void Start() override;

private:
    void Check();
};

}  // namespace Thalor::Game
