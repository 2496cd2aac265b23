/*
 * Moves values between the settings record and the engine, in both directions. Applying quality
 * first selects the level, then writes the overridden values over it and finally raises
 * QualityChanged; reloading copies the engine's present state back into the record. The resolution
 * and the full-screen flag are read from the screen on a reload, but no Apply function here sets
 * them.
 */
#include "framework/core/settings/Settings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Screen.h"

namespace Thalor::Framework {
namespace {

// Without the override flag the engine's value stays as it is. The cast turns a stored choice into
// the engine's type, so FourXSampling arrives as 4.
template <class Stored, class Value>
void Push(bool isOverridden, const Stored& stored, Value& engineValue)
{
    if (isOverridden)
        engineValue = static_cast<Value>(*stored);
}

}  // namespace

void Settings::ApplyAudioSettings() const
{
    AudioSystem& audio = AudioSystem::Get();
    // Each setter is called only on a difference, so applying unchanged settings leaves the audio
    // system alone.
    if (audio.OutputSampleRate() != OutputSampleRate)
        audio.SetOutputSampleRate(OutputSampleRate);
    if (audio.GetSpeakerMode() != SpeakerMode)
        audio.SetSpeakerMode(SpeakerMode);
}

void Settings::ReloadAudioSettings()
{
    const AudioSystem& audio = AudioSystem::Get();
    OutputSampleRate = audio.OutputSampleRate();
    SpeakerMode = audio.GetSpeakerMode();
}

void Settings::ApplyQualitySettings(bool applyExpensiveChanges)
{
    // The level has to come first: the overrides are meant to lie on top of it, and a later switch
    // could replace them.
    if (QualitySettings::Level() != QualityLevel)
        QualitySettings::SetLevel(QualityLevel);

    QualitySettings& quality = QualitySettings::Current();
    if (applyExpensiveChanges) {
        Push(OverrideAnisotropicFiltering, AnisotropicFiltering, quality.AnisotropicFiltering);
        Push(OverrideAntiAliasing, AntiAliasing, quality.AntiAliasing);
    }
    Push(OverrideBlendWeights, BlendWeights, quality.BlendWeights);
    Push(OverrideLodBias, LodBias, quality.LodBias);
    Push(OverrideMasterTextureLimit, MasterTextureLimit, quality.MasterTextureLimit);
    Push(OverrideMaximumLODLevel, MaximumLODLevel, quality.MaximumLODLevel);
    Push(OverrideMaxQueuedFrames, MaxQueuedFrames, quality.MaxQueuedFrames);
    Push(OverrideParticleRaycastBudget, ParticleRaycastBudget, quality.ParticleRaycastBudget);
    Push(OverridePixelLightCount, PixelLightCount, quality.PixelLightCount);
    Push(OverrideShadows, Shadows, quality.Shadows);
    Push(OverrideShadowCascades, ShadowCascades, quality.ShadowCascades);
    Push(OverrideShadowDistance, ShadowDistance, quality.ShadowDistance);
    Push(OverrideShadowProjection, ShadowProjection, quality.ShadowProjection);
    Push(OverrideSoftVegetation, SoftVegetation, quality.SoftVegetation);
    Push(OverrideVSyncCount, VSyncCount, quality.VSyncCount);
    // Raised last, so listeners find the engine values already in place. They also get the record,
    // with picture options such as Bloom that are not pushed above.
    QualityChanged.Raise(*this);
}

// The override flags play no part here: values without one are taken over too.
void Settings::ReloadQualitySettings()
{
    const QualitySettings& quality = QualitySettings::Current();
    AnisotropicFiltering = quality.AnisotropicFiltering;
    // The enum has a fixed int32_t base, so a number without a named constant is kept unchanged.
    AntiAliasing = AntiAliasingValues(quality.AntiAliasing);
    BlendWeights = quality.BlendWeights;
    LodBias = quality.LodBias;
    MasterTextureLimit = quality.MasterTextureLimit;
    MaximumLODLevel = quality.MaximumLODLevel;
    MaxQueuedFrames = quality.MaxQueuedFrames;
    ParticleRaycastBudget = quality.ParticleRaycastBudget;
    PixelLightCount = quality.PixelLightCount;
    ShadowCascades = ShadowCascadesValues(quality.ShadowCascades);
    ShadowDistance = quality.ShadowDistance;
    ShadowProjection = quality.ShadowProjection;
    SoftVegetation = quality.SoftVegetation;
    VSyncCount = VSyncCountValues(quality.VSyncCount);
    SetResolution({Screen::Width(), Screen::Height(), Screen::RefreshRate()});
    QualityLevel = QualitySettings::Level();
    FullScreen = Screen::IsFullscreen();
}

}  // namespace Thalor::Framework
