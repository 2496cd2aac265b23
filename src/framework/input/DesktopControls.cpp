/*
 * Lets keys work on-screen buttons by giving TouchBridge, for each key, a position on its button.
 * Binding fills two parallel lists; LateUpdate then works out which entries have a position just
 * now and hands the whole list over. While the game is paused, and on disabling, the bridge is
 * disengaged instead.
 */
#include "framework/input/DesktopControls.h"

#include "engine/platform/Screen.h"
#include "framework/core/Global.h"
#include "framework/ui/Tutorial.h"

namespace Thalor::Framework::TouchInput {

void DesktopControls::Bind(Key key, JoyButton& button)
{
    // The same index must mean the same binding in both lists, so a push to one needs its partner.
    m_Bindings.push_back({key, std::nullopt});
    m_Pressed.push_back({.Button = button});
}

void DesktopControls::BindForLessons(Key key, JoyButton& button, Vector2 spot)
{
    m_Bindings.push_back({key, std::nullopt});
    m_Pressed.push_back({.Button = button, .Spot = spot, .IsForLessons = true});
}

void DesktopControls::LateUpdate()
{
    if (Global::IsGamePaused)
        return TouchBridge::Get().Disengage();

    const bool isLesson = UI::Tutorial::IsShowing();
    const Ref<UI::TutorialPage> page = UI::Tutorial::ShowingPage();
    const std::span<const Key> named = page ? std::span<const Key>(page->Keys) : std::span<const Key>();
    const auto isNamed = [&](Key key) { return std::ranges::find(named, key) != named.end(); };
    const auto isUsable = [&](size_t i) {
        const Pressed& pressed = m_Pressed[i];
        const JoyButton* button = pressed.Button.Get();
        // During a lesson only the keys that its page names count; without a page, none do.
        if (!button || !button->IsActiveAndEnabled() || (isLesson && !isNamed(m_Bindings[i].Code)))
            return false;
        return !pressed.IsForLessons || (page && page->TargetMask && page->TargetMask == button->Transform);
    };
    // A key that presses the highlighted control leaves its own button alone meanwhile.
    std::vector<Key> onTaughtControl;
    // This needs a pass of its own, since a lesson binding may stand later in the list than the
    // key's ordinary one.
    for (size_t i = 0; i < m_Bindings.size(); ++i)
        if (m_Pressed[i].IsForLessons && isUsable(i))
            onTaughtControl.push_back(m_Bindings[i].Code);
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        const Pressed& pressed = m_Pressed[i];
        const bool isPressed =
            isUsable(i) &&
            (pressed.IsForLessons || std::ranges::find(onTaughtControl, m_Bindings[i].Code) == onTaughtControl.end());
        const Rect area = pressed.Button ? pressed.Button->Position : Rect{};
        // Spot is a fraction of the button: (0.5, 0.5) on an 80x40 area at (100, 200) gives (140,
        // 220).
        m_Bindings[i].Position = isPressed ? std::optional(area.Min() + pressed.Spot * area.Size()) : std::nullopt;
    }
    // A lesson that names no mouse button gets the keys alone, without the aim.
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
