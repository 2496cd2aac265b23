#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/LerpSmoothing.h"

namespace Thalor::Game {

/// Flies its object round a closed loop, which it can leave at a chosen point, or straight to one place. It turns
/// smoothly and slows down as it arrives.
class AIFlying : public Component {
public:
    float PointDistance = 20;  ///< Metres from a point of the loop at which it counts as reached.
    float SpeedDistance = 10;  ///< Nearer than this it slows down.
    float AngleDistance = 7;   ///< Nearer than this it no longer turns towards its destination.
    float FlySpeed = 20;       ///< Metres per second.
    float RotationSmoothing = 5;
    float Speed = 0;  ///< Of the last frame.

    /// The loop's x and z are multiplied by `scale`. Clockwise is by rising index.
    void MoveOnPath(std::span<const Vector3> path, int startIndex, float height, float scale, bool clockwise);
    /// Leaves the loop at this point for `nextDestination`, at the loop's height, and there faces `lookAtPosition`.
    void StopPathAt(int stopIndex, Vector3 nextDestination, Vector3 lookAtPosition);
    void MoveTo(Vector3 position);

    float DistanceToDest() const { return m_DistanceToDest; }
    /// The point of the loop that it is heading for; -1 after MoveTo.
    int PathIndex() const { return m_PathIndex; }
    bool IsInDestination() const;

protected:
    void Update() override;

private:
    static constexpr int NoIndex = -1;

    bool IsAtExit() const { return !m_Path.empty() && m_PathIndex == m_PathStopIndex; }
    Vector3 LoopPoint() const;
    void SetDestination(Vector3 destination);
    void FollowLoop();
    void Turn();
    void Advance();

    std::vector<Vector3> m_Path;  ///< Empty while it flies to one place.
    float m_PathScale = 0;
    float m_Height = 0;
    int m_PathIndex = 0;
    int m_PathStopIndex = NoIndex;
    bool m_PathClockwise = false;
    Framework::LerpSmoothingAngle m_Angle;
    Vector3 m_LookAtPosition;
    Vector3 m_Destination;
    Vector3 m_NextDestination;
    float m_DistanceToDest = 0;
};

}  // namespace Thalor::Game
