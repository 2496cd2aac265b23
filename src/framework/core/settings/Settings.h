#pragma once

#include "engine/core/Event.h"
#include "engine/render/QualitySettings.h"
#include "framework/audio/SoundCategory.h"
#include "framework/core/localization/Language.h"
#include "framework/core/settings/KeyMap.h"

namespace Thalor::Engine {
enum class SpeakerMode : int32_t;
}

namespace Thalor::Framework {

/// The player's options. The fields read and assign like plain values and mark the record dirty themselves. A new
/// record is all zero: it takes its meaning from SetDefault or from a load. Nothing reaches the engine before one of
/// the Apply functions is called, and saving is the business of the owner, Global.
class Settings : public IO::SavableRecord {
public:
    using KeyMap = Framework::KeyMap;
    template <class T>
    using Field = IO::Tracked<T>;
    template <class T>
    using Choice = IO::Tracked<T, IO::MarkDirty::OnEveryWrite>;

    enum class AntiAliasingValues : int32_t { None = 0, TwoXSampling = 2, FourXSampling = 4, EightXSampling = 8 };
    enum class ShadowCascadesValues : int32_t { None = 0, TowCascades = 2, FourCascades = 4 };
    enum class VSyncCountValues : int32_t { None = 0, EveryVBlank = 1, EverySecondVBlank = 2 };

    struct DisplayMode {
        int Width = 0;
        int Height = 0;
        int RefreshRate = 0;
    };

    /// Raised by ApplyQualitySettings.
    static inline StaticEvent<Settings&> QualityChanged;

    // Audio. Volumes run from 0 to 1.
    Field<bool> Subtitle;
    Field<bool> Mute;
    Field<float> FxVolume;
    Field<float> VoiceVolume;
    Field<float> MusicVolume;
    Field<float> CinematicVolume;
    Field<float> MasterVolume;
    Choice<Engine::SpeakerMode> SpeakerMode;
    Field<int32_t> OutputSampleRate;

    // The engine's quality values. Each reaches the engine only while its override flag is set.
    Choice<Engine::AnisotropicFiltering> AnisotropicFiltering;
    Choice<AntiAliasingValues> AntiAliasing;
    Choice<Engine::BlendWeights> BlendWeights;
    Field<float> LodBias;
    Field<int32_t> MasterTextureLimit;
    Field<int32_t> MaximumLODLevel;
    Field<int32_t> MaxQueuedFrames;
    Field<int32_t> ParticleRaycastBudget;
    Field<int32_t> PixelLightCount;
    Choice<ShadowQuality> Shadows;
    Choice<ShadowCascadesValues> ShadowCascades;
    Field<float> ShadowDistance;
    Choice<Engine::ShadowProjection> ShadowProjection;
    Field<bool> SoftVegetation;
    Choice<VSyncCountValues> VSyncCount;

    // The picture
    Field<bool> Bloom;
    Field<bool> DynamicShadow;
    Field<bool> RadialBlur;
    Field<bool> HDR;
    Field<bool> AmbientOcclusion;
    Field<int32_t> PostprocessQuality;
    Field<int32_t> ResolutionWidth;
    Field<int32_t> ResolutionHeight;
    Field<int32_t> RefreshRate;
    Field<bool> FullScreen;
    Field<int32_t> QualityLevel;
    Field<float> ScreenQuality;

    // Input
    Field<bool> InvertMouseX;
    Field<bool> InvertMouseY;
    Field<float> MouseSensitivity;
    Field<bool> ToggleCrouch;
    Field<bool> ToggleRun;
    Field<bool> ToggleAim;
    Field<bool> Vibration;
    Field<std::vector<KeyMap>> Keys;

    // Spare values for a game's own options
    Field<bool> ExtraBool1;
    Field<bool> ExtraBool2;
    Field<bool> ExtraBool3;
    Field<bool> ExtraBool4;
    Field<bool> ExtraBool5;
    Field<int32_t> ExtraInt1;
    Field<int32_t> ExtraInt2;
    Field<int32_t> ExtraInt3;
    Field<float> ExtraFloat1;
    Field<float> ExtraFloat2;
    Field<float> ExtraFloat3;

