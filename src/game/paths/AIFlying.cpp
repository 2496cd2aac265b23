/*
 * Moves an object through the air by steering its own transform each frame. MoveOnPath or MoveTo
 * sets the destination; Update then measures the distance to it, picks the next loop point if the
 * current one is near, turns, and derives the speed before stepping. The later steps all read the
 * distance measured first, so their order matters.
 */
#include "game/paths/AIFlying.h"

#include "framework/core/math/MathHelper.h"

namespace Thalor::Game {

using namespace Framework;

namespace {

constexpr float ArrivalDistance = 2;
constexpr float ArrivalAngle = 1;
/// Metres a frame. The speed eases down to nothing, and without this it would never arrive.
constexpr float LeastFinalStep = 0.2f;

}  // namespace

void AIFlying::MoveOnPath(std::span<const Vector3> path, int startIndex, float height, float scale, bool clockwise)
{
    SetEnabled(true);
    m_Path.assign(path.begin(), path.end());
    m_Height = height;
    m_PathScale = scale;
    m_PathIndex = startIndex;
    m_PathClockwise = clockwise;
    // A new loop forgets an earlier exit, so StopPathAt has to be called after MoveOnPath.
    m_PathStopIndex = NoIndex;
    m_Destination = LoopPoint();
}

void AIFlying::StopPathAt(int stopIndex, Vector3 nextDestination, Vector3 lookAtPosition)
{
    m_PathStopIndex = stopIndex;
    m_NextDestination = nextDestination;
    m_LookAtPosition = lookAtPosition;
}

void AIFlying::MoveTo(Vector3 position)
{
    SetEnabled(true);
    m_Path.clear();
    m_PathIndex = NoIndex;
    m_PathStopIndex = NoIndex;
    m_LookAtPosition = position;
    SetDestination(position);
}

bool AIFlying::IsInDestination() const
{
    // Being close is not enough: the turn has to have settled as well.
    return m_DistanceToDest < ArrivalDistance && m_Angle.DeltaAngle() < ArrivalAngle;
}

void AIFlying::Update()
{
    SetDestination(m_Destination);
    if (!m_Path.empty() && m_DistanceToDest < PointDistance)
        FollowLoop();
    Turn();
    // With the default values, 5 m to go gives a ratio of 0.5 and so 10 of the 20 metres per
    // second.
    Speed = Math::SmoothStep(0, FlySpeed, m_DistanceToDest / SpeedDistance);
    // A paused game stands still, the final approach's least step included.
    if (Time::Delta() > 0)
        Advance();
}

Vector3 AIFlying::LoopPoint() const
{
    const Vector3 point = m_Path.at(size_t(m_PathIndex));
    return {point.x * m_PathScale, m_Height, point.z * m_PathScale};
}

void AIFlying::SetDestination(Vector3 destination)
{
    m_Destination = destination;
    m_DistanceToDest = glm::distance(GetTransform().Position(), destination);
}

void AIFlying::FollowLoop()
{
    // At the exit the index stays put, so repeated calls keep the exit as the destination.
    if (!IsAtExit()) {
        const int count = int(m_Path.size());
        // Adding count - 1 steps back without a negative remainder: with 5 points, index 0 becomes
        // (0 + 4) % 5 = 4.
        m_PathIndex = (m_PathIndex + (m_PathClockwise ? 1 : count - 1)) % count;
    }
    SetDestination(IsAtExit() ? Vector3(m_NextDestination.x, m_Height, m_NextDestination.z) : LoopPoint());
}

void AIFlying::Turn()
{
    const Vector3 position = GetTransform().Position();
    // Very near its destination the direction to it can swing round within a step, so the last
    // target angle is kept there unless the exit gives something to face.
    if (m_DistanceToDest > AngleDistance)
        m_Angle.Target = MathHelper::HorizontalAngle(m_Destination - position);
    else if (IsAtExit())
        m_Angle.Target = MathHelper::HorizontalAngle(m_LookAtPosition - position);
    GetTransform().SetRotation(Math::Euler(0, m_Angle.Update(RotationSmoothing), 0));
}

void AIFlying::Advance()
{
    const float step = Time::Delta() * Speed;
    const bool isNear = m_DistanceToDest <= SpeedDistance;
    GetTransform().SetPosition(
        Math::MoveTowards(GetTransform().Position(), m_Destination, isNear ? std::max(step, LeastFinalStep) : step));
}

}  // namespace Thalor::Game
