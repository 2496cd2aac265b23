/*
 * Creates the parameters of the walking enemies' animators. Each kind that adds its own calls the
 * base version first, so the shared ones are there for WalkerEnemyController whatever the kind.
 * Values set in the managers themselves are read once, at creation or in Start.
 */
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"

namespace Thalor::Game {

void WalkerEnemyAnimatorManager::CreateParameters()
{
    Speed = CreateFloatParameter("Speed");
    Attack = CreateTriggerParameter("Attack");
    // Die starts the death and DeadType selects the clip, so DeadType is written first, as in
    // WalkerEnemyController::Events_Die.
    Die = CreateTriggerParameter("Die");
    DeadType = CreateIntegerParameter("DeadType");
    ThrowFront = CreateTriggerParameter("ThrowFront");
    ThrowBack = CreateTriggerParameter("ThrowBack");
    BulletHit = CreateIntegerParameter("BulletHit");
}

void SoldierAnimatorManager::CreateParameters()
{
    WalkerEnemyAnimatorManager::CreateParameters();
    AttackType = CreateIntegerParameter("AttackType");
}

void HyenaAnimatorManager::CreateParameters()
{
    WalkerEnemyAnimatorManager::CreateParameters();
    AttackType = CreateIntegerParameter("AttackType");
    GetUp = CreateTriggerParameter("GetUp");
    Dodge = CreateTriggerParameter("Dodge");
    DodgeDirection = CreateIntegerParameter("DodgeDirection");
}

void GiantAnimatorManager::CreateParameters()
{
    WalkerEnemyAnimatorManager::CreateParameters();
    AttackType = CreateIntegerParameter("AttackType");
    Hit = CreateTriggerParameter("Hit");
    HitType = CreateIntegerParameter("HitType");
    Angry = CreateTriggerParameter("Angry");
    m_WalkSpeed = CreateFloatParameter("WalkSpeed");
}

void GiantAnimatorManager::Start()
{
    WalkerEnemyAnimatorManager::Start();
    // WalkSpeed is copied only here; changing it later does not reach the animator.
    m_WalkSpeed->SetValue(WalkSpeed);
}

void WizardAnimatorManager::CreateParameters()
{
    WalkerEnemyAnimatorManager::CreateParameters();
    // No reference is kept, so FireType has to be right before the parameters are created.
    CreateIntegerParameter("FireType").SetValue(FireType);
}

}  // namespace Thalor::Game
