/*
 * Puts static calls in front of the one player's voice and ties them to the hits and death of an
 * object. Cries drawn from a list share m_Interval, so one swallows those of the next two seconds;
 * PlayDead lifts that gate first, and the overload for a single clip goes round it.
 */
#include "game/audio/PlayerSound.h"

#include "framework/core/health/Health.h"
#include "game/audio/Playback.h"

namespace Thalor::Game {

using namespace Framework;

void PlayerSound::GetReferences()
{
    StaticBehaviour::GetReferences();
    s_Instance = this;
    m_Audio = GetObject().Get<AudioSource>();
}

void PlayerSound::PlaySmallPain()
{
    if (s_Instance)
        PlaySound(s_Instance->SmallPains);
}

void PlayerSound::PlayMediumPain()
{
    if (s_Instance)
        PlaySound(s_Instance->MediumPains);
}

void PlayerSound::PlayBigPain()
{
    if (s_Instance)
        PlaySound(s_Instance->BigPains);
}

void PlayerSound::PlayDead()
{
    if (!s_Instance)
        return;
    // A death half a second after a pain would otherwise be silent. PlaySound then starts a new
    // interval, which keeps pains out of the death cry for two seconds.
    s_Instance->m_Interval.End();
    PlaySound(s_Instance->Deads);
}

void PlayerSound::PlaySound(std::span<const std::shared_ptr<AudioClip>> clips)
{
    constexpr float CryInterval = 2;
    if (!s_Instance || !s_Instance->m_Interval.IsOver())
        return;
    // Starts before the clips are looked at, so an empty list uses up the interval too.
    s_Instance->m_Interval.Begin(CryInterval);
    Playback::PlayAny(s_Instance->m_Audio, clips, SoundCategory::Voice);
}

void PlayerSound::PlaySound(const std::shared_ptr<AudioClip>& clip)
{
    // The span only views the caller's pointer, so it is good for this call alone.
    if (s_Instance)
        Playback::PlayAny(s_Instance->m_Audio, std::span(&clip, 1), SoundCategory::Voice);
}

void PlayerSoundEvents::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_Health = GetObject().Get<Health>();
}

void PlayerSoundEvents::HookEvents()
{
    if (!Events())
        return;
    Events()->Hit.Add(this, &PlayerSoundEvents::Events_Hit);
    Events()->Die.Add(this, &PlayerSoundEvents::PlayDead);
}

void PlayerSoundEvents::UnhookEvents()
{
    if (!Events())
        return;
    Events()->Hit.RemoveAll(this);
    Events()->Die.RemoveAll(this);
}

void PlayerSoundEvents::Expose(Exposed& members)
{
    members.Method("PlaySmallPain", this, &PlayerSoundEvents::PlaySmallPain);
    members.Method("PlayMediumPain", this, &PlayerSoundEvents::PlayMediumPain);
    members.Method("PlayBigPain", this, &PlayerSoundEvents::PlayBigPain);
    members.Method("PlayDead", this, &PlayerSoundEvents::PlayDead);
}

void PlayerSoundEvents::Events_Hit(Object*, HitEventArgs& args)
{
    // A hit on a player who already counts as dead makes no pain, which leaves the voice to
    // PlayDead.
    if (m_Health->IsDead())
        return;
    // Hit1 is tested first, and whatever is neither Hit1 nor Hit2 counts as small.
    if (args.IsTypeOf(HitType::Hit1))
        PlayMediumPain();
    else if (args.IsTypeOf(HitType::Hit2))
        PlayBigPain();
    else
        PlaySmallPain();
}

}  // namespace Thalor::Game
