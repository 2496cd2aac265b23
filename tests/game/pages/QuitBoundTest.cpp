#include "PageTest.h"

#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "engine/tasks/WorkThread.h"
#include "game/menus/GameMainMenu.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/SlowSync.h"

namespace Thalor::Game {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using Plugins::GooglePlayServiceInterface;

class QuitBoundTest : public PageTest {};

TEST_F(QuitBoundTest, AQuitWhileTheDiskHoldsTheCloudSlotsCommitEndsWithinItsBound)
{
    GooglePlayServiceInterface& games = *GooglePlayServiceInterface::Instance();
    games.SignIn();
    ASSERT_TRUE(RunUntil([&] { return games.IsAuthenticated(); }));
    games.LoadGame(Saves().SaveSlot());
    ASSERT_TRUE(RunUntil([&] { return games.IsSaveGameLoaded(Saves().SaveSlot()); }));
    OpenMenu();
    const std::filesystem::path folder = Application::DataDir() / "games";
    {
        // A disk that does not answer for half a minute: the game is not to wait for it.
        SlowSync disk(30s);
        // The question commits the slot and saves the progress, and comes at once; the player says yes.
        Press(Top(), "icon_quit");
        ASSERT_TRUE(AwaitUntil([&] { return disk.Begun() > 0; }));
        const auto asked = std::chrono::steady_clock::now();
        Choose("Yes");
        ASSERT_TRUE(RunUntil([] { return Application::IsQuitting(); }));
        EndRun();
        const Seconds took = std::chrono::steady_clock::now() - asked;
        // The bound, which takes in the screen's fade, and two seconds for the rest of the end under a heavy load.
        EXPECT_LT(took.count(), Seconds(WorkThread::EndBound).count() + 2);
        EXPECT_GT(disk.Waiting(), 0) << "The disk answered: the quit may have waited for it";
        for (const std::thread::id thread : disk.Threads())
            EXPECT_NE(thread, std::this_thread::get_id());
        // The disk takes what was left to it.
    }
    ASSERT_TRUE(WorkThread::AwaitLeftBehind(20s));
    Logs.Take(LogType::Warning);

    // Whole: no file of the games service is left half-written.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("_Tmp"), std::string::npos) << entry.path();
    RestartGame();
    EXPECT_TRUE(Files::Exists(folder / "player.json"));
}

}  // namespace
}  // namespace Thalor::Game
