#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework {
class Health;
class HitEventArgs;
}  // namespace Thalor::Framework

namespace Thalor::Game {

class WalkerEnemyAnimatorManager;

/// Makes a walking enemy flinch when one of the player's bullets hits it.
class EnemyBulletHit : public Framework::DynamicBehaviour {
public:
    int HitTypes = 6;       ///< How many flinches its animator has.
    float MaxDuration = 3;  ///< Seconds after which a flinch ends, if its clip has not ended it.

    bool IsHitting() const { return m_DurationTW.IsEnabled(); }
    void EndHit();

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Update() override;

private:
    void Events_Hit(Object* sender, Framework::HitEventArgs& args);

    Ref<WalkerEnemyAnimatorManager> m_Animator;
    Ref<Framework::Health> m_Health;
    Framework::TimeWatch m_DurationTW;
};

}  // namespace Thalor::Game
