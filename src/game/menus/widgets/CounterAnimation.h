#pragma once

#include "engine/canvas/UiText.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Counts from one number to another in the text of its object, also while the game is paused.
class CounterAnimation : public Component {
public:
    void Animate(int start, int end, float duration);

protected:
    void OnCreate() override { m_Text = GetObject().Require<UiText>(); }
    void Update() override;

private:
    Ref<UiText> m_Text;
    Framework::TimeWatch m_Lerp;
    int m_Start = 0;
    int m_End = 0;
};

/// Shows its object for as long as both balances take to count up, and a moment more.
class VisualIncrease : public Component {
public:
    float Duration = 1;  ///< Seconds.
    Ref<CounterAnimation> Diamonds;
    Ref<CounterAnimation> Coins;

    void Animate(uint32_t oldDiamonds, uint32_t newDiamonds, uint32_t oldCoins, uint32_t newCoins);

protected:
    void Update() override;

private:
    Framework::TimeWatch m_ActiveTW;
};

}  // namespace Thalor::Game
