/*
 * Hands a voice its clip's samples as stereo floats. Decoded clips are read in place; a streamed
 * one goes through a decoder of the reader's own and a window that moves along with the reading.
 * Read copies the longest run SamplesFrom can give and asks again until the request is filled or
 * the clip has ended.
 */
#include "engine/audio/ClipReader.h"

#include <algorithm>

namespace Thalor::Engine {

namespace {

constexpr std::int64_t WindowFrames = 2048;
/// Kept when the window slides: interpolation reads the last frames of one block again for the next.
constexpr std::int64_t OverlapFrames = 4;
constexpr float SampleScale = 1.0f / 32768;

}  // namespace

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clip, std::int64_t first) : m_Clip(std::move(clip))
{
    if (!m_Clip->IsStreamed())
        return;
    m_Decoder.emplace(m_Clip->Ogg());
    m_Window.resize(static_cast<std::size_t>(WindowFrames * m_Clip->Channels()));
    MoveWindowTo(std::min(first, m_Clip->FrameCount() - 1));
}

void ClipReader::Read(std::int64_t first, bool loop, std::span<StereoFrame> frames)
{
    const std::int64_t frameCount = m_Clip->FrameCount();
    const int channels = m_Clip->Channels();
    while (!frames.empty() && (loop || first < frameCount)) {
        first %= frameCount;
        const auto samples = SamplesFrom(first);
        // With 512 frames wanted, 300 in the window and 100 left in the clip, 100 are copied; a
        // looping clip then goes on from frame 0.
        const std::int64_t count = std::min({std::ssize(frames), std::ssize(samples) / channels, frameCount - first});
        for (std::int64_t index = 0; index < count; ++index) {
            const std::int16_t* frame = &samples[index * channels];
            // For a mono clip channels - 1 is 0, so both sides get the same sample.
            frames[index] = {frame[0] * SampleScale, frame[channels - 1] * SampleScale};
        }
        frames = frames.subspan(count);
        first += count;
    }
    std::ranges::fill(frames, StereoFrame());
}

std::span<const std::int16_t> ClipReader::SamplesFrom(std::int64_t frame)
{
    if (!m_Decoder)
        return m_Clip->Samples().subspan(frame * m_Clip->Channels());

    const std::int64_t offset = frame - m_WindowStart;
    // The next window would begin at offset 2044, so offsets 2048 to 4091 are reached by decoding
    // on; only others need a seek.
    if (offset < 0 || offset >= 2 * WindowFrames - OverlapFrames)
        MoveWindowTo(frame);
    else if (offset >= WindowFrames)
        SlideWindow();
    return std::span(m_Window).subspan((frame - m_WindowStart) * m_Clip->Channels());
}

void ClipReader::MoveWindowTo(std::int64_t frame)
{
    m_Decoder->Seek(frame);
    m_Decoder->Read(m_Window);
    m_WindowStart = frame;
}

void ClipReader::SlideWindow()
{
    const std::int64_t kept = OverlapFrames * m_Clip->Channels();
    std::copy(m_Window.end() - kept, m_Window.end(), m_Window.begin());
    m_Decoder->Read(std::span(m_Window).subspan(kept));
    m_WindowStart += WindowFrames - OverlapFrames;
}

}  // namespace Thalor::Engine
