/*
 * Moves one agent over the navigation mesh, with a Detour path corridor as the record of where it
 * stands and which polygons lead to its goal. For an agent on the mesh, Crowd::Animate calls
 * Locate, ChooseCourse, Stride and Commit in that order, and between them adjusts Wish, State and
 * Position to suit the neighbours. Position is a flat working copy, taken from the corridor by
 * ChooseCourse and brought back to it by Commit. Slide and a successful PlanPath both end in
 * LookAhead, which keeps the remaining distance and the next corners up to date.
 */
#include "engine/navigation/detail/CrowdMember.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace Thalor::Engine {
namespace {

constexpr int MaxPathPolygons = 256;
constexpr int MaxCorners = 16;
constexpr float NearSnapRadius = 2;
constexpr float FarSnapRadius = 30;
/// A longer move from outside is a jump to a new place, not a step along the mesh.
constexpr float LongestOutsideStep = 1;

constexpr float SteeringTime = 0.12f;  ///< Seconds in which it takes up most of a new heading.
constexpr float BrakingTime = 0.25f;   ///< It slows down when the end of the path is this near.
constexpr float ArrivalSpeed = 0.3f;
constexpr float ArrivalDistance = 0.05f;
constexpr float Patience = 0.4f;  ///< Seconds that it goes on waiting once the way is clear.
constexpr float RestSpeed = 0.02f;
constexpr float MinTurningSpeed = 0.05f;
constexpr float StraightenInterval = 0.5f;
constexpr float StraightenRange = 30;

std::optional<MeshPoint> Snap(const BakedMesh& mesh, Vector3 position)
{
    const auto near = mesh.Nearest(position, NearSnapRadius);
    return near ? near : mesh.Nearest(position, FarSnapRadius);
}

}  // namespace

CrowdMember::CrowdMember(NavMeshAgent& agent) : Agent(agent)
{
    if (!m_Corridor.init(MaxPathPolygons))
        throw std::bad_alloc();
}

void CrowdMember::Reset()
{
    // The corridor keeps its old polygons, but with m_IsPlaced false the next Locate snaps the
    // agent to the mesh afresh.
    m_IsPlaced = m_HasPath = false;
    m_Remaining = 0;
    Velocity = {};
    State = Activity::Standing;
}

Vector3 CrowdMember::MeshPosition() const
{
    return glm::make_vec3(m_Corridor.getPos());
}

Vector3 CrowdMember::PathEnd() const
{
    return glm::make_vec3(m_Corridor.getTarget());
}

bool CrowdMember::Locate(BakedMesh& mesh)
{
    const Vector3 position = Agent.GetTransform().Position();
    // Exact equality works because MoveObject stores the position as read back from the transform,
    // so a difference means a move from outside.
    if (m_IsPlaced && position == m_ObjectPosition)
        return true;

    // A push of 0.8 slides along the mesh and keeps the path; a move of 1.5 exceeds the limit of
    // 1, so the agent is snapped to the mesh anew and its path planned again to the destination
    // first asked for.
    if (m_IsPlaced && glm::distance(position, m_ObjectPosition) <= LongestOutsideStep) {
        Slide(mesh, Flat(position));
    } else {
        const auto point = Snap(mesh, position);
        if (!point) {
            Reset();
            return false;
        }
        m_Corridor.reset(point->Polygon, glm::value_ptr(point->Position));
        m_IsPlaced = true;
        if (m_HasPath)
            PlanPath(mesh, m_Destination);
    }
    MoveObject(mesh);
    return true;
}

// Needs a corridor that is already placed, since the search starts from its first polygon. When it
// returns false, an earlier path is left as it was.
bool CrowdMember::PlanPath(BakedMesh& mesh, Vector3 destination)
{
    auto end = Snap(mesh, destination);
    if (!end)
        return false;
    // One polygon fewer than the corridor was set up for, because setCorridor demands a path
    // shorter than its capacity.
    std::array<dtPolyRef, MaxPathPolygons - 1> path;
    int length = 0;
    mesh.Query().findPath(m_Corridor.getFirstPoly(), end->Polygon, m_Corridor.getPos(), glm::value_ptr(end->Position),
                          &mesh.Filter(), path.data(), &length, int(path.size()));
    if (length == 0)
        return false;

    // Where the destination is out of reach, the path ends on the polygon nearest to it.
    Vector3 target = end->Position;
    mesh.Query().closestPointOnPoly(path[size_t(length - 1)], glm::value_ptr(end->Position), glm::value_ptr(target),
                                    nullptr);
    m_Corridor.setCorridor(glm::value_ptr(target), path.data(), length);
    m_Corridor.optimizePathVisibility(glm::value_ptr(target), StraightenRange, &mesh.Query(), &mesh.Filter());
    m_Destination = destination;
    m_HasPath = true;
    m_TimeToStraighten = m_TimeToWait = 0;
    LookAhead(mesh);
    return true;
}

void CrowdMember::LookAhead(BakedMesh& mesh)
{
    m_Remaining = 0;
    if (!m_HasPath)
        return;
    std::array<Vector3, MaxCorners> corners;
    std::array<unsigned char, MaxCorners> flags;
    std::array<dtPolyRef, MaxCorners> polygons;
    const auto count = size_t(m_Corridor.findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(),
                                                     MaxCorners, &mesh.Query(), &mesh.Filter()));
    if (count == 0)
        return;
    m_NextCorner = Flat(corners[0]);
    // With a single corner left, that corner serves for both.
    m_CornerAfterNext = corners[std::min<size_t>(1, count - 1)];
    Vector2 from = Flat(MeshPosition());
    // Adds up the legs on the flat: from (0, 0) by way of (3, 0) to (3, 4) makes 3 + 4 = 7.
    for (size_t i = 0; i < count; ++i)
        m_Remaining += glm::distance(std::exchange(from, Flat(corners[i])), Flat(corners[i]));
    // Adds nothing when the last corner is the end of the path. With more than MaxCorners ahead,
    // the rest counts as one straight line, so the sum may fall short of the true way.
    m_Remaining += glm::distance(from, Flat(PathEnd()));
}

