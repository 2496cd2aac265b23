#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/core/EventManager.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioSource;
}
namespace Thalor::Framework {
class Health;
}

namespace Thalor::Game {

/// The player's voice, on the audio source of its object. The calls do nothing while there is no player.
class PlayerSound : public Framework::StaticBehaviour {
public:
    AudioClips SmallPains;
    AudioClips MediumPains;
    AudioClips BigPains;
    AudioClips Deads;

    static void PlaySmallPain();
    static void PlayMediumPain();
    static void PlayBigPain();
    /// Also right after another cry.
    static void PlayDead();

    /// One of them at random, unless the last such cry is less than two seconds old.
    static void PlaySound(std::span<const std::shared_ptr<AudioClip>> clips);
    /// At once.
    static void PlaySound(const std::shared_ptr<AudioClip>& clip);

protected:
    void GetReferences() override;

private:
    static inline Ref<PlayerSound> s_Instance;
    Ref<AudioSource> m_Audio;
    Framework::TimeWatch m_Interval;
};

/// Makes the player cry out at the hits and the death of its object.
class PlayerSoundEvents : public Framework::StaticBehaviour {
public:
    void PlaySmallPain() { PlayerSound::PlaySmallPain(); }
    void PlayMediumPain() { PlayerSound::PlayMediumPain(); }
    void PlayBigPain() { PlayerSound::PlayBigPain(); }
    void PlayDead() { PlayerSound::PlayDead(); }

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Expose(Exposed& members) override;

private:
    void Events_Hit(Object* sender, Framework::HitEventArgs& args);

    Ref<Framework::Health> m_Health;
};

}  // namespace Thalor::Game
