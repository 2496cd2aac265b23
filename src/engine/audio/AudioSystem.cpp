/*
 * Drives the mixer from the picture frame. Without a device, BeforeUpdate first moves the mix on
 * by the frame's real length; it then latches the mixer, so the whole frame sees one clock.
 * AfterLateUpdate sends the sources' mixes and drops those with nothing left to hear. A change of
 * output format replaces the device alone, while the mixer keeps its voices and clock.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/platform/Application.h"

namespace Thalor::Engine {

namespace {

constexpr int MinSampleRate = 8000;
constexpr int MaxSampleRate = 192000;

int ChannelsOf(SpeakerMode mode)
{
    switch (mode) {
    case SpeakerMode::Mono: return 1;
    case SpeakerMode::Quad: return 4;
    case SpeakerMode::Surround:
    case SpeakerMode::FivePointOne: return 6;
    case SpeakerMode::SevenPointOne: return 8;
    default: return 2;
    }
}

}  // namespace

AudioSystem::AudioSystem() : m_Mixer(std::make_unique<Mixer>())
{
    if (Application::Options().UseSoundDevice)
        OpenDevice();
}

// Members are destroyed in reverse order of declaration, so the device, whose thread renders the
// mixer, closes before the mixer goes.
AudioSystem::~AudioSystem() = default;

double AudioSystem::Clock() const
{
    return m_Mixer->Clock();
}

std::int64_t AudioSystem::LimitedFrames() const
{
    return m_Mixer->LimitedFrames();
}

void AudioSystem::OpenDevice()
{
    m_WantsDevice = true;
    ReopenDevice();
}

void AudioSystem::ReopenDevice()
{
    // Closed before the new one is opened: a plain assignment would have both devices rendering
    // the one mixer for a moment.
    m_Device.reset();
    if (m_WantsDevice)
        m_Device = SoundDevice::Open(*m_Mixer, m_OutputSampleRate, ChannelsOf(m_SpeakerMode));
}

void AudioSystem::SetOutputSampleRate(int sampleRate)
{
    sampleRate = std::clamp(sampleRate, MinSampleRate, MaxSampleRate);
    if (std::exchange(m_OutputSampleRate, sampleRate) != sampleRate)
        ReopenDevice();
}

void AudioSystem::SetSpeakerMode(SpeakerMode mode)
{
    if (std::exchange(m_SpeakerMode, mode) != mode)
        ReopenDevice();
}

void AudioSystem::PushMovieSound(std::span<const StereoFrame> frames)
{
    // Otherwise the frames would pile up, as Mixer::Skip takes nothing from the direct queue.
    if (m_Device || m_IsRecording)
        m_Mixer->PushDirect(frames);
}

double AudioSystem::QueuedMovieSound() const
{
    return static_cast<double>(m_Mixer->DirectFrameCount()) / MixRate;
}

void AudioSystem::ClearMovieSound()
{
    m_Mixer->ClearDirect();
}

void AudioSystem::BeforeUpdate()
{
    if (!m_Device)
        AdvanceWithoutDevice();
    m_Mixer->Latch();
}

void AudioSystem::AdvanceWithoutDevice()
{
    // The rounding error is carried over so that the clock keeps to real time: 735.6 frames due
    // mix 736 and leave -0.4.
    m_FramesDue += static_cast<double>(Time::RealDelta()) * MixRate;
    const std::int64_t frames = std::llround(m_FramesDue);
    m_FramesDue -= static_cast<double>(frames);

    if (m_IsRecording) {
        m_Recording.resize(m_Recording.size() + static_cast<std::size_t>(frames));
        m_Mixer->Render(std::span(m_Recording).last(static_cast<std::size_t>(frames)));
    } else {
        m_Mixer->Skip(frames);
    }
}

void AudioSystem::AfterLateUpdate()
{
    std::erase_if(m_Sounding, [](const AudioSource* source) { return !source->SendMix(); });
}

}  // namespace Thalor::Engine
