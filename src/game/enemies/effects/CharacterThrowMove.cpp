#include "game/enemies/effects/CharacterThrowMove.h"

#include "engine/physics/Rigidbody.h"
#include "framework/dynamics/AnimatorRagdoller.h"

namespace Thalor::Game {

using Framework::AnimatorRagdoller;

void CharacterThrowMove::Throw(Vector3 direction, float force)
{
    SetEnabled(true);
    m_Impulse = direction * std::min(force * ForceFactor, MaxThrowForce);
    m_TW.Begin(Duration);
}

void CharacterThrowMove::OnCreate()
{
    SetEnabled(false);
    m_Ragdoller = GetObject().Get<AnimatorRagdoller>();
}

void CharacterThrowMove::PhysicsUpdate()
{
    if (!m_TW.IsEnabledAndOver())
        return;
    if (m_Ragdoller) {
        // A body that has just begun to get up cannot fall until its blend is over.
        if (m_Ragdoller->State() == AnimatorRagdoller::RagdollState::BlendToAnim)
            return;
        m_Ragdoller->SetIsRagdolled(true);
        m_Ragdoller->RootChildBody->AddForce(m_Impulse, ForceMode::Impulse);
    }
    SetEnabled(false);
}

}  // namespace Thalor::Game
