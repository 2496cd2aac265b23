/*
 * Enables the JoyButton and the first picture found from its object down when the DynamicCamera
 * setting is off, and disables both when it is on. It does so on creation and at each call of
 * Apply.
 */
#include "game/battle/scenery/StaticCameraJoyButton.h"

#include "engine/canvas/UiImage.h"
#include "framework/input/JoyButton.h"
#include "game/core/GlobalSettings.h"

namespace Thalor::Game {

void StaticCameraJoyButton::Apply()
{
    const Ref<GlobalSettings> settings = GlobalSettings::MyInstance();
    // Without settings, both keep the state they have.
    if (!settings)
        return;
    const bool isCameraStatic = !settings->DynamicCamera();
    GetObject().Require<Framework::TouchInput::JoyButton>().SetEnabled(isCameraStatic);
    if (auto* picture = GetObject().GetInChildren<UiImage>())
        picture->SetEnabled(isCameraStatic);
}

}  // namespace Thalor::Game
