#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Weapons {

class Weapon;

/// What the two kinds of weapon sound share: the AudioSource on their object, and the sounds of reloading and of an
/// empty clip. Any clip may be missing.
class WeaponAudio : public DynamicBehaviour {
public:
    using Clip = std::shared_ptr<AudioClip>;

    struct ReloadSounds {
        Clip Reload;
        Clip CompleteReload;  ///< For an empty clip; without it, Reload.
    };

    Ref<Weapons::Weapon> Weapon;  ///< Without one, the one on its object.
    Clip EmptySound;

    /// Once, as a sound effect.
    void PlaySound(const Clip& clip);
    void PlayReloadSound(bool isComplete);

protected:
    WeaponAudio() = default;

    /// Throws std::runtime_error when there is no weapon.
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;

    /// Null for a projectile that has no sounds.
    virtual const ReloadSounds* SoundsOf(size_t projectile) const = 0;
    size_t SelectedIndex() const;

    Ref<AudioSource> m_Audio;
};

/// A sound for each shot.
class WeaponSound : public WeaponAudio {
public:
    struct SoundData : ReloadSounds {
        std::vector<Clip> Fires;  ///< One is picked for each shot.
    };

    std::vector<SoundData> Sounds;  ///< One for each projectile.

    void PlayFireSound();

protected:
    void HookEvents() override;
    const SoundData* SoundsOf(size_t projectile) const override;
};

/// A sound that winds up, loops for as long as the weapon fires, and winds down.
class WeaponLoopSound : public WeaponAudio {
public:
    struct SoundData : ReloadSounds {
        Clip Start;
        Clip Loop;
        Clip Stop;
    };

    std::vector<SoundData> Sounds;  ///< One for each projectile.

    /// Whether it is winding up.
    bool IsDelay() const { return m_DelayTW.IsEnabled(); }
    /// Seconds that the first projectile takes to wind up.
    float StartLength() const;

protected:
    void HookEvents() override;
    void Update() override;
    const SoundData* SoundsOf(size_t projectile) const override;

private:
    Clip SelectedClip(Clip SoundData::*which) const;
    void Weapon_FireStarted();
    void Weapon_FireStoped();

    bool m_IsFiring = false;
    TimeWatch m_DelayTW;
};

}  // namespace Thalor::Framework::Weapons
