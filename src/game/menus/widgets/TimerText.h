#pragma once

#include "engine/canvas/UiText.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Game {

/// Counts down in the text of its object. It ticks on the whole seconds of game time, so that timers tick together.
class TimerText : public Component {
public:
    Event<> Finish;

    /// Seconds.
    void Set(double duration);

protected:
    void Update() override;

    virtual void OnFinish() { Finish.Raise(); }

private:
    void ShowTime();

    Framework::TimeWatch m_TW;
    double m_Duration = 0;
};

}  // namespace Thalor::Game
