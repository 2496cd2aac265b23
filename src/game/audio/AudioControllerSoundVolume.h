#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/math/Lerp.h"

namespace Thalor::Framework::Audio {
class AudioController;
}

namespace Thalor::Game {

/// Fades the AudioController on the same object.
class AudioControllerSoundVolume : public Framework::DynamicBehaviour {
public:
    /// From the present volume, over so many seconds of game time.
    void SetVolume(float volume, float duration) { m_Volume.Begin(volume, duration); }

protected:
    void GetReferences() override;
    void Update() override;

private:
    Framework::Lerp m_Volume;
    Ref<Framework::Audio::AudioController> m_Controller;
};

}  // namespace Thalor::Game
