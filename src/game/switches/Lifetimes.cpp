#include "game/switches/Lifetimes.h"

#include "framework/core/EventManager.h"

namespace Thalor::Game {

void DestroyIfNoChild::Update()
{
    if (GetObject().ChildCount() == 0)
        GetObject().Destroy();
}

void DeactiveOnDead::Start()
{
    if (Events)
        Events->Die.Add(this, [this] { GetObject().SetActive(false); });
}

}  // namespace Thalor::Game
