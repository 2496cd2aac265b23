#include "framework/dynamics/Explosive.h"

#include "framework/core/EventManager.h"
#include "framework/core/Global.h"
#include "framework/managers/CacheManager.h"

namespace Thalor::Framework::Dynamics {

void Explosive::OnCreate()
{
    DynamicBehaviour::OnCreate();
    if (ExpPositions.empty())
        ExpPositions.emplace_back(GetTransform());
    SetEnabled(false);
}

void Explosive::HookEvents()
{
    if (Events())
        Events()->Die.Add(this, &Explosive::Events_Die);
}

void Explosive::UnhookEvents()
{
    if (Events())
        Events()->Die.RemoveAll(this);
}

void Explosive::Start()
{
    if (const Ref<Global> global = Global::Instance())
        global->Initialize(*this);
}

void Explosive::Events_Die(Object*)
{
    for (const Ref<Transform>& position : ExpPositions)
        if (ExpTemplate && position)
            SpawnExplosionTemplate(*position);
    if (DestroyDelay >= 0)
        m_DestroyTW.Begin(DestroyDelay);
    SetEnabled(DestroyDelay >= 0);
}

void Explosive::SpawnExplosionTemplate(const Transform& position)
{
    if (OrientToExpPosition)
        Managers::CacheManager::Spawn(ExpTemplate, position.Position(), position.Rotation());
    else
        Managers::CacheManager::Spawn(ExpTemplate, position.Position());
}

void Explosive::Update()
{
    if (Global::IsGamePaused || !m_DestroyTW.IsEnabledAndOver())
        return;
    m_DestroyTW.End();
    SetEnabled(false);
    Managers::CacheManager::DestroyCache(GetObject());
}

}  // namespace Thalor::Framework::Dynamics
