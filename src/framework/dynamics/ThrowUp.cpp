#include "framework/dynamics/ThrowUp.h"

#include "framework/core/EventManager.h"
#include "framework/core/Global.h"

namespace Thalor::Framework::Dynamics {

void ThrowUp::HookEvents()
{
    if (Events())
        Events()->Die.Add(this, &ThrowUp::Events_Die);
}

void ThrowUp::UnhookEvents()
{
    if (Events())
        Events()->Die.RemoveAll(this);
}

void ThrowUp::Expose(Exposed& members)
{
    members.Method("Go", this, &ThrowUp::Go);
}

void ThrowUp::OnEnable()
{
    DynamicBehaviour::OnEnable();
    m_ElapsedTime = 0;
    m_HeightOnExplosion.reset();
}

void ThrowUp::Go()
{
    m_ElapsedTime = 0;
    SetEnabled(true);
}

void ThrowUp::Events_Die(Object*)
{
    if (SimulateOnDie)
        Go();
}

void ThrowUp::Update()
{
    if (Global::IsGamePaused)
        return;
    Vector3 position = GetTransform().Position();
    if (!m_HeightOnExplosion)
        m_HeightOnExplosion = position.y;

    m_ElapsedTime += Time::Delta();
    const float rise = Force * m_ElapsedTime - Gravity / 2 * m_ElapsedTime * m_ElapsedTime;
    position.y = *m_HeightOnExplosion + std::max(rise, 0.0f);
    GetTransform().SetPosition(position);
    if (rise < 0)
        SetEnabled(false);
}

}  // namespace Thalor::Framework::Dynamics
