/*
 * Looks at the preference store every frame, at a lowered frame rate, and removes its own object
 * once the store is free.
 */
#include "game/startup/HeldStoreWait.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/PrefsStore.h"

namespace Thalor::Game {

void HeldStoreWait::OnEnable()
{
    Application::SetShortestFrame(FrameTime);
}

void HeldStoreWait::OnDisable()
{
    Application::SetShortestFrame(0);
}

void HeldStoreWait::Update()
{
    if (Input::WentDown(Key::Escape))
        return Application::Quit();
    if (PrefsStore::Get().IsHeld())
        return;
    GetObject().Destroy();
    // The exchange empties the member before the call, so the continuation runs at most once.
    if (const auto next = std::exchange(Continue, nullptr))
        next();
}

}  // namespace Thalor::Game
