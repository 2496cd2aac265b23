#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundCategory.h"

namespace Thalor::Framework::Audio {
class AudioController;
}

/// What the game's sound components share. Each does nothing where the source, the music or the trigger is missing.
namespace Thalor::Game::Playback {

using Music = Ref<Framework::Audio::AudioController>;

// The triggers of the game's music
inline constexpr const char* Start = "Start";
inline constexpr const char* End = "End";
inline constexpr const char* Slow = "Slow";
inline constexpr const char* Low = "Low";
inline constexpr const char* High = "High";

/// One of the clips, at the player's volume for the category.
void PlayAny(const Ref<AudioSource>& source, std::span<const std::shared_ptr<AudioClip>> clips,
             Framework::SoundCategory category);

/// An instance of the template at this path; empty when there is none.
Music LoadMusic(std::string_view path);
void Set(const Music& music, std::string_view trigger);
void Reset(const Music& music, std::string_view trigger);

/// At full volume.
void Begin(const Music& music);
/// By way of its ending.
void Finish(const Music& music);
void Mute(const Music& music);

}  // namespace Thalor::Game::Playback
