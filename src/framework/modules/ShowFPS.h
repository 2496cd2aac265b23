#pragma once

#include "framework/core/DynamicBehaviour.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Engine {
class UiText;
}

namespace Thalor::Framework::Modules {

/// Measures the frame rate, and shows it in the text of its object if there is one.
class ShowFPS : public DynamicBehaviour {
public:
    float Frequency = 0.5f;  ///< Seconds of game time for one measurement.
    std::string Format = "FPS {0:F2}";
    bool MaterialColor = true;  ///< Colours the text red, yellow or green by the rate.
    bool UseTask = true;        ///< Waits in a task instead of polling a timer.

    int FPS() const { return m_FPS; }

protected:
    void GetReferences() override;
    void Start() override;
    void Update() override;

private:
    Coroutine MeasureForEver();
    void BeginPeriod();
    void EndPeriod();

    Ref<UiText> m_UIText;
    TimeWatch m_UpdateTW;
    int64_t m_LastFrameCount = 0;
    double m_LastTime = 0;
    int m_FPS = 0;
};

}  // namespace Thalor::Framework::Modules
