#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Thalor::Framework {
class HitEventArgs;
}

namespace Thalor::Game {

class EnemyController;
class WeaponEntity;

/// Game-wide news. Those who raise it and those who hear it meet only here.
struct GameEvents {
    /// After a purchase or an early access.
    static inline StaticEvent<WeaponEntity&> WeaponUnlocked;
    /// The profile's experience has changed.
    static inline StaticEvent<> XpChanged;
    /// The experience of one kill, which reaches the profile only on the results screen.
    static inline StaticEvent<int64_t> XpEarned;
    /// Once for each enemy, and not for those that a silent kill-all removes.
    static inline StaticEvent<EnemyController&> EnemyKilled;
    /// The kills of the combo that has just closed.
    static inline StaticEvent<int> Combo;
    /// The attack number. Raised again when the attack is replayed after a revive.
    static inline StaticEvent<int> AttackBegin;
    /// Where the next sub-attack comes from.
    static inline StaticEvent<Vector3> SpawnerBegin;
    /// The attack number, before the profile moves on to the next.
    static inline StaticEvent<int> AttackEnd;
    static inline StaticEvent<const Framework::HitEventArgs&> PlayerInjored;
    static inline StaticEvent<> PlayerDead;
    static inline StaticEvent<> PlayerAlived;
    /// The results screen has opened.
    static inline StaticEvent<> GameEnded;

    static void RaiseWeaponUnlocked(WeaponEntity& weapon) { WeaponUnlocked.Raise(weapon); }
    static void RaiseXpChanged() { XpChanged.Raise(); }
    static void RaiseXpEarned(int64_t deltaXp) { XpEarned.Raise(deltaXp); }
    static void RaiseEnemyKilled(EnemyController& enemy) { EnemyKilled.Raise(enemy); }
    static void RaiseCombo(int combo) { Combo.Raise(combo); }
    static void RaiseAttackBegin(int attackNumber) { AttackBegin.Raise(attackNumber); }
    static void RaiseSpawnerBegin(Vector3 position) { SpawnerBegin.Raise(position); }
    static void RaiseAttackEnd(int attackNumber) { AttackEnd.Raise(attackNumber); }
    static void RaisePlayerInjored(const Framework::HitEventArgs& hit) { PlayerInjored.Raise(hit); }
    static void RaisePlayerDead() { PlayerDead.Raise(); }
    static void RaisePlayerAlived() { PlayerAlived.Raise(); }
    static void RaiseGameEnded() { GameEnded.Raise(); }
};

}  // namespace Thalor::Game
