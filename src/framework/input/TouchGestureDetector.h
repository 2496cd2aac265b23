#pragma once

#include "framework/input/DragGestureDetector.h"

namespace Thalor::Framework::TouchInput {

/// Reports the whole life of a touch: its start, every movement and its end. It never marks its fingers used.
class TouchGestureDetector : public TranslationGestureDetector {
public:
    GestureEvent<> TouchStart;
    GestureEvent<> TouchEnd;

    const std::vector<Vector2>& TouchStartPoints() const { return m_TouchStartPoints; }
    double TouchStartTime() const { return m_TouchStartTime; }
    double TouchEndTime() const { return m_TouchEndTime; }

protected:
    GestureDetectionResult Detection() override;
    virtual void OnTouchStart();
    virtual void OnTouchEnd();

private:
    std::vector<Vector2> m_TouchStartPoints;
    double m_TouchStartTime = 0;
    double m_TouchEndTime = 0;
};

}  // namespace Thalor::Framework::TouchInput
