#pragma once

#include "app/Boot.h"
#include "content/menus/Lessons.h"
#include "engine/core/Calendar.h"
#include "framework/core/time/UniversalTime.h"
#include "game/core/GameDatabase.h"
#include "game/core/profile/SaveGame.h"
#include "support/EngineTest.h"

namespace Thalor {

/// A run with the game's services up and a new player's economy loaded, as after start-up, in an empty scene.
class GameTest : public EngineTest {
protected:
    explicit GameTest(Display output = Display::None) : EngineTest(output) { StartServices(); }
    /// A template that `defineStandIns` defines takes the place of the game's own.
    explicit GameTest(void (*defineStandIns)())
    {
        defineStandIns();
        StartServices();
    }

    /// Ends the run without saving, and starts another on the same data folder, so much later.
    void RestartGame(TimeSpan absence = {})
    {
        RestartLater(absence);
        StartServices();
    }

    /// Marks every lesson as seen, so that none comes in the way of a test of something else.
    static void SkipLessons()
    {
        for (const int id : Content::LessonIds::All)
            Profile().AddId(id);
        Saves().Save();
    }

    static Game::GameDatabase& Database() { return *Game::GameDatabase::Instance(); }
    static Game::SaveGame& Saves() { return *Game::SaveGame::MyInstance(); }
    static Game::Profile& Profile() { return Saves().GetProfile(); }
    static uint32_t Coins() { return Database().GetCurrencyCount(Game::CurrencyType::Coin); }
    static uint32_t Diamonds() { return Database().GetCurrencyCount(Game::CurrencyType::Diamond); }

private:
    void StartServices()
    {
        App::StartServices();
        Framework::UniversalTime::Instance()->Sync(Calendar::UtcNow());
        Saves().LoadDatabase();
        RunFrames();
    }
};

}  // namespace Thalor
