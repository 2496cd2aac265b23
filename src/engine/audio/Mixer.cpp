/*
 * Keeps the voices of all owners in one list of slots, in which the main thread makes its changes
 * under the lock. Render works through its output in blocks: it mixes the voices, moves the clock
 * on, then applies the master volume, the direct frames and the limiter. Skip moves voices and
 * clock without making sound. Latch copies the clock and positions for the queries, which
 * therefore see a steady clock between two calls.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Thalor::Engine {

namespace {

constexpr std::size_t ExpectedVoices = 64;
constexpr int MaxOneShots = 48;
/// A scheduled start that is missed by no more than this keeps its place in time by leaving out what was missed.
constexpr std::int64_t MaxCatchUpFrames = MixRate / 2;
/// Per frame; the limiter lets go over about a fifth of a second.
constexpr float LimiterRelease = 5.0f / MixRate;

std::int64_t ToFrames(double seconds)
{
    // Rounded rather than cut off: a time taken from Clock may come back a hair below its whole
    // frame and would then land one frame early.
    return std::llround(seconds * MixRate);
}

// Lets a one-shot play through once, whatever its owner's main clip does.
VoiceMix Unlooped(VoiceMix mix)
{
    mix.Loop = false;
    return mix;
}

}  // namespace

Mixer::Mixer()
{
    // Room, not a limit: beyond it the list grows, moving its voices while the lock is held.
    m_Slots.reserve(ExpectedVoices);
}

void Mixer::Play(Owner owner, std::shared_ptr<const AudioClip> clip, double from, const VoiceMix& mix,
                 std::optional<double> startTime)
{
    // Made before the lock is taken: opening a streamed clip takes a moment.
    Slot slot{owner, false, from, Voice(std::move(clip), from, 1, mix)};

    const std::scoped_lock lock(m_Mutex);
    if (startTime) {
        slot.Sound.StartTime = ToFrames(*startTime);
        const std::int64_t missed = m_Clock - slot.Sound.StartTime;
        // At normal pitch, a start missed by 0.3 s begins 0.3 s further into the clip; one missed
        // by 0.8 s gets no such skip.
        if (missed > 0 && missed <= MaxCatchUpFrames)
            slot.Sound.Skip(slot.Sound.StartTime, missed);
    }
    // Taking over the old slot ends the owner's previous clip and keeps it to one main voice; its
    // one-shots play on.
    if (Slot* previous = MainSlot(owner))
        *previous = std::move(slot);
    else
        m_Slots.push_back(std::move(slot));
}

void Mixer::PlayOneShot(Owner owner, std::shared_ptr<const AudioClip> clip, float volume, const VoiceMix& mix)
{
    Slot slot{owner, true, 0, Voice(std::move(clip), 0, volume, Unlooped(mix))};

    const std::scoped_lock lock(m_Mutex);
    // Main voices do not count here, but one-shots that have ended do until the next Latch removes
    // them.
    if (std::ranges::count(m_Slots, true, &Slot::IsOneShot) < MaxOneShots) {
        m_Slots.push_back(std::move(slot));
        return;
    }
    // False sorts before true, so one-shots come before main voices however loud: among one-shots
    // at 0.4 and 0.2 and a main voice at 0.1, the one at 0.2 is picked. A new one-shot quieter
    // than that is itself dropped.
    const auto quietest = std::ranges::min_element(
        m_Slots, {}, [](const Slot& other) { return std::pair(!other.IsOneShot, other.Sound.Loudness()); });
    if (quietest->Sound.Loudness() <= slot.Sound.Loudness()) {
        // The list stays in order of age, so that of equally quiet voices the oldest gives way.
        m_Slots.erase(quietest);
        m_Slots.push_back(std::move(slot));
    }
}

void Mixer::SetEndTime(Owner owner, double endTime)
{
    const std::scoped_lock lock(m_Mutex);
    // The end belongs to the voice, so it has to be set after Play; a later Play replaces it along
    // with the voice.
    if (Slot* slot = MainSlot(owner))
        slot->Sound.EndTime = ToFrames(endTime);
}

void Mixer::SetPosition(Owner owner, double seconds)
{
    const std::scoped_lock lock(m_Mutex);
    if (Slot* slot = MainSlot(owner)) {
        slot->Sound.SetPosition(seconds);
        // Latched at once, so that Position gives the new place within the same frame.
        slot->LatchedPosition = slot->Sound.Position();
    }
}

bool Mixer::SetMix(Owner owner, const VoiceMix& mix)
{
    const std::scoped_lock lock(m_Mutex);
    bool hasVoice = false;
    for (Slot& slot : m_Slots) {
        if (slot.Holder == owner) {
            slot.Sound.SetMix(slot.IsOneShot ? Unlooped(mix) : mix);
            hasVoice = true;
        }
    }
    return hasVoice;
}

void Mixer::Stop(Owner owner)
{
    const std::scoped_lock lock(m_Mutex);
    std::erase_if(m_Slots, [&](const Slot& slot) { return slot.Holder == owner; });
}

// The queries take no lock: they read only what the main thread alone writes.

bool Mixer::IsPlaying(Owner owner) const
{
    return std::ranges::any_of(m_Slots, [&](const Slot& slot) {
        // Measured against the latched clock, so a scheduled voice counts as playing only from the
        // first Latch at or after its start.
        return slot.Holder == owner && slot.Sound.StartTime <= m_LatchedClock && !slot.Sound.IsPaused();
    });
}

const AudioClip* Mixer::MainClip(Owner owner) const
{
    const Slot* slot = MainSlot(owner);
    return slot ? &slot->Sound.Clip() : nullptr;
}

std::optional<double> Mixer::Position(Owner owner) const
{
    const Slot* slot = MainSlot(owner);
    return slot ? std::optional(slot->LatchedPosition) : std::nullopt;
}

const Mixer::Slot* Mixer::MainSlot(Owner owner) const
{
    const auto slot =
        std::ranges::find_if(m_Slots, [&](const Slot& each) { return each.Holder == owner && !each.IsOneShot; });
    // The pointer holds only until a slot is next added or removed.
    return slot == m_Slots.end() ? nullptr : &*slot;
}

Mixer::Slot* Mixer::MainSlot(Owner owner)
{
    return const_cast<Slot*>(std::as_const(*this).MainSlot(owner));
}

void Mixer::SetMasterVolume(float volume)
{
    const std::scoped_lock lock(m_Mutex);
    m_MasterVolume = volume;
}

void Mixer::SetPaused(bool paused)
{
    const std::scoped_lock lock(m_Mutex);
    m_Paused = paused;
}

void Mixer::PushDirect(std::span<const StereoFrame> frames)
{
    const std::scoped_lock lock(m_Mutex);
    // AddDirect only moves the index, which leaves the shifting of memory to the main thread. With
    // 1000 frames queued and 600 played, 400 stay ahead of the new ones and the index returns to
    // 0.
    m_Direct.erase(m_Direct.begin(), m_Direct.begin() + static_cast<std::ptrdiff_t>(std::exchange(m_DirectPlayed, 0)));
    m_Direct.insert(m_Direct.end(), frames.begin(), frames.end());
}

void Mixer::ClearDirect()
{
    const std::scoped_lock lock(m_Mutex);
    m_Direct = std::vector<StereoFrame>();
    m_DirectPlayed = 0;
}

std::size_t Mixer::DirectFrameCount() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Direct.size() - m_DirectPlayed;
}

void Mixer::Latch()
{
    const std::scoped_lock lock(m_Mutex);
    m_LatchedClock = m_Clock;
    // Ended voices are removed here and not while rendering, so that the device's thread never
    // frees one.
    std::erase_if(m_Slots, [](const Slot& slot) { return slot.Sound.HasEnded(); });
    for (Slot& slot : m_Slots)
        slot.LatchedPosition = slot.Sound.Position();
}

void Mixer::Skip(std::int64_t frames)
{
    const std::scoped_lock lock(m_Mutex);
    for (Slot& slot : m_Slots)
        if (!m_Paused || slot.Sound.IgnoresMixerPause())
            slot.Sound.Skip(m_Clock, frames);
    // The voices are given the clock as it stood at the start of the stretch, so it moves on only
    // after the last of them. Under a pause it stands still even while some voices go on.
    if (!m_Paused)
        m_Clock += frames;
}

void Mixer::Render(std::span<StereoFrame> output)
{
    while (!output.empty()) {
        // The lock is taken anew for each block, which lets the main thread in between blocks of a
        // long render.
        const std::size_t count = std::min<std::size_t>(output.size(), Voice::MaxBlockFrames);
        RenderBlock(output.first(count));
        output = output.subspan(count);
    }
}

void Mixer::RenderBlock(std::span<StereoFrame> block)
{
    std::ranges::fill(block, StereoFrame());

    const std::scoped_lock lock(m_Mutex);
    for (Slot& slot : m_Slots)
        if (!m_Paused || slot.Sound.IgnoresMixerPause())
            slot.Sound.Mix(m_Clock, block);
    if (!m_Paused)
        m_Clock += std::ssize(block);
    // The order matters: direct frames join after the master volume so that it does not touch
    // them, and the limiter comes last so that it covers the whole sum.
    ApplyMasterVolume(block);
    AddDirect(block);
    Limit(block);
}

void Mixer::ApplyMasterVolume(std::span<StereoFrame> block)
{
    // Spreads a change evenly over the block, as a jump in gain would click: from 1 to 0.5 over
    // 500 frames is 0.001 a frame. Render passes no empty block, so the size is not zero.
    const float step = (m_MasterVolume - m_MasterGain) / static_cast<float>(block.size());
    for (StereoFrame& frame : block) {
        m_MasterGain += step;
        frame = {frame.Left * m_MasterGain, frame.Right * m_MasterGain};
    }
    // Set outright, so that the rounding errors of the steps do not build up.
    m_MasterGain = m_MasterVolume;
}

void Mixer::AddDirect(std::span<StereoFrame> block)
{
    for (StereoFrame& frame : block.first(std::min(block.size(), m_Direct.size() - m_DirectPlayed))) {
        const StereoFrame& direct = m_Direct[m_DirectPlayed++];
        frame = {frame.Left + direct.Left, frame.Right + direct.Right};
    }
}

/// Turns a mix that would clip down at once and lets it come back slowly. A mix that fits passes untouched.
void Mixer::Limit(std::span<StereoFrame> block)
{
    for (StereoFrame& frame : block) {
        const float peak = std::max({std::abs(frame.Left), std::abs(frame.Right), 1.0f});
        // The peak is at least 1, so the gain never exceeds 1. A peak of 2 halves the gain on that
        // very frame, and the way back to 1 takes a tenth of a second. Both sides share the gain,
        // which keeps the stereo balance.
        m_LimiterGain = std::min(m_LimiterGain + LimiterRelease, 1 / peak);
        if (m_LimiterGain < 1) {
            frame = {frame.Left * m_LimiterGain, frame.Right * m_LimiterGain};
            ++m_LimitedFrames;
        }
    }
}

std::int64_t Mixer::LimitedFrames() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_LimitedFrames;
}

}  // namespace Thalor::Engine
