#pragma once

#include "framework/cameras/TPSCamera.h"
#include "framework/input/DragGestureDetector.h"

namespace Thalor::Game {

/// A third-person camera that is steered by dragging, and pitches its target along with it.
class FPSCamera : public Framework::TPSCamera {
protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float GetDeltaX() override { return std::exchange(m_DeltaDrag.x, 0); }
    float GetDeltaY() override { return std::exchange(m_DeltaDrag.y, 0); }

private:
    Framework::TouchInput::DragGestureDetector m_Drag;
    Vector2 m_DeltaDrag;  ///< Of the latest drag, in pixels.
};

}  // namespace Thalor::Game
