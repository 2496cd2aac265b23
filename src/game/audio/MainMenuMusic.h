#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Framework::Audio {
class AudioController;
}

namespace Thalor::Game {

/// The menu's music, in the theme of the last battle. It ends as the screen fades out.
class MainMenuMusic : public Component {
public:
    std::string EnAdress;  ///< The template of the second theme.
    std::string FaAdress;  ///< The template of the first.

    static Ref<MainMenuMusic> Instance() { return s_Instance; }

    void End();

protected:
    void OnCreate() override;
    void Start() override;

private:
    Coroutine PlayAfterPause();

    static inline Ref<MainMenuMusic> s_Instance;
    Ref<Framework::Audio::AudioController> m_Audio;
};

}  // namespace Thalor::Game
