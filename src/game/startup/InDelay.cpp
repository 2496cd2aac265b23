/*
 * Starts a timer, checks it each frame and switches itself off once the flag is raised.
 */
#include "game/startup/InDelay.h"

namespace Thalor::Game {

void InDelay::OnCreate()
{
    m_Animator = GetObject().Require<Animator>();
    m_Animator->Speed = Speed;
}

void InDelay::Update()
{
    if (!m_InTW.IsOver())
        return;
    m_Animator->SetBool(InId, true);
    SetEnabled(false);
}

}  // namespace Thalor::Game
