#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Audio {
class AudioController;
}

namespace Thalor::Game {

/// The battle's music. One of two themes is drawn for the scene, and each attack gets a fresh track of it.
class GameMusicPlayer : public Component {
public:
    struct Music {
        std::string Path;  ///< Of a template with an AudioController that has the triggers "Start" and "End".
        int StartWave = 0;
    };

    /// Whether the last battle had the second theme.
    static inline RunWide<bool> InfernalSelected;

    std::vector<Music> Fa;  ///< Two tracks of the first theme, then two of the second.
    std::vector<Music> En;  ///< Not played.

    static Ref<GameMusicPlayer> Instance() { return s_Instance; }

    void Play();
    /// Lets the track play its ending.
    void Stop();
    void Mute();

protected:
    void OnCreate() override;
    void Start() override;

private:
    void LoadTrack();

    static inline Ref<GameMusicPlayer> s_Instance;
    Ref<Framework::Audio::AudioController> m_Audio;
    std::vector<Music> m_SelectedMusics;
};

}  // namespace Thalor::Game
