#pragma once

#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/Slider.h"
#include "framework/gui/controls/TextInput.h"
#include "game/devtools/DeveloperScreen.h"

namespace Thalor::Game {

/// Chooses the attack that the battle being loaded starts with, by number or by slider, and shows its wave and its
/// place in the wave. The number is not saved: the battle saves it when it has a reason to.
class LoadingTestUI : public DeveloperScreen {
public:
    Framework::GUI::TextField& InputWaveNumber;
    Framework::GUI::Slider& SliWaveNumber;
    Framework::GUI::Label& WaveInfo;

    LoadingTestUI();

    /// WaveInfo shows "wave_attack" for the profile's attack number.
    void UpdateWaveInfo();
    /// Puts the chooser away; its "Continue" button calls it.
    void ContinueLoad();

protected:
    void Start() override;

private:
    void OnInputChanged();
    void OnSliderChanged();
    void SetAttackNumber(int number);

    bool m_IgnoreChanges = false;
};

}  // namespace Thalor::Game
