/*
 * Plays a clip into the mix by stepping through it at a fixed-point rate. SetMix turns pitch and
 * gain into a step and a target gain, and Mix reads the clip frames that a block spans,
 * interpolates between neighbours and adds them to what the block already holds. Mix ends with
 * Skip, so position, gain and the ended state move on in one place, heard or not.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Thalor::Engine {

namespace {

constexpr int FractionBits = 32;
constexpr std::uint64_t OneFrame = std::uint64_t{1} << FractionBits;
constexpr float FractionScale = 1.0f / static_cast<float>(OneFrame);
/// Clip frames per mixed frame.
constexpr int MaxStep = 8;

std::int64_t FrameAt(const AudioClip& clip, double seconds)
{
    return std::clamp<std::int64_t>(std::llround(seconds * clip.SampleRate()), 0, clip.FrameCount());
}

float Between(float from, float to, float share)
{
    return from + (to - from) * share;
}

}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, double from, float volume, const VoiceMix& mix)
    : m_Reader(clip, FrameAt(*clip, from)), m_Volume(volume)
{
    SetPosition(from);
    SetMix(mix);
}

void Voice::SetMix(const VoiceMix& mix)
{
    const double step = static_cast<double>(mix.Pitch) * Clip().SampleRate() / MixRate;
    // Pitch 2 on a 22050 Hz clip steps one clip frame per mixed frame. A pitch of zero or below
    // gives step 0, which SoundingPart treats as silence. The cap at MaxStep also bounds the
    // buffer in Mix.
    m_Step = step > 0 ? static_cast<std::uint64_t>(std::min<double>(step, MaxStep) * OneFrame) : 0;
    m_Loop = mix.Loop;
    m_Paused = mix.Paused;
    m_IgnoresMixerPause = mix.IgnoresMixerPause;
    m_TargetGain = {mix.Gain.Left * m_Volume, mix.Gain.Right * m_Volume};
    // Before the first sound there is nothing to glide from, so the voice starts at its full gain
    // instead of fading in.
    if (!m_HasSounded)
        m_Gain = m_TargetGain;
}

double Voice::Position() const
{
    return static_cast<double>(m_Position) / OneFrame / Clip().SampleRate();
}

void Voice::SetPosition(double seconds)
{
    m_Position = static_cast<std::uint64_t>(FrameAt(Clip(), seconds)) << FractionBits;
}

std::pair<std::int64_t, std::int64_t> Voice::SoundingPart(std::int64_t now, std::int64_t frames) const
{
    if (m_Paused || m_HasEnded || m_Step == 0)
        return {0, 0};
    const std::int64_t begin = std::max(now, StartTime);
    const std::int64_t end = std::min(now + frames, EndTime);
    // With now 1000, 256 frames and a start at 1100 this is {100, 156}. When the start lies beyond
    // the block the count is 0 and the offset may exceed the block, so check the count first.
    return {begin - now, std::max<std::int64_t>(end - begin, 0)};
}

void Voice::Mix(std::int64_t now, std::span<StereoFrame> block)
{
    const auto [offset, count] = SoundingPart(now, std::ssize(block));
    // The current gain counts too, so a voice whose target has just become zero still fades out
    // over one block.
    const bool isAudible = m_Gain.Left + m_Gain.Right + Loudness() > 0;
    if (count > 0 && isAudible) {
        static thread_local std::array<StereoFrame, MaxBlockFrames * MaxStep + 2> source;
        std::uint64_t position = m_Position % OneFrame;
        // One frame past the last position is needed for interpolation: fraction 0.5, step 1.5 and
        // 4 frames end at 5.0, which reads frames 5 and 6, so 7 in all.
        const std::size_t needed = (position + m_Step * (count - 1)) / OneFrame + 2;
        m_Reader.Read(static_cast<std::int64_t>(m_Position / OneFrame), m_Loop, std::span(source).first(needed));

        const float glideStep = 1.0f / static_cast<float>(count);
        float glide = 0;
        for (StereoFrame& output : block.subspan(offset, count)) {
            const StereoFrame* pair = &source[position / OneFrame];
            // The cast to 32 bits drops the whole frames and leaves the fraction.
            const float fraction = static_cast<float>(static_cast<std::uint32_t>(position)) * FractionScale;
            // Raised before use, so that the last frame lands on the target gain, where Skip then
            // sets m_Gain.
            glide += glideStep;
            output.Left +=
                Between(pair[0].Left, pair[1].Left, fraction) * Between(m_Gain.Left, m_TargetGain.Left, glide);
            output.Right +=
                Between(pair[0].Right, pair[1].Right, fraction) * Between(m_Gain.Right, m_TargetGain.Right, glide);
            position += m_Step;
        }
    }
    Skip(now, std::ssize(block));
}

void Voice::Skip(std::int64_t now, std::int64_t frames)
{
    const std::int64_t count = SoundingPart(now, frames).second;
    const std::uint64_t length = static_cast<std::uint64_t>(Clip().FrameCount()) << FractionBits;
    m_Position += m_Step * static_cast<std::uint64_t>(count);
    if (m_Loop)
        m_Position %= length;

    m_Gain = m_TargetGain;
    m_HasSounded = m_HasSounded || count > 0;
    // A looping position has just been wrapped below the length, so EndTime is what ends such a
    // voice. It ends a paused one as well.
    m_HasEnded = m_HasEnded || m_Position >= length || now + frames >= EndTime;
}

}  // namespace Thalor::Engine
