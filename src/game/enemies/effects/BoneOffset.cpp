/*
 * Eases an Euler turn in and out, and in LateUpdate adds its present value to what the animator
 * has just posed, until the way back to zero is over.
 */
#include "game/enemies/effects/BoneOffset.h"

#include "engine/animation/Animator.h"

namespace Thalor::Game {

void BoneOffset::EnableOffset()
{
    if (!std::exchange(m_IsOffsetEnabled, true)) {
        m_Value.SmoothStep = true;
        m_Value.Begin(Offset, Duration);
        m_DisableTW.End();
    }
    SetEnabled(true);
}

void BoneOffset::DisableOffset()
{
    if (std::exchange(m_IsOffsetEnabled, false)) {
        m_Value.Begin(Vector3(0), Duration);
        // Twice the ease's own length, so that LateUpdate does not switch the component off with
        // some turn left: 1 second for a Duration of 0.5.
        m_DisableTW.Begin(2 * Duration);
    }
    SetEnabled(true);
}

void BoneOffset::LateUpdate()
{
    // Nothing poses the bone afresh in a ragdoll, where the turns would add up.
    const auto* animator = GetObject().Get<Animator>();
    if (Bone && (!animator || animator->IsEnabled()))
        Bone->SetLocalEulerAngles(Bone->LocalEulerAngles() + m_Value.Value());
    if (m_DisableTW.IsEnabledAndOver()) {
        m_DisableTW.End();
        SetEnabled(false);
    }
}

}  // namespace Thalor::Game
