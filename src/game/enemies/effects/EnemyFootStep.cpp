/*
 * Animation events call FootStep and FallBack through the names bound in Expose; both hand their
 * clips to Thud for shakes and sound, and then puff dust from whichever particle system is set.
 */
#include "game/enemies/effects/EnemyFootStep.h"

#include "engine/render/ParticleSystem.h"
#include "framework/cameras/CameraShake.h"
#include "framework/core/Global.h"

namespace Thalor::Game {

using namespace Framework;

void EnemyFootStep::FootStep(int side)
{
    constexpr int Puffs = 10;

    Thud(FootSteps);
    // Any other side, such as 0, still thuds but raises no dust.
    if (side == -1 && LeftDust)
        LeftDust->Emit(Puffs);
    else if (side == 1 && RightDust)
        RightDust->Emit(Puffs);
}

void EnemyFootStep::FallBack()
{
    constexpr int Puffs = 20;

    Thud(Falls);
    if (BackDust)
        BackDust->Emit(Puffs);
}

void EnemyFootStep::Thud(std::span<const std::shared_ptr<AudioClip>> clips)
{
    const Vector3 position = GetTransform().Position();
    // Each shake is raised only if its parameters are set; the sound follows either way.
    if (Camera)
        CameraShake::RaiseShakeAll(this, Camera, position);
    if (Weapon)
        Weapons::WeaponSpreadShake::RaiseShakeAll(this, *Weapon, position);
    Global::Instance()->PlayOneShotRandom(Audio, clips, SoundCategory::FX, VolumeFactor);
}

void EnemyFootStep::Expose(Exposed& members)
{
    members.Method("FootStep", this, &EnemyFootStep::FootStep);
    members.Method("FallBack", this, &EnemyFootStep::FallBack);
}

}  // namespace Thalor::Game
