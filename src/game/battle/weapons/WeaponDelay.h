#pragma once

#include "framework/weapons/presentation/WeaponSounds.h"
#include "game/battle/weapons/GunnerWeapon.h"

namespace Thalor::Game {

/// A weapon that holds its shots back while the WeaponLoopSound on its object winds up.
template <class Base>
class WindingUp : public Base {
public:
    bool IsShootDelayed() const override { return m_Sound->IsDelay(); }
    /// Seconds from the start of fire to the first shot.
    float DelayDuration() const { return m_Sound->StartLength(); }

protected:
    void GetReferences() override
    {
        Base::GetReferences();
        m_Sound = this->GetObject().template Require<Framework::Weapons::WeaponLoopSound>();
    }

private:
    Ref<Framework::Weapons::WeaponLoopSound> m_Sound;
};

class WeaponDelay : public WindingUp<Framework::Weapons::Weapon> {};
class GunnerWeaponDelay : public WindingUp<GunnerWeapon> {};

}  // namespace Thalor::Game
