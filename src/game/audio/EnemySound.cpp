/*
 * Plays an enemy's voice through two gates. PlaySound turns away the dead and hands over to Speak,
 * which drops the sound while Silent is set or the object is inactive; DeadSound enters at Speak
 * and so can be heard after death. Hits arrive through the event hooks, the other cries by the
 * names given to Expose.
 */
#include "game/audio/EnemySound.h"

#include "framework/core/health/Health.h"
#include "game/audio/Playback.h"
#include "game/enemies/EnemyController.h"

namespace Thalor::Game {

using namespace Framework;

void EnemySound::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_Audio = GetObject().Get<AudioSource>();
    m_Enemy = GetObject().Get<EnemyController>();
}

void EnemySound::HookEvents()
{
    if (Events())
        Events()->Hit.Add(this, &EnemySound::Events_Hit);
}

void EnemySound::UnhookEvents()
{
    if (Events())
        Events()->Hit.RemoveAll(this);
}

void EnemySound::Expose(Exposed& members)
{
    members.Method("AngrySound", this, &EnemySound::AngrySound);
    members.Method("AttackSound", this, &EnemySound::AttackSound);
    members.Method("PlayPain", this, &EnemySound::PlayPain);
    members.Method("PlaySmallPain", this, &EnemySound::PlaySmallPain);
    members.Method("DeadSound", this, &EnemySound::DeadSound);
    members.Method("CustomSound", this, &EnemySound::CustomSound);
}

void EnemySound::CustomSound(int index)
{
    if (index >= 0 && index < int(Customs.size()))
        PlaySound(Customs[size_t(index)]);
}

void EnemySound::PlaySound(std::span<const std::shared_ptr<AudioClip>> clips)
{
    // Without an EnemyController there is no health to ask, so the clips go through.
    if (!m_Enemy || !m_Enemy->GetHealth()->IsDead())
        Speak(clips);
}

void EnemySound::Speak(std::span<const std::shared_ptr<AudioClip>> clips)
{
    if (!Silent && GetObject().IsActiveInHierarchy())
        Playback::PlayAny(m_Audio, clips, SoundCategory::Voice);
}

void EnemySound::Events_Hit(Object*, HitEventArgs& args)
{
    constexpr float PainInterval = 1;
    // Hits within a second of the last answered one are ignored whatever their type: a small pain
    // at 0 s also swallows an explosion at 0.5 s.
    if (!m_PainTW.IsOver())
        return;
    m_PainTW.Begin(PainInterval);
    PlaySound(args.IsTypeOf(HitType::Explosion) ? Pains : SmallPains);
}

}  // namespace Thalor::Game
