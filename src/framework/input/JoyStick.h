#pragma once

#include "framework/input/JoyElement.h"

namespace Thalor::Framework::TouchInput {

/// A stick that turns a finger's offset into two axes. Its range is a square.
class JoyStick : public JoyElement {
public:
    bool Free = false;          ///< It centres where the finger comes down, not on the middle of the control.
    float RadiusFactor = 0.2f;  ///< A share of a fifth of the screen's width plus its height.
    float HorizontalRoundThreshold = 0.2f;
    float VerticalRoundThreshold = 0.5f;

    bool IsDetecting() const { return bool(m_Touch); }
    Vector2 StartPosition() const { return m_StartPosition; }
    /// The offset in pixels.
    Vector2 Delta() const { return m_Delta; }
    /// -1..1.
    float HorizontalAxis() const { return m_Axes.x; }
    float VerticalAxis() const { return m_Axes.y; }
    /// -1, 0 or 1.
    float RoundedHorizontalAxis() const { return Round(m_Axes.x, HorizontalRoundThreshold); }
    float RoundedVerticalAxis() const { return Round(m_Axes.y, VerticalRoundThreshold); }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    static float Round(float axis, float threshold);

    void TakeTouch();
    void FollowTouch();
    void Center();

    Vector2 m_StartPosition;
    Vector2 m_Delta;
    Vector2 m_Axes;
};

}  // namespace Thalor::Framework::TouchInput
