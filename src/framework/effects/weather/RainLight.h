#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class AudioClip;
class AudioSource;
class Light;
class ParticleSystem;
}  // namespace Thalor::Engine

namespace Thalor::Framework::Effects {

/// While it is enabled, flashes the scene's light now and then, and thunders on the AudioSource of its object.
class RainLight : public DynamicBehaviour {
public:
    Ref<Light> SceneLight;
    Color LightColor = Color::Clear;     ///< Where a curve reaches 1.
    float ExtraIntensity = 3;            ///< Added for each unit of the curve.
    std::vector<AnimationCurve> Curves;  ///< Each flash follows one of them; without any there are no flashes.
    float CurveSpeed = 1;
    float Interval = 30;  ///< The most seconds between two flashes; the least is 0.6 of it.
    std::vector<std::shared_ptr<AudioClip>> Sounds;
    Ref<ParticleSystem> LightingParticle;  ///< Emits one bolt for each flash; optional.

protected:
    void OnEnable() override;
    void GetReferences() override;
    void Update() override;
    void OnDisable() override;

private:
    void WaitForNextFlash();
    void BeginFlash();
    void AdvanceFlash();
    void EndFlash();
    void Thunder();

    Ref<AudioSource> m_Audio;
    TimeWatch m_IntervalTW;
    TimeWatch m_SoundTW;
    std::optional<AnimationCurve> m_ActiveCurve;
    float m_CurveTime = 0;
    float m_PreIntensity = 0;
    Color m_PreLightColor;
};

}  // namespace Thalor::Framework::Effects
