/*
 * Bakes an object's colliders once, on creation, and lends the result to the shared Crowd while
 * the component is enabled. Later changes to Settings or Layers do not touch a mesh already baked.
 * Position queries go to whichever mesh the Crowd holds and find nothing when it holds none.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/detail/BakedMesh.h"
#include "engine/navigation/detail/Crowd.h"
#include "engine/physics/Collider.h"

namespace Thalor::Engine {

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance)
{
    const BakedMesh* mesh = Crowd::Get().Mesh();
    const auto point = mesh ? mesh->Nearest(position, maxDistance) : std::nullopt;
    return point ? std::optional(mesh->OnGround(point->Position)) : std::nullopt;
}

void NavMesh::OnCreate()
{
    std::vector<Solid> solids;
    for (const Collider* collider : GetObject().GetAllInChildren<Collider>())
        if (collider->IsEnabled() && !collider->IsTrigger() && (Layers & MaskOf(collider->GetObject().Layer())))
            solids.push_back(collider->GetSolid());
    m_Baked = std::make_unique<BakedMesh>(solids, Settings);
}

void NavMesh::OnEnable()
{
    Crowd::Get().SetMesh(m_Baked.get());
}

void NavMesh::OnDisable()
{
    // Another NavMesh may have been enabled since, and its mesh must stay in use.
    if (Crowd::Get().Mesh() == m_Baked.get())
        Crowd::Get().SetMesh(nullptr);
}

}  // namespace Thalor::Engine
