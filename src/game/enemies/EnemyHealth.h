#pragma once

#include "framework/core/health/Health.h"

namespace Thalor::Game {

class EnemyController;

/// An enemy's hit points, which come from the catalogue, and the gore of its death. Of its HitParticles the first is
/// the bloodless one, and the rest are for players with violence on.
class EnemyHealth : public Framework::Health {
public:
    bool ExplodeEnable = true;             ///< An exploding bullet that kills it tears it to pieces.
    std::vector<Ref<Template>> Bloodings;  ///< One of them goes with that; without any it stays whole.

protected:
    void OnCreate() override;
    void Events_Hit(Object* sender, Framework::HitEventArgs& args) override;
    int SelectHitParticleToSpawn(const Framework::HitEventArgs& args) override;
    void OnDie() override;

private:
    bool IsTornApart() const;
    void Dismember();
    Coroutine DisableColliders();

    Ref<EnemyController> m_Enemy;
};

}  // namespace Thalor::Game
