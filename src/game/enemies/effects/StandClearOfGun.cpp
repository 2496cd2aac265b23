#include "game/enemies/effects/StandClearOfGun.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/battle/player/GunReach.h"
#include "game/core/ActorManager.h"
#include "game/enemies/WalkerEnemyController.h"

namespace Thalor::Game {

using Framework::MathHelper::HorizontalDistance;

void StandClearOfGun::OnCreate()
{
    m_Controller = GetObject().Get<WalkerEnemyController>();
    m_Ragdoller = GetObject().Get<Framework::AnimatorRagdoller>();
    for (SkinnedMeshRenderer* skin : GetObject().GetAllInChildren<SkinnedMeshRenderer>())
        m_Skins.emplace_back(skin);
}

/// Each time it comes out of the pool, as the weapon may have changed since.
void StandClearOfGun::OnEnable()
{
    Measure();
}

void StandClearOfGun::Measure()
{
    m_Reach = GunReach::Radius();
    const float stop = StopDistance();
    if (m_Controller)
        m_Controller->TargetStopDistance = stop;
    if (Blow) {
        Blow->SetShape(BlowRadius, stop + 2 * BlowRadius, Axis::Forward);
        Blow->SetCenter(Axis::Forward * (stop / 2));
    }
}

void StandClearOfGun::LateUpdate()
{
    // Farther out than this, not even a giant's club reaches the weapon.
    constexpr float Farthest = 8;
    const Vector3 post = ActorManager::EnemyTarget();
    if (m_Reach <= 0 || HorizontalDistance(post, GetTransform().Position()) > m_Reach + Farthest)
        return;
    float deepest = 0;
    Vector3 outwards = Framework::MathHelper::HorizontalDirectionNormalized(post, GetTransform().Position());
    for (const Ref<SkinnedMeshRenderer>& skin : m_Skins) {
        if (!skin || !skin->IsEnabled())
            continue;
        skin->GetBoneBoxes(m_Boxes);
        for (const SkinnedMeshRenderer::BoneBox& bone : m_Boxes)
            DeepestCorner(bone, post, deepest, outwards);
    }
    if (deepest > 0)
        Shift(outwards * deepest);
}

void StandClearOfGun::DeepestCorner(const SkinnedMeshRenderer::BoneBox& bone, Vector3 post, float& deepest,
                                    Vector3& outwards) const
{
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 point(bone.ToWorld * Vector4(bone.Box.Center + bone.Box.Extents * sign, 1));
        const float depth = m_Reach - HorizontalDistance(post, point);
        if (depth <= deepest)
            continue;
        deepest = depth;
        if (const Vector3 away = Framework::MathHelper::HorizontalDirectionNormalized(post, point);
            glm::length(away) > 0)
            outwards = away;
    }
}

void StandClearOfGun::Shift(Vector3 offset)
{
    if (!m_Ragdoller || !m_Ragdoller->IsRagdolled()) {
        GetTransform().SetPosition(GetTransform().Position() + offset);
        return;
    }
    std::vector<Vector3> places;
    for (const Ref<Rigidbody>& body : m_Ragdoller->GetRigidbodies())
        places.push_back(body ? body->GetTransform().Position() : Vector3(0));
    for (size_t i = 0; i < places.size(); ++i)
        if (const Ref<Rigidbody>& body = m_Ragdoller->GetRigidbodies()[i])
            body->GetTransform().SetPosition(places[i] + offset);
}

}  // namespace Thalor::Game
