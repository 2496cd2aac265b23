#pragma once

#include "engine/scene/Component.h"

namespace Thalor::Engine {

/// The player's ears; put one on the main camera. The one enabled last hears, and with none sound is heard from the
/// world's origin.
class AudioListener : public Component {
public:
    /// Scales every source, 0..1.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every source where it is, and the audio clock with them.
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// Where a point of the world lies for the ears: x to the right, z ahead, in metres.
    static Vector3 Locate(Vector3 point);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Thalor::Engine
