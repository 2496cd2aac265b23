#include "game/switches/Delays.h"

#include "engine/scene/Scene.h"
#include "framework/core/Utility.h"
#include "game/core/SceneNames.h"

namespace Thalor::Game {

using namespace Framework;

Coroutine ActiveDelay::ShowLater()
{
    Object->SetActive(false);
    co_await WaitSeconds(Delay);
    co_await WaitEndOfFrame();
    if (Object)
        Object->SetActive(true);
}

void DelayDisable::Go()
{
    m_DelayTW.Begin(Delay);
    SetEnabled(true);
}

void DelayDisable::Update()
{
    if (!m_DelayTW.IsEnabled()) {
        SetEnabled(false);
    } else if (m_DelayTW.IsOver()) {
        m_DelayTW.End();
        GetObject().SetActive(false);
    }
}

Coroutine DisableLifeTime::HideLater()
{
    co_await WaitSeconds(LifeTime);
    GetObject().SetActive(false);
}

Coroutine CharacterCache::DestroyLater()
{
    constexpr float LifeTime = 1;
    co_await WaitEndOfFrame();
    co_await WaitSeconds(LifeTime);
    GetObject().Destroy();
}

void WaitForLoading::OnCreate()
{
    Utility::Activate(Objects, false);
}

Coroutine WaitForLoading::ShowAfterLoading()
{
    constexpr float PollInterval = 0.1f;
    while (Scenes::Find(SceneNames::Loading))
        co_await WaitSeconds(PollInterval);
    Utility::Activate(Objects, true);
}

}  // namespace Thalor::Game
