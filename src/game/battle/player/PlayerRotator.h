#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/LerpSmoothing.h"

namespace Thalor::Game {

/// Turns the whole post about the vertical. Angles are degrees clockwise from +z.
class PlayerRotator : public Component {
public:
    Ref<Transform> Pivot;
    float Smoothing = 3;  ///< Share of the remaining turn per second.
    float Speed = 250;    ///< Degrees per second at sensitivity 1, while Direction is not 0.
    int Direction = 0;    ///< -1 keeps turning left, 1 right.

    void Turn(float delta) { m_Angle.Target += delta; }
    void TurnTo(float angle) { m_Angle.Target = angle; }
    void TurnFront() { TurnTo(0); }
    void TurnRight() { TurnTo(90); }
    void TurnBack() { TurnTo(180); }
    void TurnLeft() { TurnTo(270); }

protected:
    void Start() override { m_Angle.Reset(0); }
    void Update() override;

private:
    Framework::LerpSmoothingAngle m_Angle;
};

}  // namespace Thalor::Game