    // Only remembered here: Localization keeps the language that the game starts in.
    Choice<Framework::Language> Language;

    // Not stored
    bool OverrideAnisotropicFiltering = false;
    bool OverrideAntiAliasing = false;
    bool OverrideBlendWeights = false;
    bool OverrideLodBias = false;
    bool OverrideMasterTextureLimit = false;
    bool OverrideMaximumLODLevel = false;
    bool OverrideMaxQueuedFrames = false;
    bool OverrideParticleRaycastBudget = false;
    bool OverridePixelLightCount = false;
    bool OverrideShadows = false;
    bool OverrideShadowCascades = false;
    bool OverrideShadowDistance = false;
    bool OverrideShadowProjection = false;
    bool OverrideSoftVegetation = false;
    bool OverrideVSyncCount = false;

    /// An all-zero record with the default key maps.
    static std::unique_ptr<Settings> CreateSettings();

    /// Leaves Shadows, Vibration and the spare values as they are.
    void SetDefault();
    virtual void SetDefaultAudioSettings();
    virtual void SetDefaultQualitySettings();
    virtual void SetDefaultInputSettings();

    DisplayMode Resolution() const { return {ResolutionWidth, ResolutionHeight, RefreshRate}; }
    void SetResolution(DisplayMode mode);

    /// The category's volume times the master volume; 0 while muted.
    float GetVolume(SoundCategory category) const;

    void ApplyAudioSettings() const;
    /// Takes the engine's present values into the record.
    void ReloadAudioSettings();
    /// Switches the quality level and lays the overridden values over it. Filtering and anti-aliasing count as
    /// expensive changes.
    void ApplyQualitySettings(bool applyExpensiveChanges);
    /// Takes the engine's present values into the record, all but Shadows.
    void ReloadQualitySettings();

    // Key maps

    virtual std::vector<KeyMap> CreateInputKeys() const;
    /// Makes Keys hold exactly the actions of CreateInputKeys, in their order, keeping the bindings it has for them.
    void ValidateKeys();

    int KeyCount() const { return int(Keys->size()); }
    /// Throws std::logic_error while there are none.
    const std::vector<KeyMap>& GetKeys() const;
    /// An all-zero map for an unknown name, and while there are none. A bad index throws std::out_of_range.
    KeyMap GetKey(std::string_view name) const;
    KeyMap GetKey(int index) const;

    /// Whether any key of the action is held, went down or went up in this frame. Name it by map, name or index.
    static bool IsKey(const KeyMap& map);
    static bool IsKeyDown(const KeyMap& map);
    static bool IsKeyUp(const KeyMap& map);
    bool IsKey(std::string_view name) const { return IsKey(GetKey(name)); }
    bool IsKeyDown(std::string_view name) const { return IsKeyDown(GetKey(name)); }
    bool IsKeyUp(std::string_view name) const { return IsKeyUp(GetKey(name)); }
    bool IsKey(int index) const { return IsKey(Keys->at(index)); }
    bool IsKeyDown(int index) const { return IsKeyDown(Keys->at(index)); }
    bool IsKeyUp(int index) const { return IsKeyUp(Keys->at(index)); }

    /// Binds the key and, unless conflicts are ignored, takes it from every other slot. False for an unknown action.
    bool ChangePrimaryKey(std::string_view keyName, Key primaryKey, bool ignoreConflict = false);
    bool ChangeSecondaryKey(std::string_view keyName, Key secondaryKey, bool ignoreConflict = false);
    bool ChangeGamepadKey(std::string_view keyName, Key gamepadKey, bool ignoreConflict = false);

protected:
    void ListFields(IO::FieldList& fields) override;
    void OnLoaded() override;

private:
    bool ChangeKey(std::string_view keyName, KeyMap::Slot KeyMap::*slot, Key key, bool ignoreConflict);
};

}  // namespace Thalor::Framework
