#pragma once

#include "engine/core/Color.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioSource;
class Light;
class ParticleSystem;
}  // namespace Thalor::Engine

namespace Thalor::Framework {
class Fading;
}

namespace Thalor::Framework::Effects {

class RainLight;
class SpecularController;

/// Brings the drops, the sound and the wet look of rain in and out together. Its object carries the looping AudioSource
/// and a Fading, which gives the fade times. A second one destroys its object.
class RainController : public DynamicBehaviour {
public:
    Ref<Light> SceneLight;  ///< For a RainLight that has none.
    // These three are required.
    Ref<Effects::RainLight> RainLight;
    Ref<ParticleSystem> Particle;  ///< On an object of its own.
    Ref<SpecularController> Specular;

    // At full rain.
    float MaxEmission = 300;  ///< Drops a second.
    float RainVolume = 0.5f;
    Color RainSpecular = Color::Clear;

    static Ref<RainController> Instance() { return s_Instance; }

    void StartRain();
    void StopRain();
    /// From StartRain to StopRain, whatever the fade.
    bool IsRaining() const { return m_IsRaining; }

protected:
    void OnCreate() override;
    void GetReferences() override;
    void OnDestroy() override;
    void Update() override;

private:
    /// 0 is dry and 1 is full rain.
    void SetWetness(float wetness);
    void FinishFade();
    void Silence();

    static inline Ref<RainController> s_Instance;

    Ref<AudioSource> m_RainAudio;
    Ref<Fading> m_Fading;  ///< Its alpha is 1 when dry.
    TimeWatch m_FadeTW;    ///< Runs towards rain while it is raining, and otherwise towards dry.
    bool m_IsRaining = false;
};

}  // namespace Thalor::Framework::Effects
