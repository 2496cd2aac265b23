#pragma once

#include "game/enemies/WalkerBehavior.h"
#include "game/enemies/WalkerEnemyController.h"

namespace Thalor::Game {

class SoldierAnimatorManager;

/// Walks up to the player and strikes every few seconds. Its EnemyWeapon deals the damage.
class SoldierController : public WalkerEnemyController {
public:
    static constexpr int AttackTypes = 4;

    void Attack();

protected:
    void Start() override;
    void Update() override;
    void Events_Die(Object* sender) override;

private:
    Ref<SoldierAnimatorManager> m_SoldierAnimatorManager;
};

class SoldierBehavior : public WalkerBehavior {
public:
    const Ref<SoldierController> Soldier;

    explicit SoldierBehavior(SoldierController& soldier) : WalkerBehavior(soldier), Soldier(soldier) {}

protected:
    StateList CreateTree(TreeBuilder& tree) override;
};

}  // namespace Thalor::Game
