/*
 * Plays clips on a single audio source as the timeline reaches their keys. InitializeEvent copies
 * the track's source and settings into a key just before FireEvent uses them, so values set on the
 * key itself are overwritten. Pause, Resume and Stop act on the source directly.
 */
#include "framework/sequence/SoundTrack.h"

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioSubtitle.h"
#include "framework/audio/SettingsVolume.h"

namespace Thalor::Framework::Sequence {

float SoundKey::Length() const
{
    return Clip ? Clip->Length() : 0;
}

void SoundKey::FireEvent()
{
    if (!Source)
        return;
    // A setting of 0.5 and a VolumeFactor of 0.8 give 0.4; without a setting the factor counts
    // alone.
    const float volume = Audio::SettingsVolume(Category).value_or(1) * VolumeFactor;
    Source->Loop = Loop;
    if (PlayOneShot) {
        Source->PlayOneShot(Clip, volume);
    } else {
        Source->Stop();
        Source->Volume = volume;
        Source->Clip = Clip;
        Source->Play();
    }
    if (const auto subtitles = Audio::AudioSubtitle::Instance())
        subtitles->Show(Clip);
}

void SoundTrack::InitializeEvent(EventOrientedKey& key)
{
    auto& sound = As<SoundKey>(key);
    sound.Source = Source;
    sound.PlayOneShot = PlayOneShot;
    sound.Category = Category;
}

void SoundTrack::Pause()
{
    // A source that is already silent is not marked, so Resume does not start it.
    if (!Source || !Source->IsPlaying())
        return;
    m_IsPaused = true;
    Source->Pause();
}

void SoundTrack::Resume()
{
    if (std::exchange(m_IsPaused, false) && Source)
        Source->Play();
}

void SoundTrack::Stop()
{
    m_IsPaused = false;
    if (!Source)
        return;
    Source->Stop();
    Source->Clip = nullptr;
}

float SoundTrack::MaxTime() const
{
    const auto* last = Keys.empty() ? nullptr : dynamic_cast<const SoundKey*>(Keys.back().get());
    // With sorted keys, a last clip of 2.5 seconds that starts at 3 gives 5.5.
    return EventOrientedTrack::MaxTime() + (last ? last->Length() : 0);
}

}  // namespace Thalor::Framework::Sequence
