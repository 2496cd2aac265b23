/*
 * Supplies this game's default settings, sets up the one root object, passes quality changes on to
 * the scenes and sends the player into battle. StartGame rewinds and saves the profile first, then
 * picks the scene to load, with GetDayLight and SceneOf turning the wave number into a
 * battlefield.
 */
#include "game/core/GlobalSettings.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/core/GameDatabase.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

using namespace Framework;

void GlobalSettings::MySettings::SetDefaultAudioSettings()
{
    // The base goes first, so the values below win where both set the same field.
    Settings::SetDefaultAudioSettings();
    ExtraFloat3 = 1;  // Where the music slider stands.
    FxVolume = 1;
    VoiceVolume = 1;
    CinematicVolume = 1;
}

void GlobalSettings::MySettings::SetDefaultInputSettings()
{
    Settings::SetDefaultInputSettings();
    Language = Framework::Language::Persian;
    Vibration = false;
}

void GlobalSettings::MySettings::SetDefaultQualitySettings()
{
    Settings::SetDefaultQualitySettings();
    OverrideShadows = true;
    QualityLevel = 1;
    ScreenQuality = 1;

    ExtraBool1 = true;   // LeftHand
    ExtraBool2 = true;   // AimAssist
    ExtraBool3 = false;  // InverseWeapon
    ExtraBool4 = true;   // DynamicCamera
    ExtraBool5 = false;  // Violence
}

Ref<GlobalSettings> GlobalSettings::MyInstance()
{
    return dynamic_cast<GlobalSettings*>(Instance().Get());
}

void GlobalSettings::OnCreate()
{
    Global::OnCreate();
    // A second copy stops here, without an actor manager or a subscription, so one quality change
    // is not handled twice.
    if (Instance() != this)
        return;

    GetSettings().ApplyQualitySettings(true);
    Register(&m_ActorManager.emplace());
    Settings::QualityChanged.Add(this, &GlobalSettings::Settings_QualityChanged);
}

void GlobalSettings::Settings_QualityChanged()
{
    for (QualityMaterial* material : Scenes::FindAll<QualityMaterial>())
        material->Apply();
    QualityObject::RaiseChanged();
}

void GlobalSettings::SaveSettings()
{
    SaveSettingsToPrefs();
}

void GlobalSettings::ClearPrefs()
{
    Prefs::DeleteAll();
    Prefs::Flush();
}

void GlobalSettings::StartGame(const Ref<Fading>& fading, bool checkForPreview)
{
    GameDatabase& database = *GameDatabase::Instance();
    SaveGame& save = *SaveGame::MyInstance();
    // On the third attack of a wave this takes off 2; on the first it takes off 0.
    save.GetProfile().AttackNumber -= database.AttackInWave() - 1;
    save.Save();

    SceneLoadManager& loader = *SceneLoadManager::Instance();
    loader.FadeScreen = fading;
    // Asked after the rewind, and only when the caller wants a preview.
    if (checkForPreview && database.IsEnemyIntroducedInThisAttack())
        loader.Load(SceneNames::EnemyPreview);
    else
        loader.Loading(LoadSceneData({{SceneOf(GetDayLight()), 0.75f, true}, {SceneNames::Logic, 0.25f, false}}));
}

GlobalSettings::DayLight GlobalSettings::GetDayLight()
{
    constexpr int WavesPerCycle = 12;
    // The cycle repeats: wave 17 leaves 5 and gets AfterNoon, wave 12 leaves 0 and gets Day.
    switch (GameDatabase::Instance()->WaveNumber() % WavesPerCycle) {
    case 5: return DayLight::AfterNoon;
    case 8: return DayLight::Night;
    case 11: return DayLight::Morning;
    default: return DayLight::Day;
    }
}

const char* GlobalSettings::SceneOf(DayLight light)
{
    // Indexed by the enum's value, so the order must follow DayLight. A value outside 0..3 makes
    // at() throw.
    static constexpr std::array Names{"Day", "Night", "AfterNoon", "Morning"};
    return Names.at(size_t(light));
}

}  // namespace Thalor::Game
