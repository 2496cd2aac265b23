/*
 * Times the removal of a dead enemy's body. The component sleeps until the Die event enables it
 * and begins the watch; Update() then waits for the body to be out of sight or for the time to run
 * out.
 */
#include "game/enemies/DestroyBody.h"

#include "engine/render/Renderer.h"
#include "framework/core/Global.h"
#include "framework/core/health/Health.h"

namespace Thalor::Game {

void DestroyBody::HookEvents()
{
    DynamicBehaviour::HookEvents();
    if (Events())
        Events()->Die.Add(this, &DestroyBody::Events_Die);
}

void DestroyBody::UnhookEvents()
{
    DynamicBehaviour::UnhookEvents();
    if (Events())
        Events()->Die.Remove(this, &DestroyBody::Events_Die);
}

void DestroyBody::Start()
{
    m_Health = GetObject().Require<Framework::Health>();
    // Gathered once, so renderers added later do not count as seen; those destroyed since are
    // skipped by IsSeen().
    for (Renderer* renderer : GetObject().GetAllInChildren<Renderer>())
        m_Renderers.emplace_back(renderer);
    // It may have died in the frame in which it was spawned.
    SetEnabled(m_TW.IsEnabled());
}

void DestroyBody::Events_Die()
{
    SetEnabled(true);
    m_TW.Begin(MaxTime);
}

void DestroyBody::Update()
{
    if (Framework::Global::IsGamePaused || !m_TW.IsEnabled())
        return;
    // If its health is no longer dead before the time is up, the countdown is dropped and the body
    // stays. Otherwise, with limits of 3 and 20, a body out of sight after 2 seconds goes at 3,
    // and one watched throughout goes at 20.
    if (!m_TW.IsOver() && !m_Health->IsDead()) {
        m_TW.End();
    } else if (m_TW.IsOver() || (m_TW.ElapsedTime() >= MinTime && !IsSeen())) {
        m_TW.End();
        DestroySelf();
    }
}

bool DestroyBody::IsSeen() const
{
    return std::ranges::any_of(m_Renderers, [](const Ref<Renderer>& part) { return part && part->IsVisible(); });
}

}  // namespace Thalor::Game
