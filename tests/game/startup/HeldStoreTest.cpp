/*
 * Starts the game while another program holds its preference store, and checks both ways out of
 * the waiting screen: the holder lets go, or the player quits. The constructor does the setup for
 * both tests: it fills the store, ends that run, has the other program take the file and boots
 * again. Each test therefore begins on the waiting screen.
 */
#include "app/Boot.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "framework/core/localization/Localization.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/SaveGame.h"
#include "game/startup/HeldStoreWait.h"
#include "support/EngineTest.h"
#include "support/OtherProgram.h"

namespace Thalor {
namespace {

using Framework::Language;
using Framework::Localization;

/// A store that holds a player's choice of English and a mark, and that another program holds from the next start.
class HeldStore : public EngineTest {
protected:
    HeldStore()
    {
        Localization::SetSavedLanguage(Language::English);
        Prefs::SetInt("Mark", 7);
        Prefs::Flush();
        // The run ends before the other program opens the file, so this game no longer has the
        // store when the other one takes it.
        EndRun();
        m_Other.emplace(File());
        Restart();
        EXPECT_EQ(Logs.Take(LogType::Warning, "in use by another program"), 1);
        App::Boot();
        RunFrames(30);
    }

    std::filesystem::path File() const { return DataDir.Path() / "prefs.db"; }
    static bool IsWaiting() { return Scenes::FindFirst<Game::HeldStoreWait>() != nullptr; }

    // Destroyed before the base part of the fixture, so the holder is gone by the time that is
    // torn down.
    std::optional<OtherProgram> m_Other;
};

TEST_F(HeldStore, TheStartWaitsOnItsScreenAndGoesOnWithTheStoredProfileAndLanguage)
{
    EXPECT_TRUE(IsWaiting());
    // No profile may exist yet, since it would have been made without the stored data.
    EXPECT_EQ(Game::SaveGame::MyInstance(), nullptr);
    // Its screen stands still, and needs few frames.
    EXPECT_GE(Application::ShortestFrame(), 0.05);
    m_Other->LetGo();
    ASSERT_TRUE(AwaitUntil([] { return Scenes::Active().Name() == Game::SceneNames::Splash; }));
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Application::ShortestFrame(), 0);
    EXPECT_NE(Game::SaveGame::MyInstance(), nullptr);
    EXPECT_EQ(Localization::SelectedLanguage(), Language::English);
    EXPECT_EQ(Prefs::GetInt("Mark"), 7);
}

TEST_F(HeldStore, EscapeEndsTheRunAndLeavesTheStoreAsItIs)
{
    // The bytes are compared before and after quitting, so even a rewrite with default values
    // would show.
    const Bytes before = Files::ReadBytes(File());
    Tap(Key::Escape);
    EXPECT_TRUE(Application::IsQuitting());
    EndRun();
    EXPECT_EQ(Files::ReadBytes(File()), before);
    // The next run waits for the store again.
    Restart();
    EXPECT_EQ(Logs.Take(LogType::Warning, "in use by another program"), 1);
    EXPECT_EQ(Files::ReadBytes(File()), before);
}

}  // namespace
}  // namespace Thalor
