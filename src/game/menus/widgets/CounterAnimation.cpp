/*
 * Runs a counting text and the panel that shows two of them. In both, Animate starts a TimeWatch
 * and Update follows it until it is over, then ends it so that the closing step runs once.
 */
#include "game/menus/widgets/CounterAnimation.h"

#include "framework/core/Global.h"
#include "game/core/Format.h"

namespace Thalor::Game {

using Framework::Global;

void CounterAnimation::Animate(int start, int end, float duration)
{
    // The clock is chosen once, by whether the game is paused at this moment.
    m_Lerp.Begin(duration, Global::IsGamePaused);
    m_Start = start;
    m_End = end;
    m_Text->Text = Format::ConvertPrice(start);
}

void CounterAnimation::Update()
{
    if (!m_Lerp.IsEnabled())
        return;
    if (m_Lerp.IsOver()) {
        m_Lerp.End();
        m_Text->Text = Format::ConvertPrice(m_End);
    } else {
        // From 100 to 200, a share of 0.25 gives 125. Subtracting as double keeps two far-apart
        // ints from overflowing.
        m_Text->Text = Format::ConvertPrice(Math::FloorToInt((double(m_End) - m_Start) * m_Lerp.Percent() + m_Start));
    }
}

void VisualIncrease::Animate(uint32_t oldDiamonds, uint32_t newDiamonds, uint32_t oldCoins, uint32_t newCoins)
{
    constexpr float Linger = 0.4f;
    // With a Duration of 1 the panel stays for 1.4 seconds, which leaves the final numbers 0.4
    // seconds to be read.
    m_ActiveTW.Begin(Duration + Linger, Global::IsGamePaused);
    GetObject().SetActive(true);
    Diamonds->Animate(Math::TruncateToInt(oldDiamonds), Math::TruncateToInt(newDiamonds), Duration);
    Coins->Animate(Math::TruncateToInt(oldCoins), Math::TruncateToInt(newCoins), Duration);
}

void VisualIncrease::Update()
{
    if (!m_ActiveTW.IsEnabledAndOver())
        return;
    m_ActiveTW.End();
    GetObject().SetActive(false);
}

}  // namespace Thalor::Game
