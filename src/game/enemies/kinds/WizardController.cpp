/*
 * Drives a walking caster that fires one spell per visit to the attack state and then moves to
 * another place. StartShoot begins the animation and shows the previews, and the animation calls
 * Shoot and EndShoot by name. The tree holds the cast for as long as IsShooting is set. A cast can
 * be broken off by a hit or by death, so several routes lead to DisableBulletPreview, which clears
 * both kinds of preview.
 */
#include "game/enemies/kinds/WizardController.h"

#include "engine/core/Random.h"
#include "framework/managers/CacheManager.h"
#include "framework/weapons/Weapon.h"
#include "game/audio/EnemySound.h"
#include "game/enemies/animation/WalkerEnemyAnimatorManager.h"
#include "game/enemies/effects/WizardFly.h"
#include "game/paths/AIWalker.h"
#include "game/switches/Delays.h"

namespace Thalor::Game {

using namespace Framework;
namespace CacheManager = Managers::CacheManager;

void WizardController::StartShoot()
{
    AnimatorManager->Attack->Set();
    IsShooting = true;
    AimAtPlayer(*Magic);
    // A preview left from a broken cast has to go back before its pointer is overwritten, or
    // nothing could release it any more.
    ReleasePreview();
    if (BulletPreview)
        m_BulletPreview = CacheManager::Spawn(BulletPreview, MuzzlePosition(), {});
    if (BulletPreviewObject)
        BulletPreviewObject->SetActive(true);
}

void WizardController::Shoot()
{
    Magic->StartFire();
    // The real projectile takes over from the preview here.
    DisableBulletPreview();
    if (BulletLigh)
        CacheManager::Spawn(BulletLigh, MuzzlePosition(), {});
}

void WizardController::DisableBulletPreview()
{
    ReleasePreview();
    // A delay started on a hidden object would hide it again at the start of the next cast.
    if (!BulletPreviewObject || !BulletPreviewObject->IsActive())
        return;
    if (auto* delay = BulletPreviewObject->Get<DelayDisable>())
        delay->Go();
    else
        BulletPreviewObject->SetActive(false);
}

void WizardController::ReleasePreview()
{
    // Empties the member as it hands the object back, so Update stops moving something that the
    // cache may already have given out again.
    CacheManager::DestroyCache(std::exchange(m_BulletPreview, nullptr));
}

Vector3 WizardController::MuzzlePosition() const
{
    return Magic->SelectedProjectile().SpawnPosition();
}

void WizardController::Reposition()
{
    constexpr float CirclingMargin = 5;

    // With a TargetStopDistance of 10 it circles the player below 15 metres, and from 15 on it
    // walks its path. Without a path circling is all it can do.
    if (DistanceToPlayer() < TargetStopDistance + CirclingMargin || !Walker->Path)
        CirclePlayer();
    else
        Walker->Go(Walker->Path);
}

void WizardController::GetReferences()
{
    RangedEnemyController::GetReferences();
    m_Sound = GetObject().Require<EnemySound>();
    m_WizardFly = GetObject().Require<WizardFly>();
}

void WizardController::Start()
{
    RangedEnemyController::Start();
    SetBehavior(WizardBehavior::Create<WizardBehavior>(*this));
    // Shoot only starts the fire and nothing here ends it, so the weapon has to stop by itself.
    Magic->AutoStopFire = true;
    Magic->Source = HitSource::Enemy;
    Arm(*Magic);
}

void WizardController::Update()
{
    RangedEnemyController::Update();
    // The preview is an object of its own, not a child of the hand, and has to be carried along
    // each frame.
    if (m_BulletPreview)
        m_BulletPreview->GetTransform().SetPosition(MuzzlePosition());
}

void WizardController::OnDestroy()
{
    // The preview came from the cache and would outlive the wizard.
    ReleasePreview();
    RangedEnemyController::OnDestroy();
}

void WizardController::Events_Die(Object* sender)
{
    RangedEnemyController::Events_Die(sender);
    DisableBulletPreview();
    m_Sound->DeadSound();
}

void WizardController::Events_Hit(Object* sender, HitEventArgs& args)
{
    RangedEnemyController::Events_Hit(sender, args);
    // The checks run from left to right: GoDown is tried only for a living wizard whose draw fell
    // below DownChance, and the preview is hidden only if it did go down.
    if (!IsDead() && Random::Value() < DownChance && m_WizardFly->GoDown())
        DisableBulletPreview();
}

void WizardController::Expose(Exposed& members)
{
    // Both names are called from outside the class and must stay as they are. If EndShoot did not
    // come, the cast node would go on waiting.
    members.Method("Shoot", this, &WizardController::Shoot);
    members.Method("EndShoot", this, &WizardController::EndShoot);
}

WizardBehavior::StateList WizardBehavior::CreateTree(TreeBuilder& tree)
{
    // Stands first in both the walk and the attack state, so a hit comes before range and casting.
    auto& ifHit = tree.Sequence(
        "CheckHitSq", {tree.Condition("HitByPlayer", [this] { return WasJustHurt(); }), GoTo(tree, StateNames::Hit)});
    auto& ifInRange = tree.Sequence("AttackRangeSq", {IsInAttackRange(tree), GoTo(tree, StateNames::Attack)});
    auto& stop = PauseWalk(tree);
    auto& cast = Perform(
        tree, "HitTarget", [this] { Wizard->StartShoot(); }, [this] { return Wizard->IsShooting; });
    // Covers a cast that is left before Shoot has run; otherwise the preview would stay in the
    // air.
    cast.Reset.Add([this] { Wizard->DisableBulletPreview(); });
    auto& getNear = tree.Do("GetNear", [this] { Wizard->GetNear(); });
    auto& reposition = tree.Do("Reposition", [this] { Wizard->Reposition(); });
    auto& flinch = ActHit(tree, [this] { Wizard->DisableBulletPreview(); });
    auto& goToWalk = GoTo(tree, StateNames::Walk);
    // The interval is waited out before the cast, not after it. Going back to Walk at the end
    // means that range is tested anew before each spell.
    auto& attack = tree.Sequence("AttackSq", {stop, WaitAttackInterval(tree), cast, getNear, reposition, goToWalk});

    return {
        tree.State(StateNames::Walk, {ifHit, ifInRange, WalkThenAttack(tree)}),
        tree.State(StateNames::Attack, {ifHit, attack}),
        GetUpState(tree),
        IdleState(tree),
        BackToStartState(tree),
        tree.State(StateNames::Hit, {tree.Sequence("HitSq", {stop, flinch, reposition, goToWalk})}),
    };
}

AI::Action& WizardBehavior::Walk(TreeBuilder& tree, std::string name)
{
    // Runs once when the node starts; from then on the node only watches until the walk has ended.
    const auto setOff = [this] {
        Wizard->StandUp();
        Wizard->ResumeWalk();
    };
    return Perform(tree, std::move(name), setOff, [this] { return IsWalking(); });
}

}  // namespace Thalor::Game
