/*
 * Measures the upright cylinder that the player's weapon takes up. Measure gathers the corners of
 * the meshes below the object and the camera's two places, and Include widens the extent to hold
 * each of them. Of gives other code the main player's result.
 */
#include "game/battle/player/GunReach.h"

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/math/MathHelper.h"
#include "game/battle/player/Player.h"
#include "game/core/ActorManager.h"

#include <array>

namespace Thalor::Game {
namespace {

std::array<Vector3, 8> CornersOf(const Bounds& box)
{
    std::array<Vector3, 8> corners;
    // The three low bits of i choose the signs of x, y and z: 5, binary 101, gives +x, -y, +z.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = box.Center + box.Extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    return corners;
}

/// A skinned mesh (the arms) is measured by its bones where they are; a rigid one by its own box, turned with it.
std::array<Vector3, 8> WorldCornersOf(const MeshRenderer& mesh)
{
    if (dynamic_cast<const SkinnedMeshRenderer*>(&mesh))
        return CornersOf(mesh.WorldBounds());
    std::array<Vector3, 8> corners = CornersOf(mesh.SharedMesh->LocalBounds());
    for (Vector3& corner : corners)
        corner = mesh.GetTransform().TransformPoint(corner);
    return corners;
}

}  // namespace

GunReach::Extent GunReach::Of()
{
    const Ref<Player> player = ActorManager::MainPlayer();
    GunReach* reach = player ? player->GetObject().Get<GunReach>() : nullptr;
    if (!reach)
        return {};
    // A Radius of 0 means not measured yet, so a caller ahead of the first LateUpdate still gets a
    // real extent.
    return reach->m_Extent.Radius > 0 ? reach->m_Extent : reach->Measure();
}

GunReach::Extent GunReach::Measure()
{
    const Vector3 axis = GetTransform().Position();
    m_Meshes.clear();
    GetObject().CollectInChildren(m_Meshes);
    // The check for a mesh matters: WorldCornersOf reads SharedMesh of a rigid renderer.
    for (const MeshRenderer* mesh : m_Meshes)
        if (mesh->IsEnabled() && mesh->SharedMesh)
            for (const Vector3& corner : WorldCornersOf(*mesh))
                Include(axis, corner);
    // The camera sits behind the gun, and nothing may come between the two.
    if (const Ref<Player> player = GetObject().Get<Player>(); player && player->LookHandle)
        for (const Vector3& eye : {player->CameraOffset, player->CameraAimOffset})
            Include(axis, player->LookHandle->TransformPoint(eye));
    return m_Extent;
}

void GunReach::Include(Vector3 axis, Vector3 point)
{
    // Both values only grow, so the cylinder holds every pose seen so far. With a Margin of 0.15,
    // a point 1.2 out from the axis makes the Radius at least 1.35.
    m_Extent.Radius = std::max(m_Extent.Radius, Framework::MathHelper::HorizontalDistance(axis, point) + Margin);
    m_Extent.Top = std::max(m_Extent.Top, point.y + Margin);
}

}  // namespace Thalor::Game
