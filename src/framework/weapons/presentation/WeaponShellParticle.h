#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {
class ParticleSystem;
}

namespace Thalor::Framework::Weapons {

class Weapon;

/// Makes the particle system on its object throw out one spent shell for each shot.
class WeaponShellParticle : public Component {
public:
    Ref<Weapons::Weapon> Weapon;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Weapon_Shoot();

    Ref<ParticleSystem> m_Particles;
};

}  // namespace Thalor::Framework::Weapons
