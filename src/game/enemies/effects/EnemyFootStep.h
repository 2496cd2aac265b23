#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/cameras/CameraShakeParams.h"
#include "framework/weapons/presentation/WeaponSpreadShake.h"

namespace Thalor::Engine {
class ParticleSystem;
}

namespace Thalor::Game {

/// Answers the animation's events for a step and for a fall with sound, dust and shakes. Any of them may be left out.
class EnemyFootStep : public Component {
public:
    Ref<AudioSource> Audio;
    Ref<ParticleSystem> LeftDust;
    Ref<ParticleSystem> RightDust;
    Ref<ParticleSystem> BackDust;
    std::shared_ptr<Framework::CameraShakeParams> Camera;
    std::optional<Framework::Weapons::WeaponSpreadShakeParams> Weapon;
    std::vector<std::shared_ptr<AudioClip>> FootSteps;
    std::vector<std::shared_ptr<AudioClip>> Falls;
    float VolumeFactor = 1;

    /// -1 is the left foot and 1 the right.
    void FootStep(int side);
    void FallBack();

protected:
    void Expose(Exposed& members) override;

private:
    void Thud(std::span<const std::shared_ptr<AudioClip>> clips);
};

}  // namespace Thalor::Game
