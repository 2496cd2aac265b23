/*
 * Keeps an enemy's body outside a circle round the post whose radius is the reach of the held gun.
 * Measure and Update set how far off the controller ends its walk. LateUpdate then corrects the
 * pose actually reached: it searches the bone boxes of each enabled skin for the one that lies
 * deepest in the circle, seen from above, and shifts the body once by that depth. DeepestCorner
 * carries one running result through all the bones, so deepest and outwards have to be passed on
 * from bone to bone.
 */
#include "game/enemies/effects/StandClearOfGun.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/health/Health.h"
#include "framework/core/math/MathHelper.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/battle/player/GunReach.h"
#include "game/core/ActorManager.h"
#include "game/enemies/WalkerEnemyController.h"
#include "game/paths/AIWalker.h"
#include "game/paths/PlayerAttackPoints.h"

namespace Thalor::Game {

using Framework::MathHelper::HorizontalDistance;

namespace {

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// The point of the outline round these points (a box seen from above) that lies nearest to the origin; none when
/// the origin lies inside it.
std::optional<Vector2> NearestOfOutline(std::array<Vector2, 8> points)
{
    // Both passes need this order: the first walks it forwards for the lower side of the hull, the
    // second backwards for the upper.
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<Vector2, 17> hull;
    size_t count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = count;
        for (size_t n = 0; n < points.size(); ++n) {
            const Vector2 point = points[pass == 0 ? n : points.size() - 1 - n];
            // Drops earlier points that would not leave a left turn, those in a straight line too;
            // start keeps the second pass from eating into the first.
            while (count >= start + 2 && Cross(hull[count - 1] - hull[count - 2], point - hull[count - 2]) <= 0)
                --count;
            hull[count++] = point;
        }
        --count;
    }
    bool isInside = count >= 3;
    std::optional<Vector2> nearest;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 a = hull[i];
        const Vector2 edge = hull[(i + 1) % count] - a;
        // The hull runs counter-clockwise, so the origin is inside only if it lies to the left of
        // every edge.
        isInside = isInside && Cross(edge, -a) > 0;
        // How far along the edge the nearest point lies: for a = (-1, 2) and edge = (2, 0) it is 2
        // / 4 = 0.5, which gives (0, 2). An edge of no length would divide by zero.
        const float along =
            glm::dot(edge, edge) > 0 ? glm::clamp(glm::dot(-a, edge) / glm::dot(edge, edge), 0.0f, 1.0f) : 0;
        const Vector2 point = a + edge * along;
        if (!nearest || glm::length(point) < glm::length(*nearest))
            nearest = point;
    }
    return isInside ? std::nullopt : nearest;
}

}  // namespace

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
    m_Gun = GunReach::Of();
    const Ref<PlayerAttackPoints> ring = PlayerAttackPoints::Instance();
    m_Ring = ring ? ring->Radius : 0;
    // With a reach of 3, a Gap of 1 and a ring of 4 this is the larger of 4 and 4.5.
    const float stop = StopDistance();
    if (m_Controller)
        m_Controller->TargetStopDistance = stop;
    if (Blow) {
        Blow->SetShape(BlowRadius, stop + 2 * BlowRadius, Axis::Forward);
        Blow->SetCenter(Axis::Forward * (stop / 2));
    }
}

/// A walk ends where the walker begins to brake: so it begins that much sooner, as it goes faster.
void StandClearOfGun::Update()
{
    if (!m_Controller || !m_Controller->Walker || !m_Controller->Walker->IsMoving || m_Gun.Radius <= 0)
        return;
    const AIWalker& walker = *m_Controller->Walker;
    const float speed = glm::length(walker.Velocity());
    // The way it takes to stop, speed squared over twice the braking: at speed 4 with a braking of
    // 8, 16 / 16 = 1 metre.
    const float braking = walker.StopAcceleration > 0 ? speed * speed / (2 * walker.StopAcceleration) : 0;
    m_Controller->TargetStopDistance = StopDistance() + braking + speed * Time::Delta();
}

void StandClearOfGun::LateUpdate()
{
    // Farther out than this, not even a giant's club reaches the weapon.
    constexpr float Farthest = 12;
    m_Gun = GunReach::Of();
    const Vector3 post = ActorManager::EnemyTarget();
    if (m_Gun.Radius <= 0 || HorizontalDistance(post, GetTransform().Position()) > m_Gun.Radius + Farthest)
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
    // A ball round the box that comes no deeper spares the work below, for nearly every bone of every walker.
    const Vector3 centre(bone.ToWorld * Vector4(bone.Box.Center, 1));
    const Vector3 scale(glm::length(Vector3(bone.ToWorld[0])), glm::length(Vector3(bone.ToWorld[1])),
                        glm::length(Vector3(bone.ToWorld[2])));
    if (HorizontalDistance(post, centre) - glm::length(bone.Box.Extents * scale) >= m_Gun.Radius - deepest)
        return;

    std::array<Vector2, 8> corners;
    float bottom = Math::Infinity;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Vector3 point(bone.ToWorld * Vector4(bone.Box.Center + bone.Box.Extents * sign, 1));
        corners[i] = {point.x - post.x, point.z - post.z};
        bottom = std::min(bottom, point.y);
    }
    // A box wholly above the weapon passes over it and needs no room.
    if (bottom > m_Gun.Top)
        return;
    const std::optional<Vector2> nearest = NearestOfOutline(corners);
    // With no nearest point the post lies inside the box, and the depth is the whole radius.
    const float depth = m_Gun.Radius - (nearest ? glm::length(*nearest) : 0);
    if (depth <= deepest)
        return;
    deepest = depth;
    const Vector2 away =
        nearest && glm::length(*nearest) > 0 ? *nearest : Vector2(centre.x - post.x, centre.z - post.z);
    // With no direction to be had, outwards keeps the one it came with.
    if (glm::length(away) > 0)
        outwards = Vector3(away.x, 0, away.y) / glm::length(away);
}

void StandClearOfGun::Shift(Vector3 offset)
{
    if (!m_Ragdoller || !m_Ragdoller->IsRagdolled()) {
        GetTransform().SetPosition(GetTransform().Position() + offset);
        return;
    }
    // All places are read before any is set, since moving a body carries along those below it in
    // the hierarchy, which would then be shifted twice. A lost body keeps its slot, so that the
    // indices still match.
    std::vector<Vector3> places;
    for (const Ref<Rigidbody>& body : m_Ragdoller->GetRigidbodies())
        places.push_back(body ? body->GetTransform().Position() : Vector3(0));
    for (size_t i = 0; i < places.size(); ++i)
        if (const Ref<Rigidbody>& body = m_Ragdoller->GetRigidbodies()[i])
            body->GetTransform().SetPosition(places[i] + offset);
}

}  // namespace Thalor::Game