void CrowdMember::ChooseCourse(float deltaTime)
{
    Position = Flat(MeshPosition());
    m_TimeToWait -= deltaTime;
    Wish = {};
    const float toGo = m_Remaining - std::max(Agent.StoppingDistance, 0.0f);
    if (!m_HasPath || Agent.IsStopped) {
        State = Activity::Standing;
    } else if (toGo <= 0) {
        State = Activity::Arrived;
    } else if (m_TimeToWait > 0) {
        State = Activity::Queueing;
    } else {
        State = Activity::Walking;
        // Slows down in proportion to the distance left: 1 to go allows 1 / 0.25 + 0.3 = 4.3, and
        // 0.1 allows 0.7. ArrivalSpeed keeps the last stretch from taking forever.
        const float speed = std::min(Agent.Speed, toGo / BrakingTime + ArrivalSpeed);
        Wish = Math::Normalized(m_NextCorner - Position) * speed;
    }
}

void CrowdMember::Wait()
{
    if (State != Activity::Walking && State != Activity::Queueing)
        return;
    State = Activity::Queueing;
    Wish = {};
    // The crowd calls this again in each frame in which the way is still blocked, so the time runs
    // out only after it has cleared.
    m_TimeToWait = Patience;
}

void CrowdMember::Stride(float deltaTime)
{
    const float speed = glm::length(Velocity);
    const float gain = Agent.Acceleration * deltaTime;
    if (State == Activity::Standing) {
        // Brakes in a straight line, by no more than the acceleration allows, and stops at zero
        // instead of reversing.
        Velocity = Math::ClampLength(Velocity, std::max(speed - gain, 0.0f));
    } else {
        // Acceleration limits how fast it gains speed but not how fast it turns, or a slow starter would circle its
        // goal.
        const float top = std::max(m_Remaining / BrakingTime + ArrivalSpeed, 0.0f);
        // The exponential makes the turn independent of the frame rate: after 0.12 seconds about
        // 37% of the old velocity is left, however many frames that took.
        Velocity = glm::mix(Wish, Velocity, std::exp(-deltaTime / SteeringTime));
        Velocity = Math::ClampLength(Velocity, std::min(speed + gain, top));
        // Blending toward a zero Wish only ever approaches rest, so a slow member is stopped
        // outright.
        if (State != Activity::Walking && (speed < RestSpeed || m_Remaining == 0))
            Velocity = {};
    }

    // Lands exactly on the end when this step could reach it, since a full step might overshoot
    // and make it turn back.
    const bool arrives = State == Activity::Walking && m_Remaining <= std::max(ArrivalDistance, speed * deltaTime);
    Position = arrives ? Flat(PathEnd()) : Position + Velocity * deltaTime;
}

void CrowdMember::Commit(BakedMesh& mesh, float deltaTime)
{
    if (State == Activity::Walking)
        StraightenPath(mesh, deltaTime);
    // Also true of members that do not walk, when the crowd has pushed them out of an overlap.
    if (Position != Flat(MeshPosition())) {
        Slide(mesh, Position);
        MoveObject(mesh);
    }
    if (Agent.UpdateRotation && State == Activity::Walking)
        TurnObject(deltaTime);
}

void CrowdMember::Slide(BakedMesh& mesh, Vector2 to)
{
    // The corridor decides how far the move gets: it follows the surface and stops at the edge of
    // the mesh.
    const Vector3 target(to.x, MeshPosition().y, to.y);
    m_Corridor.movePosition(glm::value_ptr(target), &mesh.Query(), &mesh.Filter());
    LookAhead(mesh);
}

/// A path found over large polygons, or one it has been pushed off, has needless corners.
void CrowdMember::StraightenPath(BakedMesh& mesh, float deltaTime)
{
    m_TimeToStraighten -= deltaTime;
    if (m_TimeToStraighten > 0)
        return;
    // PlanPath sets the timer to zero, so a new path is straightened in its first walking frame
    // and then about twice a second.
    m_TimeToStraighten = StraightenInterval;
    m_Corridor.optimizePathVisibility(glm::value_ptr(m_CornerAfterNext), StraightenRange, &mesh.Query(),
                                      &mesh.Filter());
}

void CrowdMember::MoveObject(const BakedMesh& mesh)
{
    Transform& transform = Agent.GetTransform();
    if (Agent.UpdatePosition)
        transform.SetPosition(mesh.OnGround(MeshPosition()));
    // Recorded even when the agent does not write its position, or Locate would take the same
    // outside move for a new one in every frame.
    m_ObjectPosition = transform.Position();
}

void CrowdMember::TurnObject(float deltaTime)
{
    // The direction of a velocity near zero means little, and would make the object twitch.
    if (glm::length(Velocity) < MinTurningSpeed)
        return;
    Transform& transform = Agent.GetTransform();
    const Quaternion heading = Math::LookRotation({Velocity.x, 0, Velocity.y});
    transform.SetRotation(Math::RotateTowards(transform.Rotation(), heading, Agent.AngularSpeed * deltaTime));
}

}  // namespace Thalor::Engine
