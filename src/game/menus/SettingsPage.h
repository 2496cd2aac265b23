#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UiSlider.h"
#include "engine/canvas/UiToggle.h"
#include "engine/core/AnimationCurve.h"
#include "framework/ui/MenuPage.h"
#include "framework/ui/OptionBox.h"

namespace Thalor::Game {

/// Offers the supported languages, and hides itself when that leaves no choice.
class LanguageOptionBox : public Framework::UI::LanguageOptionBox {
protected:
    void OnEnable() override;
};

/// Writes a slider's value, with two decimals, into the text of its object.
class SliderValue : public Component {
public:
    Ref<UiSlider> Slider;

protected:
    void Start() override { m_Text = GetObject().Require<UiText>(); }
    void Update() override;

private:
    float m_Value = std::numeric_limits<float>::lowest();
    Ref<UiText> m_Text;
};

/// The settings of both menus. A control changes its setting at once; the graphics follow, and everything is stored,
/// when the page is closed.
class SettingsPage : public Framework::UI::MenuPage {
public:
    using OptionBox = Framework::UI::OptionBox;

    AnimationCurve MasterVolumeCurve;  ///< From the music slider to the music's volume.
    Ref<UiSlider> Music;
    Ref<UiSlider> Dialog;
    Ref<UiSlider> FX;  ///< Takes the voices and the cut scenes along.
    Ref<UiSlider> Sensitivity;
    Ref<OptionBox> Hand;
    Ref<OptionBox> Language;
    Ref<UiToggle> AimAssist;
    Ref<UiToggle> InverseWeapon;
    Ref<UiToggle> Vibration;
    Ref<UiToggle> GoogleAutoLogin;
    Ref<UiToggle> DynamicCamera;
    Ref<UiSlider> ScreenQuality;
    Ref<OptionBox> GameQuality;
    Ref<OptionBox> ShadowQuality;
    Ref<UiToggle> Bloom;
    Ref<UiToggle> Violence;
    std::shared_ptr<Sprite> ViolenceIcon;

    /// Switches the main camera's bloom to the setting.
    static void UpdateBloom();

    /// Shows the settings in the controls, and writes none.
    void ReloadSettings();
    void SaveChanges();
    /// The language, the player's options and the automatic sign-in stay as they are.
    void DefaultSettings();

    void Show(bool wasInStack) override;
    void Hide(bool isInStack) override;

protected:
    void Start() override;

private:
    /// Calls `write` for the changes that the player makes.
    template <class Value, class Write>
    void OnChange(Event<Value>& changed, Write write);
    void OnChange(OptionBox& options, void (*write)(int index));

    void HookSound();
    void HookPlay();
    void HookPicture();

    bool m_IgnoreChanges = false;
};

}  // namespace Thalor::Game
