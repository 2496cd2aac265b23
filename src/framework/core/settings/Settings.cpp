/*
 * Fills the settings record with defaults, computes the volume of a sound category and lists the
 * fields that are stored. A record gets its values either from SetDefault or from a load, and both
 * paths end in ValidateKeys, so the key list matches the game's actions before it is used. Nothing
 * here touches the engine; the values only wait in the record until an Apply function is called.
 */
#include "framework/core/settings/Settings.h"

#include "engine/audio/AudioSystem.h"

namespace Thalor::Framework {

std::unique_ptr<Settings> Settings::CreateSettings()
{
    auto settings = std::make_unique<Settings>();
    // The key list is still empty here, so validation fills it with the default maps. The volumes
    // stay 0 until SetDefault or a load.
    settings->ValidateKeys();
    return settings;
}

// The three groups are virtual, so a derived class can change the defaults of one group and keep
// the others.
void Settings::SetDefault()
{
    SetDefaultAudioSettings();
    SetDefaultInputSettings();
    SetDefaultQualitySettings();
}

void Settings::SetDefaultAudioSettings()
{
    Subtitle = false;
    Mute = false;
    FxVolume = 1;
    VoiceVolume = 1;
    MusicVolume = 1;
    CinematicVolume = 1;
    MasterVolume = 1;
    SpeakerMode = Engine::SpeakerMode::Stereo;
    OutputSampleRate = 44100;
}

void Settings::SetDefaultQualitySettings()
{
    AnisotropicFiltering = Engine::AnisotropicFiltering::Enable;
    AntiAliasing = AntiAliasingValues::None;
    BlendWeights = Engine::BlendWeights::TwoBones;
    LodBias = 1;
    MasterTextureLimit = 0;
    MaximumLODLevel = 0;
    MaxQueuedFrames = -1;
    ParticleRaycastBudget = 256;
    PixelLightCount = 2;
    ShadowCascades = ShadowCascadesValues::TowCascades;
    ShadowDistance = 40;
    ShadowProjection = Engine::ShadowProjection::StableFit;
    SoftVegetation = false;
    VSyncCount = VSyncCountValues::EveryVBlank;
    Bloom = true;
    DynamicShadow = true;
    RadialBlur = true;
    HDR = false;
    AmbientOcclusion = false;
    PostprocessQuality = 1;
    FullScreen = false;
    QualityLevel = 0;
    ScreenQuality = 1;
    // Only records the mode; the screen itself is not switched.
    SetResolution({.Width = 1024, .Height = 768, .RefreshRate = 60});
}

void Settings::SetDefaultInputSettings()
{
    InvertMouseX = false;
    InvertMouseY = false;
    MouseSensitivity = 0.5f;
    ToggleCrouch = false;
    ToggleRun = false;
    ToggleAim = false;
    // The language belongs to this group, so resetting the input alone resets it as well.
    Language = Framework::Language::Persian;
    // The defaults replace the old list first. Validation keeps the bindings it finds, so without
    // this step the player's own bindings would survive the reset.
    Keys = CreateInputKeys();
    ValidateKeys();
}

void Settings::SetResolution(DisplayMode mode)
{
    ResolutionWidth = mode.Width;
    ResolutionHeight = mode.Height;
    RefreshRate = mode.RefreshRate;
}

// An FxVolume of 0.5 with a MasterVolume of 0.8 gives 0.4. Nothing is clamped, so the result stays
// within 0 to 1 only if both factors do.
float Settings::GetVolume(SoundCategory category) const
{
    if (Mute)
        return 0;
    switch (category) {
    case SoundCategory::FX: return FxVolume * MasterVolume;
    case SoundCategory::Music: return MusicVolume * MasterVolume;
    case SoundCategory::Voice: return VoiceVolume * MasterVolume;
    case SoundCategory::Cinematic: return CinematicVolume * MasterVolume;
    // A category without a volume of its own follows the master volume alone.
    default: return MasterVolume;
    }
}

/// Every later version of the game reads what this one stored: names, types and order are binding.
void Settings::ListFields(IO::FieldList& fields)
{
    fields("Subtitle", Subtitle);
    fields("Mute", Mute);
    fields("FxVolume", FxVolume);
    fields("VoiceVolume", VoiceVolume);
    fields("MusicVolume", MusicVolume);
    fields("CinematicVolume", CinematicVolume);
    fields("MasterVolume", MasterVolume);
    fields("SpeakerMode", SpeakerMode);
    fields("OutputSampleRate", OutputSampleRate);
    fields("AnisotropicFiltering", AnisotropicFiltering);
    fields("AntiAliasing", AntiAliasing);
    fields("BlendWeights", BlendWeights);
    fields("LodBias", LodBias);
    fields("MasterTextureLimit", MasterTextureLimit);
    fields("MaximumLODLevel", MaximumLODLevel);
    fields("MaxQueuedFrames", MaxQueuedFrames);
    fields("ParticleRaycastBudget", ParticleRaycastBudget);
    fields("PixelLightCount", PixelLightCount);
    // SetDefault doesn't assign this one, so a loaded value survives a reset to defaults.
    fields("Shadows", Shadows);
    fields("ShadowCascades", ShadowCascades);
    fields("ShadowDistance", ShadowDistance);
    fields("ShadowProjection", ShadowProjection);
    fields("SoftVegetation", SoftVegetation);
    fields("VSyncCount", VSyncCount);
    fields("Bloom", Bloom);
    fields("DynamicShadow", DynamicShadow);
    fields("RadialBlur", RadialBlur);
    fields("HDR", HDR);
    fields("AmbientOcclusion", AmbientOcclusion);
    fields("PostprocessQuality", PostprocessQuality);
    fields("ResolutionWidth", ResolutionWidth);
    fields("ResolutionHeight", ResolutionHeight);
    fields("RefreshRate", RefreshRate);
    fields("FullScreen", FullScreen);
    fields("QualityLevel", QualityLevel);
    fields("ScreenQuality", ScreenQuality);
    fields("InvertMouseX", InvertMouseX);
    fields("InvertMouseY", InvertMouseY);
    fields("MouseSensitivity", MouseSensitivity);
    fields("ToggleCrouch", ToggleCrouch);
    fields("ToggleRun", ToggleRun);
    fields("ToggleAim", ToggleAim);
    fields("Vibration", Vibration);
    fields("Keys", Keys);
    // The spare values are stored under these fixed names, so a game can keep its own options
    // without changing the list.
    fields("ExtraBool1", ExtraBool1);
    fields("ExtraBool2", ExtraBool2);
    fields("ExtraBool3", ExtraBool3);
    fields("ExtraBool4", ExtraBool4);
    fields("ExtraBool5", ExtraBool5);
    fields("ExtraInt1", ExtraInt1);
    fields("ExtraInt2", ExtraInt2);
    fields("ExtraInt3", ExtraInt3);
    fields("ExtraFloat1", ExtraFloat1);
    fields("ExtraFloat2", ExtraFloat2);
    fields("ExtraFloat3", ExtraFloat3);
    fields("Language", Language);
}

void Settings::OnLoaded()
{
    // The stored list may hold other actions than the game has now. It is brought into line before
    // the base class finishes the load.
    ValidateKeys();
    SavableRecord::OnLoaded();
}

}  // namespace Thalor::Framework
