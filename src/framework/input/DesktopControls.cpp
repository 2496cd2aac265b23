#include "framework/input/DesktopControls.h"

#include "engine/platform/Screen.h"
#include "framework/core/Global.h"
#include "framework/ui/Tutorial.h"

namespace Thalor::Framework::IO {

void DesktopControls::Bind(Key key, JoyButton& button)
{
    m_Bindings.push_back({key, std::nullopt});
    m_Buttons.push_back(button);
}

void DesktopControls::LateUpdate()
{
    if (Global::IsGamePaused || UI::Tutorial::IsShowing())
        return TouchBridge::Get().Disengage();

    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        const JoyButton* button = m_Buttons[i].Get();
        const bool isUsable = button && button->IsActiveAndEnabled();
        m_Bindings[i].Position = isUsable ? std::optional(button->Position.Center()) : std::nullopt;
    }
    TouchBridge::Get().Engage(AimStart * Screen::Size(), m_Bindings);
}

void DesktopControls::OnDisable()
{
    TouchBridge::Get().Disengage();
}

}  // namespace Thalor::Framework::IO
