#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"

namespace Thalor::Engine {

namespace {

/// The far ear still hears a sound that is right beside the head; a dead ear is tiring in headphones.
constexpr float FarEarGain = 0.25f;
/// Metres within which a sound loses its direction, so that it does not jump sides as it passes through the head.
constexpr float HeadRadius = 1;

/// Also turns NaN, which would silence the whole mix for good, into 0.
float ValidGain(float gain)
{
    return gain > 0 ? gain : 0;
}

}  // namespace

AudioSource::~AudioSource()
{
    if (AudioSystem::Find())
        Stop();
}

void AudioSource::Play()
{
    const bool resumes = m_IsPaused && AudioSystem::Get().m_Mixer->MainClip(this) == Clip.get();
    m_IsPaused = false;
    SendMix();
    if (!resumes)
        StartClip(std::nullopt);
}

void AudioSource::PlayScheduled(double clockTime)
{
    StartClip(clockTime);
}

void AudioSource::StartClip(std::optional<double> clockTime)
{
    if (!Clip || !CanSound())
        return;
    Enlist();
    AudioSystem::Get().m_Mixer->Play(this, Clip, std::exchange(m_StartPosition, 0), CurrentMix(), clockTime);
}

void AudioSource::SetScheduledEndTime(double clockTime)
{
    AudioSystem::Get().m_Mixer->SetEndTime(this, clockTime);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip || !CanSound())
        return;
    Enlist();
    AudioSystem::Get().m_Mixer->PlayOneShot(this, std::move(clip), ValidGain(volumeScale), CurrentMix());
}

void AudioSource::Pause()
{
    m_IsPaused = true;
    m_IsPaused = SendMix();
}

void AudioSource::Stop()
{
    AudioSystem& audio = AudioSystem::Get();
    if (std::erase(audio.m_Sounding, this) > 0)
        audio.m_Mixer->Stop(this);
    m_IsPaused = false;
    m_StartPosition = 0;
}

bool AudioSource::IsPlaying() const
{
    return AudioSystem::Get().m_Mixer->IsPlaying(this);
}

float AudioSource::Position() const
{
    return static_cast<float>(AudioSystem::Get().m_Mixer->Position(this).value_or(m_StartPosition));
}

void AudioSource::SetPosition(float seconds)
{
    Mixer& mixer = *AudioSystem::Get().m_Mixer;
    if (mixer.MainClip(this))
        mixer.SetPosition(this, seconds);
    else
        m_StartPosition = seconds;
}

void AudioSource::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Expose(Exposed& members)
{
    members.Method("Play", this, &AudioSource::Play);
    members.Method("Pause", this, &AudioSource::Pause);
    members.Method("Stop", this, &AudioSource::Stop);
    members.Field("Volume", Volume);
    members.Field("Pitch", Pitch);
}

/// Goes by the flags, because a sibling may play a sound in a step that runs before this component's OnEnable.
bool AudioSource::CanSound() const
{
    return IsEnabled() && GetObject().IsActiveInHierarchy();
}

/// Starting any sound ends a pause.
void AudioSource::Enlist()
{
    m_IsPaused = false;
    auto& sounding = AudioSystem::Get().m_Sounding;
    if (std::ranges::find(sounding, this) == sounding.end())
        sounding.push_back(this);
}

bool AudioSource::SendMix() const
{
    return AudioSystem::Get().m_Mixer->SetMix(this, CurrentMix());
}

VoiceMix AudioSource::CurrentMix() const
{
    const StereoFrame spatial = SpatialBlend > 0 ? SpatialGain() : StereoFrame{1, 1};
    const auto gain = [this](float side) {
        return ValidGain(Math::Clamp01(Volume) * Math::Lerp(1, side, SpatialBlend));
    };
    return {{gain(spatial.Left), gain(spatial.Right)}, Pitch, Loop, m_IsPaused, IgnoreListenerPause};
}

StereoFrame AudioSource::SpatialGain() const
{
    const Vector3 place = AudioListener::Locate(GetTransform().Position());
    const float distance = glm::length(place);
    const float loudness = distance > MinDistance ? MinDistance / Math::Clamp(distance, MinDistance, MaxDistance) : 1;
    const float rightness = place.x / std::max(distance, HeadRadius);
    return {loudness * Math::Lerp(1, FarEarGain, rightness), loudness * Math::Lerp(1, FarEarGain, -rightness)};
}

}  // namespace Thalor::Engine
