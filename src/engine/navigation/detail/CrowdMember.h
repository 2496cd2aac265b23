#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/detail/BakedMesh.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace Thalor::Engine {

/// One agent's place on the mesh and its way across it. Vectors of two components are x and z.
class CrowdMember {
public:
    enum class Activity : uint8_t {
        Standing,  ///< Stopped, or with nowhere to go.
        Walking,
        Arrived,
        Queueing,  ///< Behind others that have taken the place it is heading for.
    };

    explicit CrowdMember(NavMeshAgent& agent);

    /// Forgets its place, its path and its speed.
    void Reset();
    /// Catches up with a move made from outside. False when the object is nowhere near the mesh.
    bool Locate(BakedMesh& mesh);
    bool PlanPath(BakedMesh& mesh, Vector3 destination);

    bool HasPath() const { return m_HasPath; }
    Vector3 PathEnd() const;
    float Remaining() const { return m_Remaining; }
    float Height() const { return m_Corridor.getPos()[1]; }

    // The stages of a frame, between which the crowd settles matters among its members.

    /// Fills in Position, State and Wish as if it were alone.
    void ChooseCourse(float deltaTime);
    /// Makes one that walks or queues stay where it is for a moment.
    void Wait();
    /// Bends Velocity toward Wish, and moves Position by it.
    void Stride(float deltaTime);
    /// Takes Position onto the mesh, and the object with it.
    void Commit(BakedMesh& mesh, float deltaTime);

    NavMeshAgent& Agent;
    Activity State = Activity::Standing;
    Vector2 Position{};
    Vector2 Velocity{};
    Vector2 Wish{};  ///< The velocity it would like to have.

private:
    Vector3 MeshPosition() const;
    void Slide(BakedMesh& mesh, Vector2 to);
    void LookAhead(BakedMesh& mesh);
    void StraightenPath(BakedMesh& mesh, float deltaTime);
    void MoveObject(const BakedMesh& mesh);
    void TurnObject(float deltaTime);

    dtPathCorridor m_Corridor;
    bool m_IsPlaced = false;
    bool m_HasPath = false;
    Vector3 m_Destination{};
    Vector3 m_ObjectPosition{};  ///< As last seen or written.
    Vector2 m_NextCorner{};
    Vector3 m_CornerAfterNext{};
    float m_Remaining = 0;
    float m_TimeToWait = 0;
    float m_TimeToStraighten = 0;
};

inline Vector2 Flat(Vector3 v)
{
    return {v.x, v.z};
}

}  // namespace Thalor::Engine
