/*
 * Builds the settings page, the caption for choosing a language, and the camera and plane that
 * ScreenQualityCamera works with. The page has two tabs of two sections each. AddRow makes the
 * card for a setting, the helpers after it put a slider, a toggle or a choice in its free end, and
 * the result is stored in a field of SettingsPage, through which the page reaches it. Names and
 * hints are found by key, so a new setting needs texts as well as a row.
 */
#include "content/menus/Settings.h"

#include "content/ui/Kit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "framework/core/text/Persian.h"
#include "framework/modules/ScreenQualityCamera.h"
#include "game/core/Layers.h"
#include "game/menus/SettingsPage.h"

namespace Thalor::Content {

using namespace Kit;
using Game::SettingsPage;

namespace {

// Each section holds four rows, which with the heading and three gaps of 8 take 40 + 408 + 24 =
// 472.
constexpr float RowHeight = 102;
constexpr float HeadingHeight = 40;
constexpr float WideControl = 230;
constexpr float NarrowControl = 100;
// Becomes the slider's MinValue, so this setting cannot be drawn down to zero; the screen quality
// has its own limit below.
constexpr float LowestSensitivity = 0.1f;
constexpr float LowestScreenQuality = 0.3f;

/// One half of a tab, under a heading.
SceneObject& AddSection(Node tab, int half, std::string_view key, std::string_view icon)
{
    // Half 0 spans 0 to 0.5 of the width, and half 1 spans 0.5 to 1.
    SceneObject& section = Group(tab, "Section", At::Share({0.5f * float(half), 0}, {0.5f * float(half + 1), 1}, 6));
    Icon(section, icon, At::TopLeft(8, 0, 34, 34), Palette::Gold);
    Label(section, key, At::TopBand(-2, 38, 50), Style::Heading.Sized(25).Start());
    return Column(section, At::Fill(0, HeadingHeight, 0, 0), 8).GetObject();
}

/// A card with a name over a hint. Gives the room at its end.
SceneObject& AddRow(Node section, const std::string& key, float controlWidth, std::string caption = {})
{
    constexpr TextStyle Name = Style::Body.Bold().Start();
    UiImage& card = Card(section, At::Size(0, RowHeight));
    // The texts end 20 before the control's width and the control stands 12 from the edge, so 8
    // remain between them.
    SceneObject& texts = Group(card, "Texts", At::Fill(20, 13, controlWidth + 20, 13));
    if (caption.empty())
        Label(texts, key, At::TopBand(2, 38), Name);
    else
        Value(texts, At::TopBand(2, 38), Name, std::move(caption));
    // Built from the key even when a caption replaces the name: SetMusic needs a text called
    // SetMusicHint.
    Label(texts, key + "Hint", At::BottomBand(4, 30), Style::Small.Sized(17).Start());
    return Group(card, "Control", At::RightBand(12, controlWidth));
}

UiSlider& AddSlider(Node section, const std::string& key, float least = 0)
{
    SceneObject& room = AddRow(section, key, WideControl);
    UiSlider& slider = Slider(room, At::BottomBand(12, 52));
    // Only the lower end is set here; the upper one stays as Slider makes it.
    slider.MinValue = least;
    Value(room, At::TopBand(14, 26), Style::Number.Sized(19)).GetObject().Add<Game::SliderValue>().Slider = slider;
    return slider;
}

UiToggle& AddToggle(Node section, const std::string& key)
{
    return Toggle(AddRow(section, key, NarrowControl), At::Fill());
}

UI::OptionBox& AddChoice(Node section, const std::string& key, std::vector<std::string> options)
{
    return Options(AddRow(section, key, WideControl), At::Fill(), std::move(options));
}

void AddGameTab(SettingsPage& page, Node tab)
{
    SceneObject& general = AddSection(tab, 0, "SettingsGeneral", "icon_globe");
    // The one row whose name is ready text, in English and Persian, so that it can be found in
    // either language.
    page.Language = Options<Game::LanguageOptionBox>(
        AddRow(general, "SetLanguage", WideControl, LanguageCaption(" / ")), At::Fill(), {});
    page.Violence = AddToggle(general, "SetViolence");
    page.Vibration = AddToggle(general, "SetVibration");
    page.GoogleAutoLogin = AddToggle(general, "SetSignIn");

    SceneObject& aiming = AddSection(tab, 1, "SettingsAiming", "icon_aim");
    page.Sensitivity = AddSlider(aiming, "SetSensitivity", LowestSensitivity);
    page.AimAssist = AddToggle(aiming, "SetAimAssist");
    page.InverseWeapon = AddToggle(aiming, "SetInverse");
    page.DynamicCamera = AddToggle(aiming, "SetCamera");
}

void AddSoundAndPictureTab(SettingsPage& page, Node tab)
{
    SceneObject& sound = AddSection(tab, 0, "SettingsSound", "icon_play");
    page.Music = AddSlider(sound, "SetMusic");
    page.FX = AddSlider(sound, "SetEffects");
    page.Dialog = AddSlider(sound, "SetVoices");
    page.Hand = AddChoice(sound, "SetHand", {"HandStandard", "HandMirrored"});

    SceneObject& picture = AddSection(tab, 1, "SettingsPicture", "icon_fire");
    page.GameQuality = AddChoice(picture, "SetQuality", {"QualityLow", "QualityMedium", "QualityHigh"});
    page.ScreenQuality = AddSlider(picture, "SetSharpness", LowestScreenQuality);
    page.ShadowQuality = AddChoice(picture, "SetShadows", {"ShadowsPainted", "ShadowsLive"});
    page.Bloom = AddToggle(picture, "SetBloom");
}

}  // namespace

SettingsPage& AddSettingsPage(SceneObject& sharedMenu)
{
    const auto made = AddPage<SettingsPage>(sharedMenu, "Settings", "SettingsTitle", PageLook::Open);
    SettingsPage& page = made.Page;
    // The ear hears a square law as an even rise.
    page.MasterVolumeCurve = {{0, 0, 0, 0}, {1, 1, 2, 2}};
    page.ViolenceIcon = SpriteOf("icon_blood");

    // The order of these keys decides what Tabs[0] and Tabs[1] are below.
    const UI::TabPanel& tabs = Tabs(made.Body, At::Fill(-20), {"SettingsGame", "SettingsSoundAndPicture"});
    AddGameTab(page, *tabs.Tabs[0]);
    AddSoundAndPictureTab(page, *tabs.Tabs[1]);
    OnClick(Button(made.Corner, "SettingsDefaults", At::Right(0, 0, 230, 64), Look::Plain, "icon_turn_left"), page,
            &SettingsPage::DefaultSettings);
    return page;
}

std::string LanguageCaption(std::string_view separator)
{
    // The Persian word is put through Shape here, because the caption is used as ready text and is
    // not looked up by a key. With " / " the result is "Language / " and then that word.
    return fmt::format("Language{}{}", separator, Framework::Text::Persian::Shape("زبان"));
}

void BuildScreenQuality(SceneObject& object)
{
    // Out of the main camera's reach, which would otherwise see its own picture.
    constexpr Vector3 OffStage{0, -2000, 0};
    constexpr float AfterTheScene = 10;
    object.GetTransform().SetPosition(OffStage);

    auto& camera = object.Add<Camera>();
    camera.Depth = AfterTheScene;
    // The camera sees no further than one unit, so the plane has to be kept within that distance
    // to be drawn.
    camera.FarClip = 1;
    camera.Clear = CameraClear::Color;
    camera.CullingMask = Game::Layers::UI;

    auto& plane = object.AddChild("Plane").Add<MeshRenderer>();
    // The camera draws the UI layer alone, so the plane must be on it. The mask above and the
    // index here are two forms of the same layer.
    plane.GetObject().SetLayer(Game::Layers::Indices::UI);
    plane.SharedMesh = MeshShapes::Quad();
    plane.SetMaterial(Material::Unlit());
    // The plane carries a finished picture, which fog would tint once more.
    plane.SharedMaterial()->Fog = false;
    plane.CastShadows = false;
    // Added last, when the camera on this object and the plane it is given are both in place.
    object.Add<Framework::Modules::ScreenQualityCamera>().Plane = plane;
}

}  // namespace Thalor::Content
