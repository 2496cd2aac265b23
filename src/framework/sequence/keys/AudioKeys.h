/*
 * Declares event keys that act on an audio source or an audio controller, each firing once and
 * carrying its own target. Their Attributes put them in the same menu group of an editor.
 */
#pragma once

#include "framework/sequence/EventTrack.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Audio {
class AudioController;
}

namespace Thalor::Framework::Sequence {

/// Replaces whatever the source is playing.
class PlayAudio : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Play", "Audio"};

    Ref<AudioSource> Source;
    // Shared ownership keeps the clip alive for as long as the key holds it.
    std::shared_ptr<AudioClip> Clip;
    bool Loop = false;

    void FireEvent() override;
};

class PauseOrResumeAudio : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"PauseOrResume", "Audio"};

    Ref<AudioSource> Source;
    // At its default the key resumes.
    bool Pause = false;

    void FireEvent() override;
};

class StopAudio : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"Stop", "Audio"};

    Ref<AudioSource> Source;

    void FireEvent() override;
};

/// Sets or resets a trigger of the music.
class AudioControllerTriggerEvent : public EventKey {
public:
    static constexpr CustomEventAttribute Attribute{"AudioTrigger", "Audio"};

    Ref<Framework::Audio::AudioController> Audio;
    // Must name a trigger that the controller has, or the key only warns.
    std::string Trigger = "Ambient";
    bool Set = true;

    void FireEvent() override;
};

}  // namespace Thalor::Framework::Sequence
