/*
 * Drives the pause menu and the settings page by keys and clicks, then reads the effect from the
 * game's state, the stored settings and the page's own controls. Each test brings up a battle and
 * goes through the pause page to what it checks. The helpers act on whichever page or dialog is on
 * top, so order matters: a notice must be acknowledged before the next control is pressed.
 * Settings are checked both as soon as they are changed and after a restart, and the layout is
 * checked in two languages.
 */
#include "PageTest.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Device.h"
#include "engine/render/PostProcessing.h"
#include "game/core/profile/PrefsData.h"
#include "game/menus/GamePauseMenu.h"
#include "game/menus/SettingsPage.h"

namespace Thalor::Game {
namespace {

using Framework::Global;

class PauseTest : public PageTest {
protected:
    using PageTest::PageTest;

    static SettingsPage& Page() { return *SharedMenu::Instance()->Settings; }
    static GlobalSettings& Chosen() { return *GlobalSettings::MyInstance(); }
    static Framework::Settings& Stored() { return Chosen().GetSettings(); }

    // Sends the key and checks nothing, so the tests also use it where Escape must not pause: in
    // the intro and over the results.
    void Pause()
    {
        Tap(Key::Escape);
        Settle();
    }

    void OpenSettings()
    {
        StartPeace();
        Pause();
        Choose("SettingsTitle");
    }

    // Clicks the track, which is the parent of the handle, at a share of its width: on a track
    // from 100 to 300, a share of 0.25 clicks at 150.
    void Slide(const UiSlider& slider, float share)
    {
        const Rect track = RectTransform::Of(*slider.HandleRect->GetObject().Parent()).ScreenRect();
        Click({Math::Lerp(track.X, track.XMax(), share), track.Center().y});
    }

    /// Steps on, and reads whatever notice that brings.
    void Next(const Component& chooser)
    {
        Press(chooser, "icon_right");
        // A notice left open would still be the top dialog when the next chooser is pressed.
        Acknowledge();
    }

    /// Among the active texts.
    static bool IsTextShown(const SceneObject& page, const std::string& text)
    {
        return std::ranges::any_of(page.GetAllInChildren<UiText>(),
                                   [&text](const UiText* shown) { return shown->Text == text; });
    }

    /// A question's emblem rises above its panel, over the page beneath: none of that page's words may be under it.
    static void ExpectEmblemClearOfPage()
    {
        SceneObject* emblem = Top().GetObject().FindDescendant("textures/ui/emblem.png");
        // A failed assertion returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(emblem && emblem->IsActiveInHierarchy());
        const Rect mark = RectTransform::Of(*emblem).ScreenRect();
        // The question is the top dialog, so the words beneath it have to come from the top page.
        for (const UiText* text : Menu().TopPage()->GetObject().GetAllInChildren<UiText>()) {
            // An empty text shows nothing, so its box may lie under the emblem.
            if (!text->Text.empty()) {
                EXPECT_FALSE(RectOf(*text).Overlaps(mark)) << text->Text;
            }
        }
    }

