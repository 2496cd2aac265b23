#pragma once

#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"
#include "game/core/ActorManager.h"

namespace Thalor::Framework {
class Fading;
}

namespace Thalor::Game {

/// The game's root object: its default settings and their storage, the player's options, and the way into a battle.
class GlobalSettings : public Framework::Global {
public:
    enum class DayLight : int32_t { Day = 0, Night = 1, AfterNoon = 2, Morning = 3 };

    /// The framework's settings with this game's defaults.
    class MySettings : public Framework::Settings {
    public:
        void SetDefaultAudioSettings() override;
        void SetDefaultInputSettings() override;
        void SetDefaultQualitySettings() override;
    };

    using Option = Framework::Settings::Field<bool>;

    static Ref<GlobalSettings> MyInstance();

    // The player's options live in the settings' spare flags: `Violence() = true`.

    /// On is the HUD's unmirrored layout.
    Option& LeftHand() { return GetSettings().ExtraBool1; }
    Option& AimAssist() { return GetSettings().ExtraBool2; }
    Option& InverseWeapon() { return GetSettings().ExtraBool3; }
    /// The camera and the arms turn with the weapon.
    Option& DynamicCamera() { return GetSettings().ExtraBool4; }
    Option& Violence() { return GetSettings().ExtraBool5; }

    void SaveSettings();
    /// For developers: forgets every setting and all progress.
    static void ClearPrefs();

    /// Goes back to the first attack of the current wave, saves, and leaves the scene behind `fading`: for the preview
    /// of a new enemy when there is one and it is asked for, else for the battle.
    static void StartGame(const Ref<Framework::Fading>& fading, bool checkForPreview);
    /// Of the current wave.
    static DayLight GetDayLight();
    /// The name of the battlefield's scene under this light.
    static const char* SceneOf(DayLight light);

protected:
    void OnCreate() override;

    std::unique_ptr<Framework::Settings> CreateSettings() override { return std::make_unique<MySettings>(); }
    void LoadSettings() override { LoadSettingsFromPrefs(); }

private:
    void Settings_QualityChanged();

    std::optional<ActorManager> m_ActorManager;  ///< Only the root has one.
};

}  // namespace Thalor::Game
