#include "framework/input/DesktopControls.h"

#include "engine/platform/Screen.h"
#include "framework/core/Global.h"
#include "framework/ui/Tutorial.h"

namespace Thalor::Framework::TouchInput {

void DesktopControls::Bind(Key key, JoyButton& button)
{
    m_Bindings.push_back({key, std::nullopt});
    m_Buttons.push_back(button);
}

void DesktopControls::LateUpdate()
{
    if (Global::IsGamePaused)
        return TouchBridge::Get().Disengage();

    const bool isLesson = UI::Tutorial::IsShowing();
    const Ref<UI::TutorialPage> page = UI::Tutorial::ShowingPage();
    const std::span<const Key> named = page ? std::span<const Key>(page->Keys) : std::span<const Key>();
    const auto isNamed = [&](Key key) { return std::ranges::find(named, key) != named.end(); };
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        const JoyButton* button = m_Buttons[i].Get();
        const bool isUsable = button && button->IsActiveAndEnabled() && (!isLesson || isNamed(m_Bindings[i].Code));
        m_Bindings[i].Position = isUsable ? std::optional(button->Position.Center()) : std::nullopt;
    }
    if (!isLesson || std::ranges::any_of(named, IsMouseButton))
        TouchBridge::Get().Engage(AimStart * Screen::Size(), m_Bindings);
    else
        TouchBridge::Get().EngageKeys(m_Bindings);
}

void DesktopControls::OnDisable()
{
    TouchBridge::Get().Disengage();
}

}  // namespace Thalor::Framework::TouchInput