    void Acknowledge()
    {
        // Gives a notice time to open; where none comes, nothing is pressed.
        Settle();
        if (Menu().TopDialog())
            Choose("OK");
    }
};

TEST_F(PauseTest, EscapeStopsAndSilencesTheBattleAndFreesTheMouseButNotInTheIntro)
{
    LoadBattle();
    Pause();
    EXPECT_FALSE(Global::IsGamePaused);
    // The waves are enabled once the intro is over, and from then on Escape has to pause.
    ASSERT_TRUE(RunUntil([] { return Waves().IsEnabled(); }, 15));
    Settle();
    ASSERT_TRUE(Input::IsMouseCaptured());

    Pause();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_FALSE(Input::IsMouseCaptured());

    Choose("PauseQuit");
    ExpectEmblemClearOfPage();
    // Declining closes the question alone: the game stays stopped, with the pause page back on
    // top.
    Choose("No");
    EXPECT_TRUE(Global::IsGamePaused);
    EXPECT_TRUE(IsTextShown(Menu().TopPage()->GetObject(), Localization::GetText("PauseTitle")));

    Choose("PauseResume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_TRUE(Input::IsMouseCaptured());
}

TEST_F(PauseTest, LeavingShowsTheResultsWithTheGameRunningAndTheFieldClear)
{
    StartBattle();
    ASSERT_TRUE(RunUntil([] { return ActorManager::EnemyAliveCount() > 0; }, 20));
    Pause();
    Choose("PauseQuit");
    Choose("Yes");

    EXPECT_TRUE(IsShown(Results()));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(ActorManager::EnemyAliveCount(), 0);
    // The results are showing now, and Escape must not pause beneath them.
    Pause();
    EXPECT_FALSE(Global::IsGamePaused);
}

TEST_F(PauseTest, EverySettingTakesEffectAndOutlastsTheRun)
{
    int vibrations = 0;
    Device::Vibrated.Add([&](float) { ++vibrations; });
    OpenSettings();
    const RectTransform& fire = Hud::Instance()->GetObject().RequireDescendant("Fire").Require<RectTransform>();
    const float fireX = fire.ScreenRect().Center().x;

    Slide(*Page().Sensitivity, 1);
    // Each toggle is flipped once, so the values expected below are the opposite of those a fresh
    // game starts with.
    for (const auto& toggle : {Page().Violence, Page().Vibration, Page().GoogleAutoLogin, Page().AimAssist,
                               Page().InverseWeapon, Page().DynamicCamera}) {
        ClickOn(*toggle);
        Acknowledge();
    }
    Choose("SettingsSoundAndPicture");
    Slide(*Page().Music, 0.5f);
    Slide(*Page().FX, 0.25f);
    // The effects slider takes the dialog slider along, so the dialog's own value has to be set
    // after it.
    EXPECT_NEAR(Page().Dialog->Value(), 0.25f, 0.01f);
    Slide(*Page().Dialog, 0.75f);
    Slide(*Page().ScreenQuality, 0.35f);
    for (const auto& chooser : {Page().Hand, Page().GameQuality, Page().ShadowQuality})
        Next(*chooser);
    ClickOn(*Page().Bloom);
    Choose("SettingsGame");
    Next(*Page().Language);
    EXPECT_EQ(QualitySettings::Level(), 1) << "the graphics wait for the page to close";
    Choose("Back");

    EXPECT_EQ(vibrations, 1);
    // The fire button is mirrored across the screen: on a width of 1000, a centre at 900 moves to
    // 100.
    EXPECT_NEAR(fire.ScreenRect().Center().x, Screen::Size().x - fireX, 1);
    EXPECT_FALSE(Camera::Main()->GetObject().Require<PostProcessing>().Bloom.Enabled);
    EXPECT_NEAR(Camera::Main()->PixelWidth(), Screen::Width() / 2, 2);
    // The first pass reads the settings as just chosen, the second after a restart, where a value
    // that was not saved would fail.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Localization::SelectedLanguage(), Language::Persian);
        EXPECT_EQ(QualitySettings::Level(), 2);
        EXPECT_EQ(QualitySettings::Current().Shadows, ShadowQuality::All);
        // The music slider was set to 0.5, yet 0.25 is stored; the effects and the dialog are
        // stored as their sliders stand.
        EXPECT_NEAR(Stored().MusicVolume, 0.25f, 0.01f);
        EXPECT_NEAR(Stored().FxVolume, 0.25f, 0.01f);
        EXPECT_NEAR(Stored().VoiceVolume, 0.75f, 0.01f);
        EXPECT_NEAR(Stored().MouseSensitivity, 1, 0.01f);
        EXPECT_TRUE(Chosen().Violence() && Chosen().InverseWeapon() && Stored().Vibration && Stored().RadialBlur);
        EXPECT_FALSE(Chosen().AimAssist() || Chosen().DynamicCamera() || Chosen().LeftHand() || Stored().Bloom ||
                     PrefsData::AutoSignIn);
        RestartGame();
    }
}

TEST_F(PauseTest, ShowingTheSettingsWritesNoneAndDefaultsSpareThePlayersOptions)
{
    Stored().QualityLevel = 5;
    Stored().FxVolume = 0.5f;
    // It differs from the effects volume on purpose: filling in the effects slider must not carry
    // its 0.5 over to the voices.
    Stored().VoiceVolume = 0.2f;
    Chosen().Violence() = true;
    Chosen().LeftHand() = false;
    OpenSettings();
    // The page shows the stored level 5 as index 2, and showing it must not write the 2 back.
    EXPECT_EQ(Page().GameQuality->SelectedIndex(), 2);
    EXPECT_EQ(Stored().QualityLevel, 5);
    EXPECT_EQ(Stored().VoiceVolume, 0.2f);
    EXPECT_FALSE(Menu().TopDialog());

    Choose("SettingsDefaults");
    EXPECT_EQ(Stored().QualityLevel, 1);
    EXPECT_EQ(Page().FX->Value(), 1);
    // The defaults reset the quality and the volume but leave these two as the player set them.
    EXPECT_TRUE(Chosen().Violence());
    EXPECT_FALSE(Chosen().LeftHand());
    EXPECT_EQ(Stored().Language, Language::English);
}

TEST_F(PauseTest, ASliderShowsItsValueWithTwoDecimalsAndALoneLanguageOffersNoChoice)
{
    OpenSettings();
    Choose("SettingsSoundAndPicture");
    Page().Music->SetValue(0.5f);
    Settle();
    const auto values = Scenes::FindAll<SliderValue>();
    const auto music =
        std::ranges::find(values, Page().Music.Get(), [](const SliderValue* shown) { return shown->Slider.Get(); });
    ASSERT_NE(music, values.end());
    EXPECT_EQ((*music)->GetObject().Require<UiText>().Text, "0.50");

    EXPECT_TRUE(Spawn<LanguageOptionBox>().GetObject().IsActive());
    // A reference to the shared list, which is edited in place; the copy taken next restores it at
    // the end.
    auto& languages = Localization::Instance().Languages;
    const auto all = languages;
    std::erase_if(languages, [](const auto& entry) { return entry.Language != Language::English; });
    // A second box is spawned because the first one was set up with the full list.
    const auto& lone = Spawn<LanguageOptionBox>();
    EXPECT_FALSE(lone.GetObject().IsActive());
    EXPECT_EQ(lone.Options, std::vector<std::string>{"English"});
    languages = all;
}

class PausePictureTest : public PauseTest {
protected:
    // The pictures that Inspect saves need a display to draw to, which the base test goes without
    // by default.
    PausePictureTest() : PauseTest(Display::Offscreen) {}
};

TEST_F(PausePictureTest, EveryTextFitsInBothLanguages)
{
    StartPeace();
    Pause();
    for (const Language language : {Language::English, Language::Persian}) {
        Localization::SetSelectedLanguage(language);
        Settle();
        Inspect("pause");
        Choose("SettingsTitle");
        // Chosen explicitly, so that the round does not depend on the tab the page opens with.
        Choose("SettingsGame");
        Inspect("settings-game");
        Choose("SettingsSoundAndPicture");
        Inspect("settings-picture");
        // The second language is thus inspected with the screen quality at its lowest.
        Slide(*Page().ScreenQuality, 0);
        Choose("Back");
    }
}

}  // namespace
}  // namespace Thalor::Game
