/*
 * Flashes a scene light at random intervals and follows up with thunder. Three things run side by
 * side in Update: the wait for the next flash, the active curve and the delay of the sound.
 * BeginFlash stores the light's resting values, AdvanceFlash adds the glare to them, and EndFlash
 * puts them back, also when the component is disabled.
 */
#include "framework/effects/weather/RainLight.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Global.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr float ShortestIntervalShare = 0.6f;
constexpr float ThunderDelay = 1;  ///< Seconds after the flash's curve has run out.

}  // namespace

void RainLight::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_Audio = GetObject().Get<AudioSource>();
}

void RainLight::OnEnable()
{
    DynamicBehaviour::OnEnable();
    WaitForNextFlash();
    if (LightingParticle)
        LightingParticle->EmissionEnabled = false;
}

void RainLight::OnDisable()
{
    EndFlash();
    // Thunder that is still due is dropped along with the flash.
    m_SoundTW.End();
    if (m_Audio)
        m_Audio->Stop();
}

void RainLight::Update()
{
    if (Global::IsGamePaused)
        return;
    // Thunder comes first, because BeginFlash restarts the same timer and would swallow a sound
    // that is due in this frame.
    if (m_SoundTW.IsEnabledAndOver()) {
        m_SoundTW.End();
        Thunder();
    }
    if (m_IntervalTW.IsEnabledAndOver()) {
        BeginFlash();
        WaitForNextFlash();
    } else if (m_ActiveCurve) {
        AdvanceFlash();
    }
}

void RainLight::WaitForNextFlash()
{
    // An Interval of 10 gives waits of 6 to 10 seconds.
    m_IntervalTW.Begin(Random::Range(ShortestIntervalShare * Interval, Interval));
}

void RainLight::BeginFlash()
{
    // What is remembered below must be the light at rest, not the glare of an unfinished flash.
    EndFlash();
    if (Curves.empty())
        return;
    m_ActiveCurve = Curves[Utility::RandomIndex(Curves.size())];
    m_CurveTime = 0;
    m_SoundTW.Begin(m_ActiveCurve->EndTime() + ThunderDelay);
    if (SceneLight) {
        m_PreIntensity = SceneLight->Intensity;
        m_PreLightColor = SceneLight->Color;
    }
    if (LightingParticle)
        LightingParticle->Emit(1);
}

void RainLight::AdvanceFlash()
{
    m_CurveTime += Time::Delta() * CurveSpeed;
    if (m_CurveTime >= m_ActiveCurve->EndTime())
        return EndFlash();
    if (!SceneLight)
        return;
    const float glare = m_ActiveCurve->Evaluate(m_CurveTime);
    // With a resting intensity of 1, an ExtraIntensity of 2 and a glare of 0.5, the light stands
    // at 2 and its colour halfway to LightColor.
    SceneLight->Intensity = m_PreIntensity + glare * ExtraIntensity;
    SceneLight->Color = Math::Lerp(m_PreLightColor, LightColor, glare);
}

void RainLight::EndFlash()
{
    if (m_ActiveCurve && SceneLight) {
        SceneLight->Intensity = m_PreIntensity;
        SceneLight->Color = m_PreLightColor;
    }
    // Without an active curve a second call does nothing, so the stored values are written back
    // once per flash.
    m_ActiveCurve.reset();
}

void RainLight::Thunder()
{
    if (Sounds.empty() || !m_Audio)
        return;
    const std::shared_ptr<AudioClip>& sound = Sounds[Utility::RandomIndex(Sounds.size())];
    if (const Ref<Global> global = Global::Instance())
        global->PlayOneShot(m_Audio, sound, SoundCategory::FX);
    else
        m_Audio->PlayOneShot(sound);
}

}  // namespace Thalor::Framework::Effects
