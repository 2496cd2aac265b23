#pragma once

#include "framework/core/DynamicBehaviour.h"

namespace Thalor::Framework::Dynamics {

/// Keeps its object on a horizontal circle, and carries it round while it is moving.
class MoveAround : public DynamicBehaviour {
public:
    int Resolution = 16;  ///< Corners of the circle; at least 3.
    float Period = 5;     ///< Seconds a lap. With 0 or less it stays on the first corner.
    float Radius = 1;
    float StartTime = 0;  ///< The time into the lap that ResetTime goes back to.
    Vector3 Center{};  ///< Local. OnCreate sets it to the parent's origin, or without a parent to where the object is.

    bool IsMoving() const { return m_IsMoving; }
    void Move() { m_IsMoving = true; }
    void Stop() { m_IsMoving = false; }
    void ResetTime() { m_Timer = StartTime; }

protected:
    void OnCreate() override;
    void Update() override;
    void Expose(Exposed& members) override;

private:
    std::vector<Vector3> m_Points;
    Vector3 m_CirclePos{};  ///< On the unit circle.
    float m_Timer = 0;
    bool m_IsMoving = false;
};

}  // namespace Thalor::Framework::Dynamics
