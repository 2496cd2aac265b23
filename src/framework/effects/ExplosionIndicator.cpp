#include "framework/effects/ExplosionIndicator.h"

#include "framework/core/Global.h"

namespace Thalor::Framework::Effects {

void ExplosionIndicator::OnCreate()
{
    DynamicBehaviour::OnCreate();
    if (ShowOnCreate)
        Show();
}

void ExplosionIndicator::Show()
{
    m_LifeTimeTW.Begin(LifeTime, RealTime);
    StartIndicator();
}

void ExplosionIndicator::Update()
{
    if (Global::IsGamePaused)
        return;
    if (m_LifeTimeTW.IsEnabledAndOver()) {
        m_LifeTimeTW.End();
        EndIndicator();
        m_StickedTransform = nullptr;
        if (SelfDestroy)
            DestroySelf();
        return;
    }
    if (m_StickedTransform)
        GetTransform().SetPosition(m_StickedTransform->Position() + StickOffset);
    UpdateIndicator();
}

}  // namespace Thalor::Framework::Effects
