/*
 * Builds the screens of the start, namely the oath, the initialisation and the loading of a wave,
 * and the object that picks a graphics quality by frame rate. Each builder lays out its pictures
 * and texts and then hands the parts that change to one controller component, which runs the
 * screen from there on. The small helpers return the very piece that a controller or the next
 * helper needs, such as the pad's rectangle or the row for a hint's signs. The oath screen also
 * switches the language, and its button listens for that change.
 */
#include "content/startup/StartupScenes.h"

#include "content/audio/Sounds.h"
#include "content/menus/DeveloperScreens.h"
#include "content/menus/Lessons.h"
#include "content/menus/Settings.h"
#include "content/ui/Kit.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "framework/audio/SoundVolume.h"
#include "framework/core/localization/Localization.h"
#include "framework/core/scenes/SceneLoadManager.h"
#include "framework/core/text/Persian.h"
#include "framework/input/InputManager.h"
#include "framework/modules/LinkActivation.h"
#include "framework/modules/ShowFPS.h"
#include "game/core/Format.h"
#include "game/core/GameDatabase.h"
#include "game/startup/InitialGraphicPerformance.h"
#include "game/startup/InitializeGame.h"
#include "game/startup/Intro.h"
#include "game/startup/Loading.h"
#include "game/startup/ShakeRectTransform.h"

