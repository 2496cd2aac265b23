/*
 * Carries the settings between the store and the page's controls. Show fills the controls, the
 * handlers that Start hooks up write the player's changes into the stored settings, and Hide
 * applies and saves them once the page has left the stack. Both directions share m_IgnoreChanges,
 * which keeps the filling of a control from counting as a change by the player.
 */
#include "game/menus/SettingsPage.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "framework/core/localization/Localization.h"
#include "framework/modules/ScreenQualityCamera.h"
#include "framework/ui/InfoDialog.h"
#include "game/battle/hud/HudDirectionController.h"
#include "game/battle/scenery/QualitySwitches.h"
#include "game/battle/scenery/StaticCameraJoyButton.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"

namespace Thalor::Game {

using namespace Framework;
using UI::InfoDialog;

namespace {

constexpr int BestQuality = QualitySettings::LevelCount - 1;
constexpr float SampleVibration = 0.2f;  ///< Seconds.

GlobalSettings& Options()
{
    return *GlobalSettings::MyInstance();
}

Settings& Stored()
{
    return Options().GetSettings();
}

int IndexOfSelectedLanguage(const std::vector<std::string>& names)
{
    // A selected language that is not among the names shows the first entry, as an index must be
    // given.
    const auto found = std::ranges::find(names, NameOf(Localization::SelectedLanguage()));
    return found == names.end() ? 0 : int(found - names.begin());
}

void SetLanguage(std::string_view name)
{
    for (const Language language : Localization::GetSupportedLanguages()) {
        // The option box deals in names, so the language is found by comparing them. A name that
        // matches none changes nothing.
        if (NameOf(language) == name) {
            Stored().Language = language;
            Localization::SetSelectedLanguage(language);
        }
    }
}

void SetVibration(bool on)
{
    Stored().Vibration = on;
    // Switching it on gives a short sample, so the player feels what was chosen.
    if (on)
        Device::Vibrate(SampleVibration);
}

void SetGameQuality(int index)
{
    Stored().QualityLevel = Math::Clamp(index, 0, BestQuality);
    // Radial blur belongs to the best level alone. If there were four levels, index 3 would turn
    // it on and index 2 would turn it off.
    Stored().RadialBlur = index >= BestQuality;
}

void SetShadows(int index)
{
    // Index 0 means no shadows and all others mean full shadows. ReloadSettings maps them back the
    // same way, so the two must change together.
    Stored().Shadows = index == 0 ? ShadowQuality::Disable : ShadowQuality::All;
    if (index != 0)
        InfoDialog::Show({}, Localization::GetText("DShadowMSG"), InfoDialog::DialogSize::Small);
}

}  // namespace

void LanguageOptionBox::OnEnable()
{
    UI::LanguageOptionBox::OnEnable();
    if (Options.size() == 1)
        GetObject().SetActive(false);
}

void SliderValue::Update()
{
    // The exchange stores the new value and hands back the old one, so the text is rewritten just
    // when the slider has moved. The field starts at the lowest float, which makes the first frame
    // write the text; 0.5 becomes 0.50.
    if (std::exchange(m_Value, Slider->Value()) != Slider->Value())
        m_Text->Text = Strings::Format("{0:F2}", m_Value);
}

void SettingsPage::UpdateBloom()
{
    CheckBloomOnStart::TryApply();
}

void SettingsPage::ReloadSettings()
{
    const Settings& settings = Stored();
    // Without the flag, change events raised by the lines below would run the player's handlers:
    // the FX slider would overwrite a separate voice volume, and the shadow and violence controls
    // could open their notices.
    m_IgnoreChanges = true;
    // The slider takes its raw position from ExtraFloat3, because MusicVolume holds the result of
    // the curve and not the position.
    Music->SetValue(settings.ExtraFloat3);
    Dialog->SetValue(settings.VoiceVolume);
    FX->SetValue(settings.FxVolume);
    Sensitivity->SetValue(settings.MouseSensitivity);
    Hand->SetSelectedIndex(Options().LeftHand() ? 0 : 1);
    Vibration->SetIsOn(settings.Vibration);
    AimAssist->SetIsOn(Options().AimAssist());
    InverseWeapon->SetIsOn(Options().InverseWeapon());
    GoogleAutoLogin->SetIsOn(PrefsData::AutoSignIn);
    DynamicCamera->SetIsOn(Options().DynamicCamera());
    Language->SetSelectedIndex(IndexOfSelectedLanguage(Language->Options));
    ScreenQuality->SetValue(settings.ScreenQuality);
    // A stored level outside the range is shown as the nearest one, so -1 selects index 0.
    GameQuality->SetSelectedIndex(Math::Clamp<int>(settings.QualityLevel, 0, BestQuality));
    ShadowQuality->SetSelectedIndex(settings.Shadows == Engine::ShadowQuality::Disable ? 0 : 1);
    Bloom->SetIsOn(settings.Bloom);
    Violence->SetIsOn(Options().Violence());
    m_IgnoreChanges = false;
}

void SettingsPage::SaveChanges()
{
    if (const auto camera = Modules::ScreenQualityCamera::Instance())
        camera->Apply();
    HudDirectionController::Apply();
    UpdateBloom();
    Stored().ApplyQualitySettings(&Scenes::Active() == Scenes::Find(SceneNames::MainMenu));
    Options().SaveSettings();
    PrefsData::Save();

    // These objects act on the settings when told to, so those already in the scene are told now.
    for (DisableIfDynamicShadow* paintedShadows : Scenes::FindAll<DisableIfDynamicShadow>())
        paintedShadows->Apply();
    for (StaticCameraJoyButton* button : Scenes::FindAll<StaticCameraJoyButton>())
        button->Apply();
}

void SettingsPage::DefaultSettings()
{
    GlobalSettings& options = Options();
    // SetDefault resets the settings as a whole, so the player's options are copied out as plain
    // values first. The pointers lead back to the same options for the restore.
    const std::array kept{&options.LeftHand(), &options.AimAssist(), &options.InverseWeapon(), &options.DynamicCamera(),
                          &options.Violence()};
    std::array<bool, kept.size()> values{};
    std::ranges::transform(kept, values.begin(), [](const auto* option) { return bool(*option); });

    Stored().SetDefault();

    for (size_t i = 0; i < kept.size(); ++i)
        *kept[i] = values[i];
    // The active language has not changed, so the stored one is set to match it again.
    Stored().Language = Localization::SelectedLanguage();
    // The controls now show the defaults, but applying and saving them waits until the page
    // closes.
    ReloadSettings();
}

void SettingsPage::Show(bool wasInStack)
{
    MenuPage::Show(wasInStack);
    ReloadSettings();
}

void SettingsPage::Hide(bool isInStack)
{
    MenuPage::Hide(isInStack);
    // While the page is still in the stack it is merely covered by another and will return, so the
    // work waits for the real close.
    if (!isInStack)
        SaveChanges();
}

void SettingsPage::Start()
{
    MenuPage::Start();
    HookSound();
    HookPlay();
    HookPicture();
}

template <class Value, class Write>
void SettingsPage::OnChange(Event<Value>& changed, Write write)
{
    // The flag is tested when the event fires, not when the handler is added. The handler keeps
    // its own copy of write, so callers may pass a temporary lambda.
    changed.Add(this, [this, write](Value value) {
        if (!m_IgnoreChanges)
            write(value);
    });
}

void SettingsPage::OnChange(OptionBox& options, void (*write)(int index))
{
    // The event carries no index, so it is read from the box. The box is held by reference and
    // must outlive this subscription.
    options.SelectionChanged.Add(this, [this, &options, write] {
        if (!m_IgnoreChanges)
            write(options.SelectedIndex());
    });
}

void SettingsPage::HookSound()
{
    OnChange(Music->ValueChanged, [this](float position) {
        // Both are stored: the position to restore the slider, and the curve's result as the
        // volume.
        Stored().ExtraFloat3 = position;
        Stored().MusicVolume = MasterVolumeCurve.Evaluate(position);
    });
    OnChange(Dialog->ValueChanged, [](float volume) { Stored().VoiceVolume = volume; });
    // Moving FX to 0.4 stores 0.4 for effects, voices and cut scenes and moves the Dialog slider
    // along. Moving Dialog to 0.7 afterwards changes the voices alone.
    OnChange(FX->ValueChanged, [this](float volume) {
        Stored().FxVolume = volume;
        Stored().VoiceVolume = volume;
        Stored().CinematicVolume = volume;
        Dialog->SetValue(volume);
    });
}

void SettingsPage::HookPlay()
{
    OnChange(Sensitivity->ValueChanged, [](float sensitivity) { Stored().MouseSensitivity = sensitivity; });
    OnChange(*Hand, [](int index) { Options().LeftHand() = index == 0; });
    OnChange(Vibration->ValueChanged, SetVibration);
    OnChange(AimAssist->ValueChanged, [](bool on) { Options().AimAssist() = on; });
    OnChange(InverseWeapon->ValueChanged, [](bool on) { Options().InverseWeapon() = on; });
    OnChange(GoogleAutoLogin->ValueChanged, [](bool on) { PrefsData::AutoSignIn = on; });
    OnChange(DynamicCamera->ValueChanged, [](bool on) { Options().DynamicCamera() = on; });
    // This skips OnChange because SetLanguage needs the option's name, while OnChange would pass
    // an index.
    Language->SelectionChanged.Add(this, [this] {
        if (!m_IgnoreChanges)
            SetLanguage(Language->SelectedOption());
    });
}

void SettingsPage::HookPicture()
{
    OnChange(ScreenQuality->ValueChanged, [](float quality) { Stored().ScreenQuality = quality; });
    OnChange(*GameQuality, SetGameQuality);
    OnChange(*ShadowQuality, SetShadows);
    OnChange(Bloom->ValueChanged, [](bool on) {
        Stored().Bloom = on;
        // Bloom is switched at once so the player sees it, whereas the screen quality waits for
        // SaveChanges.
        UpdateBloom();
    });
    OnChange(Violence->ValueChanged, [this](bool on) {
        Options().Violence() = on;
        if (on)
            InfoDialog::Show({}, Localization::GetText("ViolenceMsg"), ViolenceIcon, InfoDialog::DialogSize::Large);
    });
}

}  // namespace Thalor::Game
