/*
 * Checks the settings object and the root object that owns it: storing, key bindings, quality
 * values and volumes. Settings go out as XML, as binary, to the preferences or to a file, and come
 * back through the matching load call. The root loads its settings through an overridable method,
 * which two small subclasses use to read the preferences or to count the calls.
 */
#include "framework/core/settings/Settings.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "framework/core/Global.h"
#include "framework/io/SaveUtil.h"
#include "support/EngineTest.h"

namespace Thalor::Framework {
namespace {

using SettingsTest = EngineTest;

class StoringGlobal : public Global {
protected:
    void LoadSettings() override { LoadSettingsFromPrefs(); }
};

class CountingGlobal : public Global {
public:
    int Loads = 0;

protected:
    void LoadSettings() override { ++Loads; }
};

TEST_F(SettingsTest, BothStoredFormsGiveEverythingBackClean)
{
    Settings saved;
    saved.SetDefault();
    saved.MusicVolume = 0.25f;
    saved.Shadows = ShadowQuality::All;
    saved.ExtraFloat3 = 7;
    saved.ChangeGamepadKey("Jump", Key::F1);
    const std::string xml = IO::SaveUtil::SaveToXmlContent(saved);
    const Bytes binary = IO::SaveUtil::SaveToBinaryContent(saved);

    Settings fromXml;
    Settings fromBinary;
    IO::SaveUtil::LoadFromXmlContent(fromXml, xml);
    IO::SaveUtil::LoadFromBinaryContent(binary, fromBinary);
    // Each copy is written in the form it did not come from and compared with the original output.
    // A value lost by only one of the two forms shows up this way, without a list of fields. Note
    // that the two load calls take their arguments in opposite order.
    EXPECT_EQ(IO::SaveUtil::SaveToBinaryContent(fromXml), binary);
    EXPECT_EQ(IO::SaveUtil::SaveToXmlContent(fromBinary), xml);
    EXPECT_FALSE(fromXml.IsDirty() || fromBinary.IsDirty());

    // Writing the volume it already holds leaves the copy clean, whereas writing Shadows marks it
    // as changed even though All is the value it was loaded with.
    fromXml.MusicVolume = 0.25f;
    EXPECT_FALSE(fromXml.IsDirty());
    fromXml.Shadows = ShadowQuality::All;
    fromBinary.ChangePrimaryKey("Jump", Key::J);
    EXPECT_TRUE(fromXml.IsDirty() && fromBinary.IsDirty());
}

TEST_F(SettingsTest, ValidationRepairsTheKeyListAndKeepsItsBindings)
{
    Settings settings;
    EXPECT_THROW(settings.GetKeys(), std::logic_error);
    settings.Keys = {{"Dance", Key::X}, {"Jump", Key::J}};
    // Until the list is validated a rebinding is refused, even for "Jump", which is in it.
    // Validation then fills the list up to ten keys, moves "Jump" to index 7 with its J kept, and
    // drops the unknown "Dance".
    EXPECT_FALSE(settings.ChangePrimaryKey("Jump", Key::K));
    settings.ValidateKeys();
    EXPECT_EQ(settings.KeyCount(), 10);
    EXPECT_EQ(*settings.GetKey(7).PrimaryKey, Key::J);
    EXPECT_EQ(*settings.GetKey("Crouch").Index, 9);
    EXPECT_FALSE(settings.GetKey("Dance").IsValid);
}

TEST_F(SettingsTest, RebindingTakesAKeyFromEveryOtherSlot)
{
    const auto settings = Settings::CreateSettings();
    ASSERT_TRUE(settings->ChangePrimaryKey("Jump", Key::A));
    settings->ChangePrimaryKey("Fire1", Key::LeftControl);
    // The last argument lets "Action" share A with "Jump"; without it the key would be taken away,
    // as "Horizontal+" shows below. Even the other slot of the same action gives way: "Fire1" has
    // no secondary key left.
    settings->ChangeSecondaryKey("Action", Key::A, true);
    EXPECT_EQ(*settings->GetKey("Fire1").SecondaryKey, Key::None);

    Input::Inject(InputEvent::Press(Key::A));
    RunFrames();
    EXPECT_TRUE(settings->IsKeyDown("Jump") && settings->IsKey("Action"));
    EXPECT_FALSE(settings->IsKey("Horizontal+") || settings->IsKey("Dance") || settings->IsKeyUp("Jump"));
}

TEST_F(SettingsTest, OnlyOverriddenQualityValuesReachTheEngine)
{
    Settings settings;
    settings.SetDefault();
    settings.QualityLevel = 2;
    settings.ShadowDistance = 7;
    settings.PixelLightCount = 77;
    settings.AntiAliasing = Settings::AntiAliasingValues::EightXSampling;
    settings.OverrideShadowDistance = settings.OverrideAntiAliasing = true;
    int changes = 0;
    Settings::QualityChanged.Add([&] { ++changes; });

    // With false the antialiasing is held back although its override is set, and with true it
    // reaches the engine. Both calls raise the event. PixelLightCount has no override set, so its
    // 77 must not be found when the values are read back.
    settings.ApplyQualitySettings(false);
    EXPECT_NE(QualitySettings::Current().AntiAliasing, 8);
    settings.ApplyQualitySettings(true);
    EXPECT_EQ(changes, 2);

    Settings seen;
    seen.ReloadQualitySettings();
    EXPECT_EQ(*seen.QualityLevel, 2);
    EXPECT_EQ(*seen.ShadowDistance, 7);
    EXPECT_EQ(*seen.AntiAliasing, Settings::AntiAliasingValues::EightXSampling);
    EXPECT_NE(*seen.PixelLightCount, 77);
}

TEST_F(SettingsTest, TheFirstRootKeepsItsSettingsAcrossRuns)
{
    Spawn<StoringGlobal>().GetSettings().FxVolume = 0.5f;
    Global::IsGamePaused = true;
    // The second root must remove itself without touching shared state such as the pause flag, and
    // the first stays the instance that saves.
    const Ref<Global> duplicate = Spawn<Global>();
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(Global::IsGamePaused);
    Global::Instance()->SaveSettingsToPrefs();

    Restart();
    auto& root = Spawn<StoringGlobal>();
    EXPECT_EQ(root.GetSettings().GetVolume(SoundCategory::FX), 0.5f);

    root.SaveSettingsToFile("secret");
    // The 1 makes the next load visible, since it has to bring back 0.5. The cut-off XML after it
    // must leave one logged exception and the 0.5 untouched, not half-read settings.
    root.GetSettings().FxVolume = 1;
    root.LoadSettingsFromFile("secret");
    Files::Write(Application::DataDir() / "Settings.xml", "<Root><FxVolume");
    root.LoadSettingsFromFile();
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
    EXPECT_EQ(*root.GetSettings().FxVolume, 0.5f);
}

TEST_F(SettingsTest, TheRootMakesAndLoadsItsSettingsOnceForTheRun)
{
    auto& root = Spawn<CountingGlobal>();
    // Asking for the settings before the first frame already creates and loads them. The frames
    // that follow must neither load again nor replace the object, or the 0.25 would be lost.
    root.GetSettings().FxVolume = 0.25f;
    RunFrames();
    EXPECT_EQ(*root.GetSettings().FxVolume, 0.25f);
    EXPECT_EQ(root.Loads, 1);
}

TEST_F(SettingsTest, OneShotsPlayOnlyAtAnAudibleVolume)
{
    auto& root = Spawn<Global>();
    auto& source = Spawn<AudioSource>();
    // 8000 samples at 8000 per second make a clip of one second. The four calls below must stay
    // silent for different reasons: muted category, zero volume, no clips and no source. The last
    // call shows that the same source and clip do play.
    const AudioClips clips = {std::make_shared<AudioClip>("Beep", 8000, 1, std::vector<int16_t>(8000))};
    root.GetSettings().VoiceVolume = 0;
    root.PlayOneShotRandom(source, clips, SoundCategory::Voice);
    root.PlayOneShotRandom(source, clips, SoundCategory::FX, 0);
    root.PlayOneShotRandom(source, {}, SoundCategory::FX);
    root.PlayOneShotRandom(nullptr, clips, SoundCategory::FX);
    EXPECT_FALSE(source.IsPlaying());
    root.PlayOneShotRandom(source, clips, SoundCategory::FX);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace

}  // namespace Thalor::Framework
