/*
 * Passes animator state changes on to components of the same object. Hooks on entry switch a mode,
 * while hooks on exit report that an animation is over. Each looks its component up through Find,
 * which keeps it once found, and skips the call when there is none.
 */
#include "game/enemies/animation/StateHooks.h"

#include "game/battle/weapons/EnemyBulletHit.h"
#include "game/enemies/effects/BoneOffset.h"
#include "game/enemies/kinds/DragonController.h"
#include "game/enemies/kinds/GiantController.h"
#include "game/enemies/kinds/WizardController.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

void WalkerState::OnEnter(Animator& animator, const AnimatorStateInfo&, int)
{
    // Nothing is undone on exit, so the setting holds until another WalkerState is entered.
    if (AIWalker* walker = Find(animator))
        walker->SetAnimationMove(Move);
}

void ArcherAimBehaviour::OnEnter(Animator& animator, const AnimatorStateInfo&, int)
{
    if (BoneOffset* aim = Find(animator))
        Enable ? aim->EnableOffset() : aim->DisableOffset();
}

void DragonFinishAttack::OnExit(Animator& animator, const AnimatorStateInfo&, int)
{
    if (DragonController* dragon = Find(animator))
        dragon->FinishAttack();
}

void EndBulletHit::OnExit(Animator& animator, const AnimatorStateInfo&, int)
{
    if (EnemyBulletHit* flinch = Find(animator))
        flinch->EndHit();
}

void GiantEndHit::OnExit(Animator& animator, const AnimatorStateInfo&, int)
{
    if (GiantController* giant = Find(animator))
        giant->EndHitAnimation();
}

void ResetGAngry::OnExit(Animator& animator, const AnimatorStateInfo&, int)
{
    if (GiantController* giant = Find(animator))
        giant->ResetAngry();
}

void WizardEndCast::OnExit(Animator& animator, const AnimatorStateInfo&, int)
{
    // Runs after a complete cast as well as after one cut short, so neither the shot nor the
    // preview outlasts the state.
    if (WizardController* wizard = Find(animator)) {
        wizard->EndShoot();
        wizard->DisableBulletPreview();
    }
}

Actor* RefBehaviour::CheckActor(const Animator& animator)
{
    return Find(animator);
}

}  // namespace Thalor::Game
