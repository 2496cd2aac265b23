/*
 * Runs a walking striker through a behaviour tree, with its rage kept outside the tree. Update
 * compares health with a falling threshold and starts a rage when it is crossed. Events_Hit opens
 * a short window after an explosion, and the stagger branches of the tree look for that window. A
 * stagger lasts until EndHitAnimation clears IsHitAnimation, so whatever starts one depends on
 * that call to get the tree moving again.
 */
#include "game/enemies/kinds/GiantController.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "game/core/ActorManager.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

using namespace Framework;

void GiantController::Attack()
{
    // The type is written before the trigger, so the animator has it when the attack begins. The +
    // 1 lets the last type, 4, come up too.
    m_GiantAnimatorManager->AttackType->SetValue(Random::Range(1, AttackTypes + 1));
    m_GiantAnimatorManager->Attack->Set();
}

void GiantController::Hit()
{
    m_GiantAnimatorManager->HitType->SetValue(Random::Value() < 0.5f ? 1 : 2);
    m_GiantAnimatorManager->Hit->Set();
    IsHitAnimation = true;
}

void GiantController::CheckAngry()
{
    // With 1000 health and a share of 0.25 the threshold starts at 750. A blow down to 400 starts
    // a rage and lowers it to 500; as one call takes off one share, the next call lowers it again
    // to 250 and then it rests.
    if (GetHealth()->CurrentHealth() >= m_AngryHealthThreshold)
        return;
    m_Angry = true;
    m_GiantAnimatorManager->Angry->Set();
    Walker->Agent()->Speed = RunSpeed;
    m_AngryHealthThreshold -= HealthPerRage();
}

void GiantController::ResetAngry()
{
    // The threshold stays where CheckAngry left it, so the next rage needs a further share of
    // health to go.
    m_GiantAnimatorManager->Angry->Reset();
    m_Angry = false;
    Walker->Agent()->Speed = WalkSpeed;
}

float GiantController::HealthPerRage() const
{
    return GetHealth()->MaxHealth * AngryHealthPercent;
}

void GiantController::Start()
{
    WalkerEnemyController::Start();
    SetBehavior(GiantBehavior::Create<GiantBehavior>(*this));
    m_GiantAnimatorManager = GetObject().Require<GiantAnimatorManager>();
    // At a share of 1 this is 0, and health would have to drop below zero to start a rage.
    m_AngryHealthThreshold = GetHealth()->MaxHealth - HealthPerRage();
    ArmDamageTrigger();
}

void GiantController::Update()
{
    WalkerEnemyController::Update();
    if (IsDead() || IsLeaving() || !ActorManager::MainActor())
        return;
    // Idle is enough here: its first branch goes on to BackToStart while the player is dead.
    LeaveDeadPlayer(GiantBehavior::StateNames::Idle);
    CheckAngry();
}

void GiantController::Events_Hit(Object* sender, HitEventArgs& args)
{
    constexpr float HitMemory = 0.5f;

    WalkerEnemyController::Events_Hit(sender, args);
    if (args.IsTypeOf(HitType::Explosion))
        m_HitTW.Begin(HitMemory);
}

GiantBehavior::StateList GiantBehavior::CreateTree(TreeBuilder& tree)
{
    auto& isHit = tree.Condition("IsHit", [this] { return Giant->IsHitted(); });
    auto& stagger = Perform(
        tree, "Hit", [this] { Giant->Hit(); }, [this] { return Giant->IsHitAnimation; });
    // The walk is paused for the stagger and must be resumed after it. The attack state uses the
    // same two nodes without that frame.
    auto& staggerInWalk = tree.Sequence("CheckHitInWalk", {isHit, PauseWalk(tree), stagger, ResumeWalk(tree)});
    auto& staggerInAttack = tree.Sequence("CheckHitInAttack", {isHit, stagger});
    auto& closeIn =
        tree.Sequence("ReachEnemySq", {FarFromEnemy(tree), MakePathToEnemy(tree), GoTo(tree, StateNames::Walk)});
    auto& strike = tree.Do("HitTarget", [this] { Giant->Attack(); });
    auto& leave = tree.Decorator(
        "PlayerIsDead", [this] { return !Giant->IsDead() && Giant->IsPlayerDead(); },
        GoTo(tree, StateNames::BackToStart));

    return {
        tree.State(StateNames::Walk, {staggerInWalk, WalkThenAttack(tree)}),
        tree.State(StateNames::Attack,
                   {staggerInAttack, closeIn, tree.Sequence("AttackSq", {strike, WaitAttackInterval(tree)})}),
        tree.State(StateNames::Idle, {leave, StayIdle(tree)}),
        BackToStartState(tree, Wait(tree, 2), Until(tree, "WalkBack", [this] { return IsBackAtStart(); })),
    };
}

AI::Action& GiantBehavior::Walk(TreeBuilder& tree, std::string name)
{
    return Until(tree, std::move(name), [this] { return !IsWalking(); });
}

bool GiantBehavior::IsBackAtStart()
{
    constexpr float NearEnough = 2;

    const float distance = MathHelper::HorizontalDistance(Giant->GetTransform().Position(), Giant->SpawnPosition);
    // A walk that ended early counts as arrival too, otherwise the state would wait for a distance
    // that no longer shrinks.
    if (!IsWalking() || distance < NearEnough)
        return true;
    Giant->StandUp();
    return false;
}

}  // namespace Thalor::Game
