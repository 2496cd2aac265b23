/*
 * Passes an agent's requests on to its CrowdMember, which keeps the path and the velocity, and
 * registers that member with the shared Crowd while the agent is enabled.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/detail/Crowd.h"
#include "engine/navigation/detail/CrowdMember.h"

namespace Thalor::Engine {

NavMeshAgent::NavMeshAgent() : m_Member(std::make_unique<CrowdMember>(*this)) {}
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vector3 destination)
{
    BakedMesh* mesh = Crowd::Get().Mesh();
    // The tests run in order: a null mesh is never dereferenced, and no path is planned unless
    // Locate succeeds.
    return IsActiveAndEnabled() && mesh && m_Member->Locate(*mesh) && m_Member->PlanPath(*mesh, destination);
}

bool NavMeshAgent::HasPath() const
{
    return m_Member->HasPath();
}

Vector3 NavMeshAgent::Destination() const
{
    return HasPath() ? Crowd::Get().Mesh()->OnGround(m_Member->PathEnd()) : GetTransform().Position();
}

float NavMeshAgent::RemainingDistance() const
{
    // Having a path is taken to mean that a mesh is set.
    if (HasPath())
        m_Member->Locate(*Crowd::Get().Mesh());
    return m_Member->Remaining();
}

Vector3 NavMeshAgent::Velocity() const
{
    // The member moves in the ground plane, so its y is the world's z.
    return {m_Member->Velocity.x, 0, m_Member->Velocity.y};
}

void NavMeshAgent::OnEnable()
{
    Crowd::Get().Add(*m_Member);
}

void NavMeshAgent::OnDisable()
{
    Crowd::Get().Remove(*m_Member);
}

}  // namespace Thalor::Engine
