#include "game/menus/widgets/TimerText.h"

#include "game/core/Format.h"

namespace Thalor::Game {

void TimerText::Set(double duration)
{
    m_Duration = std::max(duration, 0.0);
    SetEnabled(true);
    ShowTime();
    m_TW.Begin(float(std::floor(Time::Now()) + 1 - Time::Now()));
}

void TimerText::Update()
{
    constexpr double Negligible = 0.001;
    if (!m_TW.IsEnabled())
        return SetEnabled(false);
    if (!m_TW.IsOver())
        return;

    // The time that really passed, which is longer than a tick after a slow frame or a spell out of sight.
    m_Duration -= m_TW.ElapsedTime();
    Set(m_Duration);
    if (m_Duration > Negligible)
        return;
    // Before the event, whose handler may set it again.
    SetEnabled(false);
    OnFinish();
}

void TimerText::ShowTime()
{
    GetObject().Require<UiText>().Text = Format::Time(m_Duration);
}

}  // namespace Thalor::Game
