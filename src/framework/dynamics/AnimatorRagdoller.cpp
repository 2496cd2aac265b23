/*
 * Moves a character between animation and physics. Falling makes the bodies dynamic and disables
 * the Animator. Getting up records the pose of the bones, gives them back to the Animator and
 * starts a get-up state; LateUpdate then aligns the object once with the place where the body lay
 * and blends from the recorded pose to the animated one until the timer is over.
 */
#include "framework/dynamics/AnimatorRagdoller.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/math/MathHelper.h"
#include "framework/modules/FreezeTransform.h"

namespace Thalor::Framework {
namespace {

template <class Visit>
void ForEachBone(SceneObject& bone, Visit&& visit)
{
    visit(bone);
    for (SceneObject* child : bone.Children())
        ForEachBone(*child, visit);
}

}  // namespace

void AnimatorRagdoller::Start()
{
    FindParts();
}

void AnimatorRagdoller::OnDisable()
{
    // Disabling only this component leaves a ragdoll as it is.
    if (!IsRagdolled() || GetObject().IsActiveInHierarchy())
        return;
    HandToPhysics(false);
    SetFrozen(false);
    m_State = RagdollState::Animated;
}

/// Also called by a switch that comes before the first frame.
void AnimatorRagdoller::FindParts()
{
    if (!m_BodyParts.empty())
        return;
    m_Animator = GetObject().Require<Animator>();
    ForEachBone(RootBone->GetObject(), [&](SceneObject& bone) {
        m_BodyParts.push_back({bone.GetTransform()});
        // A body without a joint, such as a carried prop, is not taken for a part of the ragdoll.
        if (auto* body = bone.Get<Rigidbody>(); body && bone.Get<Joint>())
            m_Bodies.emplace_back(body);
        if (auto* freezer = bone.Get<Modules::FreezeTransform>())
            m_Freezers.emplace_back(freezer);
    });
    // Hips that have no joint were passed over by the walk. They are added here unless already
    // listed.
    if (std::ranges::find(m_Bodies, RootChildBody) == m_Bodies.end())
        m_Bodies.push_back(RootChildBody);

    for (const Ref<Rigidbody>& body : m_Bodies)
        body->SetKinematic(true);
    SetFrozen(false);
}

void AnimatorRagdoller::SetIsRagdolled(bool ragdolled)
{
    // Falling is accepted only from Animated and getting up only from Ragdolled, so a repeated
    // call changes nothing and raises no event.
    if (m_State != (ragdolled ? RagdollState::Animated : RagdollState::Ragdolled))
        return;
    if (ragdolled) {
        FindParts();
        HandToPhysics(true);
        SetFrozen(true);
        m_State = RagdollState::Ragdolled;
    } else {
        StartGettingUp();
    }
    OnStateChanged();
}

void AnimatorRagdoller::HandToPhysics(bool physics)
{
    for (const Ref<Rigidbody>& body : m_Bodies)
        if (body)
            body->SetKinematic(!physics);
    m_Animator->SetEnabled(!physics);
}

void AnimatorRagdoller::SetFrozen(bool frozen)
{
    for (const Ref<Modules::FreezeTransform>& freezer : m_Freezers)
        if (freezer)
            freezer->SetEnabled(frozen);
}

void AnimatorRagdoller::StartGettingUp()
{
    const Transform& hips = RootChildBody->GetTransform();
    // The hips' forward is the belly's direction, so a body on its back has it pointing up.
    const bool liesOnItsBack = hips.Forward().y > 0;
    m_RagdolledHipPosition = hips.Position();
    m_RagdolledFeetToHead = Head->Position() - (LeftToes->Position() + RightToes->Position()) / 2.0f;
    std::erase_if(m_BodyParts, [](const BodyPart& part) { return !part.Bone; });
    // The pose must be recorded before the Animator writes to the bones again.
    for (BodyPart& part : m_BodyParts) {
        part.StoredPosition = part.Bone->Position();
        part.StoredRotation = part.Bone->Rotation();
    }

    HandToPhysics(false);
    m_BlendTW.Begin(RagdollToAnimBlendTime);
    // The get-up pose is not on the bones yet, so the alignment waits for LateUpdate, which runs
    // after the Animator.
    m_NeedsAlignment = true;
    m_State = RagdollState::BlendToAnim;
    m_Animator->CrossFade(liesOnItsBack ? GetUpFromBackState : GetUpFromBellyState, 0);
}

void AnimatorRagdoller::LateUpdate()
{
    if (m_State != RagdollState::BlendToAnim)
        return;
    if (std::exchange(m_NeedsAlignment, false))
        AlignWithRagdoll();
    // At the end the share is 1 and the pose is purely the Animator's, so leaving the blend causes
    // no jump.
    Blend(m_BlendTW.Percent());
    if (m_BlendTW.IsOver()) {
        m_BlendTW.End();
        m_State = RagdollState::Animated;
    }
}

void AnimatorRagdoller::AlignWithRagdoll()
{
    // The turn comes first, since it swings hips that are not straight above the origin.
    Transform& root = GetTransform();
    root.SetEulerAngles({0, MathHelper::HorizontalAngle(m_RagdolledFeetToHead) + GetUpRotationOffset, 0});
    // Moving the root carries the hips along. With the root at x 0, the animated hips at 0.1 and
    // the recorded ones at 3, the root goes to 2.9 and the hips land on 3.
    root.SetPosition(root.Position() + m_RagdolledHipPosition - RootChildBody->GetTransform().Position());
    SetFrozen(false);
}

void AnimatorRagdoller::Blend(float share)
{
    for (const BodyPart& part : m_BodyParts) {
        if (!part.Bone)
            continue;
        // Only the hips blend their position; the other bones get theirs from the rotations above
        // them.
        if (part.Bone == &RootChildBody->GetTransform())
            part.Bone->SetPosition(Math::Lerp(part.StoredPosition, part.Bone->Position(), share));
        part.Bone->SetRotation(Math::Slerp(part.StoredRotation, part.Bone->Rotation(), share));
    }
}

}  // namespace Thalor::Framework
