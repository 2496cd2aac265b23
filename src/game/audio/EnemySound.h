#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/core/EventManager.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioSource;
}

namespace Thalor::Game {

class EnemyController;

/// An enemy's voice, on the audio source of its object. It cries out by itself when hit; the dead say nothing more
/// than their DeadSound. Animation events reach each of the sounds by name.
class EnemySound : public Framework::StaticBehaviour {
public:
    /// While set, no enemy makes a sound and no kill is announced.
    static inline RunWide<bool> Silent;

    AudioClips Angries;
    AudioClips Attacks;
    AudioClips SmallPains;
    AudioClips Pains;
    AudioClips Deads;
    AudioClips Customs;

    void AngrySound() { PlaySound(Angries); }
    void AttackSound() { PlaySound(Attacks); }
    void PlayPain() { PlaySound(Pains); }
    void PlaySmallPain() { PlaySound(SmallPains); }
    void DeadSound() { Speak(Deads); }
    /// An index that Customs lacks plays nothing.
    void CustomSound(int index);

    /// One of them, at random.
    void PlaySound(std::span<const std::shared_ptr<AudioClip>> clips);
    void PlaySound(const std::shared_ptr<AudioClip>& clip) { PlaySound(std::span(&clip, 1)); }

protected:
    void GetReferences() override;
    void HookEvents() override;
    void UnhookEvents() override;
    void Expose(Exposed& members) override;

private:
    void Events_Hit(Object* sender, Framework::HitEventArgs& args);
    void Speak(std::span<const std::shared_ptr<AudioClip>> clips);

    Ref<AudioSource> m_Audio;
    Ref<EnemyController> m_Enemy;
    Framework::TimeWatch m_PainTW;
};

}  // namespace Thalor::Game
