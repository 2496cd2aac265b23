#include "game/menus/tutorials/LearnTutorial.h"

#include "game/core/profile/SaveGame.h"

namespace Thalor::Game {

namespace {

/// A lesson with a lower time scale counts as slowing the game.
constexpr float NormalPace = 0.9f;

}  // namespace

void MainTutorials::SetAsViewed(int id)
{
    SaveGame::MyInstance()->GetProfile().AddId(id);
    SaveGame::MyInstance()->Save();
}

bool MainTutorials::IsViewed(int id)
{
    return SaveGame::MyInstance()->GetProfile().HasId(id);
}

void LearnTutorial::SetAsAvailable(float delay)
{
    m_TW.Begin(delay, TimeScale < NormalPace);
}

void LearnTutorial::Update()
{
    Tutorial::Update();
    if (!m_TW.IsEnabledAndOver())
        return;
    m_TW.End();
    m_IsAvailable = true;
    if (Manager)
        Manager->ShowIfAvailable();
}

}  // namespace Thalor::Game
