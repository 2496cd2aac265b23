/*
 * Turns a component off when this one is enabled, and on again once the watch has run out. The
 * subclasses only choose the component, in GetReferences, and the clock.
 */
#include "framework/modules/DelayedSwitch.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Thalor::Framework::Modules {

void DelayedSwitch::OnEnable()
{
    DynamicBehaviour::OnEnable();
    Reschedule();
}

void DelayedSwitch::Reschedule()
{
    m_StartTW.Begin(Delay, m_UseRealTime);
    if (m_Switched)
        m_Switched->SetEnabled(false);
    // Update has to run for the delay to end, so a disabled switch is enabled here.
    SetEnabled(true);
}

void DelayedSwitch::Update()
{
    if (!m_StartTW.IsEnabledAndOver())
        return;
    // Ending the watch makes this happen once per delay, so later changes to the component are
    // left alone.
    m_StartTW.End();
    if (m_Switched)
        m_Switched->SetEnabled(true);
}

void DelayCollider::GetReferences()
{
    DelayedSwitch::GetReferences();
    m_Switched = GetObject().Get<Collider>();
}

void DelayRender::GetReferences()
{
    DelayedSwitch::GetReferences();
    m_Switched = GetObject().Get<Renderer>();
}

}  // namespace Thalor::Framework::Modules