namespace Thalor::Content {

using namespace Kit;
using Framework::Localization;

namespace {

constexpr float FadeTime = 0.3f;
// Darkens the backdrop behind the oath and the loading screen, which carry much text; the
// initialisation screen shows it untinted.
constexpr Color Dusk{0.6f, 0.6f, 0.72f};
constexpr std::string_view Backdrop = "textures/ui/backdrop.png";
constexpr std::string_view FingerPrint = "textures/ui/finger_print.png";

// For screens that open by themselves out of the fade. The loading screen calls AddFader directly
// and does not set this flag.
Framework::Fading& AddOpeningFader(Node parent)
{
    Framework::Fading& fader = AddFader(parent, FadeTime);
    fader.FadeInOnAwake = true;
    return fader;
}

// Intro

RectTransform& AddPad(Node frame)
{
    SceneObject& pad = Inset(frame, At::Right(48, 14, 280, 290)).GetObject();
    pad.Name = "Pad";
    Spinner(pad, At::Size(280, 280), "rays", 14).Color = Palette::Turquoise.WithAlpha(0.45f);
    Icon(pad, FingerPrint, At::Size(150, 188), Palette::Turquoise.WithAlpha(0.5f));
    Picture(pad, "outline", At::Fill(), Palette::Gold);
    // Chosen once, when the scene is built, by whether the device has a touch screen.
    const std::string_view ask = Engine::Device::HasTouchScreen() ? "OathTouch" : "OathClick";
    Label(frame, ask, At::BottomRight(38, 34, 300, 40), Style::Body.Bold().Tinted(Palette::Turquoise));
    return RectTransform::Of(pad);
}

void AddOath(Node frame)
{
    Ribbon(frame, "OathTitle", At::Top(0, -28, 480, 72));
    Icon(frame, "textures/ui/emblem.png", At::TopLeft(228, 62, 104, 104));
    Label(frame, "OathStory", At::TopLeft(52, 172, 456, 130), Style::Body.Sized(23).Wrapped());
    Divider(frame, At::TopLeft(130, 312, 300, 16));
    Label(frame, "OathVow", At::TopLeft(42, 340, 476, 48), Style::Heading.Sized(24));
}

/// The settings are still a long way off for a player who cannot read this screen. The button names the other
/// language in its own script, under a caption in both.
void AddLanguageSwitch(Node screen)
{
    UiButton& button = Button(screen, {}, At::Bottom(0, 34, 220, 64).Fixed(), Look::Plain, "icon_globe");
    button.GetObject().Name = "OtherLanguage";
    UiText& name = LabelOf(button);
    // Holds a reference to the label, not a copy, so it must run only while the label exists.
    const auto nameOther = [&name] {
        name.Text = Localization::SelectedLanguage() == Framework::Language::Persian
                        ? std::string("English")
                        : Framework::Text::Persian::Shape("فارسی");
    };
    // The event reports later changes only, so the first name has to be written by hand.
    nameOther();
    Localization::LanguageChanged.Add(&name, nameOther);
    OnClick(button, button, [] {
        using enum Framework::Language;
        // Any language but Persian leads to Persian, which agrees with the name that the button
        // shows.
        Localization::SetSelectedLanguage(Localization::SelectedLanguage() == Persian ? English : Persian);
    });
    // Shows both languages at once, so unlike the button's name it needs no listener.
    Value(screen, At::Bottom(0, 6, 260, 26).Fixed(), Style::Small.Sized(17), LanguageCaption(" / "));
}

void AddHum(SceneObject& object)
{
    auto& hum = object.Add<AudioSource>();
    hum.Clip = Sound("ui/FingerLoop");
    hum.Loop = hum.PlayOnEnable = true;
    object.Add<Framework::Audio::SoundVolume>();
}

// Loading

/// A control's sign over what it does.
SceneObject& AddHint(Node row, std::string_view key)
{
    SceneObject& hint = Group(row, std::string(key), At::Size(150, 96));
    Label(hint, key, At::BottomBand(0, 34), Style::Body.Sized(22));
    SceneObject& signs = Group(hint, "Signs", At::TopBand(0, 56));
    // Keeps A to the left of D, as on the keyboard, even where the screen is mirrored for Persian.
    KeepLeftToRight(signs);
    // Returns the inner row, not the hint, so that callers add their signs beside each other above
    // the label.
    return Row(signs, At::Fill(), 6).GetObject();
}

void AddKeys(Node signs, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        KeyCap(signs, key, At::Size(42, 42));
}

void AddControls(Node screen)
{
    // Six hints of 150 with five gaps of 8 take 940 of the 1000 - 2 * 20 = 960 that the plate
    // offers. A seventh would not fit without narrower hints or a wider plate.
    auto& row = Row(Plate(screen, At::Center(0, 40, 1000, 140)), At::Fill(20), 8);
    Icon(AddHint(row, "KeysFire"), "icon_mouse_left", At::Size(56, 56));
    Icon(AddHint(row, "KeysSights"), "icon_mouse_right", At::Size(56, 56));
    AddKeys(AddHint(row, "KeysTurn"), {"A", "D"});
    AddKeys(AddHint(row, "KeysShots"), {"Q"});
    AddKeys(AddHint(row, "KeysCover"), {"C"});
    AddKeys(AddHint(row, "HintPause"), {"Esc"});
}

}  // namespace

void BuildIntro(Scene& scene)
{
    scene.Add("Input").Add<Framework::TouchInput::InputManager>();
    scene.Add("SceneLoadManager").Add<Framework::SceneLoadManager>().ExtraDelay = 0.1f;

    SceneObject& screen = scene.Add("Intro");
    AddCanvas(screen);
    AddHum(screen);
    Picture(screen, Backdrop, At::Fill(), Dusk);
    UiImage& frame = Panel(screen, At::Center(0, 20, 880, 450).Fixed());
    AddOath(frame);
    AddLanguageSwitch(screen);

    auto& intro = screen.Add<Game::Intro>();
    // The shake moves the panel and with it the pad, its child. The finger hangs on the screen and
    // stays still.
    intro.Shake = frame.GetObject().Add<Game::ShakeRectTransform>();
    // Pad and finger have different parents, so their local positions cannot be compared directly.
    intro.FingerArea = AddPad(frame);
    // Added after the panel, so that it is drawn over the pad.
    intro.Finger = RectTransform::Of(Group(screen, "Finger"));
    Icon(*intro.Finger, "glow", At::Size(340, 340), Palette::Gold.WithAlpha(0.7f));
    // The same size as the print on the pad, so that the two can cover each other exactly.
    Icon(*intro.Finger, FingerPrint, At::Size(150, 188), Palette::Cream);
    intro.FingerSound = Sound("ui/FingerTouch");
    intro.Fading = AddOpeningFader(screen);
}

void BuildInitGame(Scene& scene)
{
    SceneObject& screen = scene.Add("InitGame");
    Picture(screen, Backdrop, At::Fill());
    UiImage& logo = Icon(screen, "textures/ui/logo.png", At::Top(0, 36, 600, 404));
    UiImage& houseAd = Hidden(Icon(screen, "", At::Fill()));
    auto& swap = houseAd.GetObject().Add<Framework::Modules::LinkActivation>();
    // Turns the link round: the logo shows while the house ad is hidden and goes when the ad
    // appears, so the two never overlap.
    swap.Inverse = true;
    swap.Links = {logo.GetObject()};
    // A child of the ad, so it appears only with it. It darkens the lowest 160, where the status
    // text (36 to 76) and the spinner (84 to 132) have to stay readable on any picture.
    Picture(houseAd, "fade_down", At::BottomBand(0, 160), Palette::Night);
    UiText& status = Value(screen, At::BottomBand(36, 40, 120), Style::Body);
    UiImage& busy = Spinner(screen, At::Bottom(0, 84, 48, 48));

    auto& start = AddMenu<Game::InitializeGame>(screen);
    start.MinDuration = 1.5f;
    start.Background = houseAd;
    start.Info = status;
    start.Loading = busy.GetObject();
    start.AskDialog = AddMessageDialog(screen, "Ask", {{DialogResult::Yes, "", Look::Primary}, {DialogResult::No, ""}});
    start.FadeScreen = AddOpeningFader(screen);
}

void BuildLoading(Scene& scene)
{
    SceneObject& screen = scene.Add("Loading");
    AddCanvas(screen, Order::Menu);
    Picture(screen, Backdrop, At::Fill(), Dusk);
    Icon(screen, "textures/ui/emblem.png", At::Top(0, 40, 96, 96));
    // Read once, while the scene is built, so the game database must exist and have its wave
    // number by then.
    Value(screen, At::TopBand(138, 84), Style::Banner,
          Game::Format::WithNumber(Localization::GetText("Wave"), Game::GameDatabase::Instance()->WaveNumber()));
    AddControls(screen);
    // The foot of the screen is stacked from below: the bar from 56 to 84, the percentage from 88
    // to 128, the tips from 146 to 246. A change to one height moves the room of those above.
    AddTips(screen, At::Bottom(0, 146, 900, 100));

    // The controller sits on the fader's own object, not on the screen.
    auto& loading = AddFader(screen, FadeTime).GetObject().Add<Game::Loading>();
    loading.MaxProgressSpeed = 0.7f;
    loading.ImageFill = Bar(screen, At::Bottom(0, 56, 720, 28));
    // Agrees with the "0%" below, so that no full bar flashes up before the first progress
    // arrives.
    loading.ImageFill->SetFillAmount(0);
    loading.Text = Value(screen, At::BottomBand(88, 40), Style::Number, "0%");
    UiButton& skip = Button(screen, "Continue", At::BottomRight(24, 24, 200, 64));
    loading.TestUI = OnClick(skip, loading, &Game::Loading::ContinueLoading).GetObject();
    AddLoadingDeveloperScreen(scene);
}

void BuildGraphicsCheck(SceneObject& object)
{
    auto& check = object.Add<Game::InitialGraphicPerformance>();
    // The counter is on a child of its own, so that it can start hidden while the check's object
    // stays active.
    check.FPS = Hidden(object.AddChild("FrameCounter")).Add<Framework::Modules::ShowFPS>();
    // The ranges meet without a gap or an overlap for whole frame rates: 24 is Low, 25 is Medium,
    // 44 is still Medium and 45 is High. Move the neighbouring limits together. What an entry
    // leaves out keeps its default, so each step names what it adds to the one before.
    check.Qualities = {
        {.Name = "Low", .MinFps = 0, .MaxFps = 24, .QualityLevel = 0},
        {.Name = "Medium", .MinFps = 25, .MaxFps = 44, .QualityLevel = 1, .Screen = 1, .DynamicShadow = true},
        {.Name = "High",
         .MinFps = 45,
         .MaxFps = std::numeric_limits<int32_t>::max(),
         .QualityLevel = 2,
         .Screen = 1,
         .DynamicShadow = true,
         .Bloom = true},
    };
}

}  // namespace Thalor::Content
