/*
 * Each frame one of Settle, Dive and Hover sets m_Height, and LateUpdate lifts the bone by it
 * after the animation has posed it; a ragdoll is left alone. GoDown only starts the watch and asks
 * for a new place, and the dive does the rest. Death takes over from a dive at once.
 */
#include "game/enemies/effects/WizardFly.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/core/Utility.h"
#include "framework/core/health/Health.h"
#include "framework/dynamics/AnimatorRagdoller.h"
#include "game/audio/EnemySound.h"
#include "game/paths/AIPath.h"
#include "game/paths/AIWalker.h"

namespace Thalor::Game {

using namespace Framework;

bool WizardFly::GoDown()
{
    if (m_Health->IsDead() || m_DownTW.IsEnabled() || !m_Walker->Agent()->IsStopped)
        return false;
    m_DownTW.Begin(DownTime);
    m_NeedsReposition = true;
    return true;
}

void WizardFly::OnCreate()
{
    m_Health = GetObject().Require<Health>();
    m_Ragdoller = GetObject().Get<AnimatorRagdoller>();
    m_Walker = GetObject().Require<AIWalker>();
    m_Sound = GetObject().Require<EnemySound>();
    Curve.PostWrap = CurveWrap::Loop;
}

void WizardFly::LateUpdate()
{
    if (m_Ragdoller && m_Ragdoller->IsRagdolled())
        return;
    if (m_Health->IsDead())
        Settle();
    else if (m_DownTW.IsEnabled())
        Dive();
    else
        Hover();
    Bone->SetPosition(Bone->Position() + Axis::Up * m_Height);
}

void WizardFly::Settle()
{
    // One metre a second: from 0.5 up it takes half a second, and then the component switches
    // itself off.
    m_Height -= Time::Delta();
    if (m_Height < 0) {
        m_Height = 0;
        SetEnabled(false);
    }
}

void WizardFly::Dive()
{
    if (m_DownTW.IsOver()) {
        m_DownTW.End();
        m_Time = 0;
        m_Height = BaseOffset;
        return;
    }
    // Runs from 0 to 2 and is folded back at 1. With the defaults the height is 0.5 at first, -6.5
    // after 1 second, where the body changes its place under the ground, and 0.5 again after 2.
    const float progress = 2 * m_DownTW.Percent();
    if (progress >= 1 && std::exchange(m_NeedsReposition, false))
        Reposition();
    m_Height = BaseOffset - Math::SmoothStep(0, DownOffset, Math::PingPong(progress, 1));
}

void WizardFly::Hover()
{
    m_Time += Time::Delta() * Speed;
    m_Height = BaseOffset + Curve.Evaluate(m_Time);
}

void WizardFly::Reposition()
{
    m_Sound->AttackSound();
    // The node gives x and z; the height stays the wizard's own.
    if (const Ref<AIPathNode> node = m_Walker->Path ? PickNode() : nullptr)
        GetTransform().SetPosition(Utility::Modify(node->GetTransform().Position(), {}, GetTransform().Position().y));
}

/// A free neighbour of the node that it is heading for, or else any node of the row.
Ref<AIPathNode> WizardFly::PickNode() const
{
    const auto isFree = [](const Ref<AIPathNode>& node) { return node && node->ActorCounter() == 0; };
    if (const Ref<AIPathNode>& point = m_Walker->AttackPoint()) {
        // With both neighbours free, left comes up half the time and right, on a second draw, a
        // quarter; the rest falls through to GetRandom.
        if (isFree(point->Left) && (!point->Right || Random::Value() < 0.5f))
            return point->Left;
        if (isFree(point->Right) && (!point->Left || Random::Value() >= 0.5f))
            return point->Right;
    }
    return m_Walker->Path->GetRandom(m_Walker->Level);
}

void WizardUpDown::LateUpdate()
{
    // The curve sets the local height outright, so nothing adds up from frame to frame.
    m_Time += Time::Delta() * Speed;
    GetTransform().SetLocalPosition(Utility::Modify(GetTransform().LocalPosition(), {}, Curve.Evaluate(m_Time)));
}

}  // namespace Thalor::Game
