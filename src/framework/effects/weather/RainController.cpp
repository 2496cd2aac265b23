/*
 * Runs rain as one switch with a timed fade behind it. StartRain and StopRain flip m_IsRaining and
 * start both the Fading and m_FadeTW. Update then takes the volume from the Fading's alpha, and
 * the drops and specular colour from the timer, until FinishFade sets the end values.
 */
#include "framework/effects/weather/RainController.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/SettingsVolume.h"
#include "framework/core/scenes/Fading.h"
#include "framework/effects/SpecularController.h"
#include "framework/effects/weather/RainLight.h"

namespace Thalor::Framework::Effects {
namespace {

constexpr float FadeMargin = 0.1f;  ///< Seconds by which the drops' fade outlasts the sound's.

}  // namespace

void RainController::OnCreate()
{
    if (s_Instance)
        return GetObject().Destroy();
    s_Instance = this;
    DynamicBehaviour::OnCreate();

    if (!RainLight->SceneLight)
        RainLight->SceneLight = SceneLight;
    RainLight->SetEnabled(false);
    m_Fading->SetAlpha(1);
    m_RainAudio->Volume = 0;
    Silence();
}

void RainController::GetReferences()
{
    DynamicBehaviour::GetReferences();
    m_RainAudio = GetObject().Require<AudioSource>();
    m_Fading = GetObject().Require<Fading>();
}

void RainController::OnDestroy()
{
    // A duplicate destroyed by OnCreate must not clear the first one's entry.
    if (s_Instance == this)
        s_Instance = nullptr;
    DynamicBehaviour::OnDestroy();
}

void RainController::StartRain()
{
    // A repeated call leaves a running fade alone.
    if (std::exchange(m_IsRaining, true))
        return;
    m_RainAudio->Play();
    m_Fading->FadeToZero();
    RainLight->SetEnabled(true);
    // Set before the particle object wakes, so that it does not start at an older rate.
    SetWetness(0);
    Particle->EmissionEnabled = true;
    Particle->GetObject().SetActive(true);
    m_FadeTW.Begin(m_Fading->FadeInTime + FadeMargin);
}

void RainController::StopRain()
{
    if (!std::exchange(m_IsRaining, false))
        return;
    RainLight->SetEnabled(false);
    m_Fading->FadeToOne();
    m_FadeTW.Begin(m_Fading->FadeOutTime + FadeMargin);
    Specular->SetSpecularColor(RainSpecular);
}

void RainController::Update()
{
    // An alpha of 0.4, a RainVolume of 0.5 and a setting of 0.8 give 0.6 * 0.5 * 0.8 = 0.24.
    m_RainAudio->Volume = (1 - m_Fading->Alpha()) * RainVolume * Audio::SettingsVolume(SoundCategory::FX).value_or(1);
    if (m_FadeTW.IsEnabledAndOver())
        FinishFade();
    else if (m_FadeTW.IsEnabled())
        SetWetness(m_IsRaining ? m_FadeTW.Percent() : 1 - m_FadeTW.Percent());
}

void RainController::SetWetness(float wetness)
{
    Particle->EmissionRate = MaxEmission * wetness;
    Specular->SetSpecularColor(wetness < 1 ? Math::Lerp(Specular->DefaultColor, RainSpecular, wetness) : RainSpecular);
}

void RainController::FinishFade()
{
    m_FadeTW.End();
    // The last frame of the fade can fall short of its end, so the end value is set outright.
    SetWetness(m_IsRaining ? 1 : 0);
    if (!m_IsRaining)
        Silence();
}

void RainController::Silence()
{
    Particle->GetObject().SetActive(false);
    m_RainAudio->Stop();
}

}  // namespace Thalor::Framework::Effects
