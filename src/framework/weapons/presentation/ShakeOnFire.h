#pragma once

#include "framework/cameras/CameraShakeParams.h"
#include "framework/core/StaticBehaviour.h"

namespace Thalor::Framework::Weapons {

class Weapon;

/// Shakes the cameras with each shot of the Weapon on its object.
class ShakeOnFire : public StaticBehaviour {
public:
    std::shared_ptr<CameraShakeParams> Shake = std::make_shared<CameraShakeParams>();

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;

private:
    void Weapon_Shoot();

    Ref<Weapon> m_Weapon;
};

}  // namespace Thalor::Framework::Weapons
