#include "PageTest.h"

#include "ads/AdFolder.h"
#include "ads/news/NotificationManager.h"
#include "engine/platform/Application.h"
#include "engine/services/LocalPlayerStore.h"
#include "engine/storage/Files.h"
#include "engine/tasks/WorkThread.h"
#include "framework/feeds/FeedLists.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/pages/ChallengesPage.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/SlowSync.h"

namespace Thalor::Game {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using Plugins::GooglePlayServiceInterface;

class QuitBoundTest : public PageTest {
protected:
    /// As a start does for a signed-in player, so that a save commits the cloud slot too.
    void SignInAndLoadTheSlot()
    {
        GooglePlayServiceInterface& games = *GooglePlayServiceInterface::Instance();
        games.SignIn();
        ASSERT_TRUE(RunUntil([&] { return games.IsAuthenticated(); }));
        games.LoadGame(Saves().SaveSlot());
        ASSERT_TRUE(RunUntil([&] { return games.IsSaveGameLoaded(Saves().SaveSlot()); }));
    }

    /// Says yes to the quit question, which is up, and ends the run as the game would.
    void QuitByYesWithinTheBound()
    {
        const auto asked = std::chrono::steady_clock::now();
        Choose("Yes");
        ASSERT_TRUE(RunUntil([] { return Application::IsQuitting(); }));
        EndRun();
        const Seconds took = std::chrono::steady_clock::now() - asked;
        // The bound, which takes in the screen's fade, and two seconds for the rest of the end under a heavy load.
        EXPECT_LT(took.count(), Seconds(WorkThread::EndBound).count() + 2);
    }
};

TEST_F(QuitBoundTest, AQuitWhileTheDiskHoldsTheCloudSlotsCommitEndsWithinItsBound)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndLoadTheSlot());
    OpenMenu();
    const std::filesystem::path folder = Application::DataDir() / "games";
    {
        // A disk that does not answer for half a minute: the game is not to wait for it.
        SlowSync disk(30s);
        // The question commits the slot and saves the progress, and comes at once; the player says yes.
        Press(Top(), "icon_quit");
        ASSERT_TRUE(AwaitUntil([&] { return disk.Begun() > 0; }));
        ASSERT_NO_FATAL_FAILURE(QuitByYesWithinTheBound());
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

TEST_F(QuitBoundTest, AClaimsCloudSlotIsWholeOnDiskAfterAQuitThatFollowsItWhileTheFeedsFilesWait)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndLoadTheSlot());
    ChallengeEntity& slayer = *Database().Challenges().front();
    slayer.SetCount(slayer.Levels[0].Count);
    OpenMenu();
    Choose("Challenges");
    const std::filesystem::path folder = Application::DataDir() / "games";
    const std::string slotName = Saves().SaveSlot();
    const LocalSlot before = LocalPlayerStore(folder).ReadSlot(slotName);
    {
        // Every sync takes a second, and the feeds have a list and its pictures on the way.
        SlowSync disk(1s);
        Framework::FeedLists::WriteList(std::make_shared<Advertisement::NotificationData>(),
                                        Advertisement::NotificationManager::NotificationListFilePath());
        for (int picture = 0; picture < 10; ++picture)
            Advertisement::AdFolder::SaveFile(Bytes(1000, 'p'),
                                              Advertisement::AdFolder::GetFilePath(fmt::format("app{}.jpg", picture)));
        Press(*Top().GetObject().GetInChildren<ChallengeItem>(), "Claim");
        Settle();
        // The diamonds' dialog, then the page.
        Tap(Key::Escape);
        Settle();
        Choose("Back");
        Press(Top(), "icon_quit");
        Settle();
        ASSERT_NO_FATAL_FAILURE(QuitByYesWithinTheBound());

        // What the disk holds as the process would end, before the threads left behind go on.
        const LocalSlot stored = LocalPlayerStore(folder).ReadSlot(slotName);
        EXPECT_EQ(stored.Metadata.Description, "Auto Save");
        EXPECT_NE(stored.Data, before.Data) << "The claim's slot is not on the disk";
    }
    ASSERT_TRUE(WorkThread::AwaitLeftBehind(20s));
    Logs.Take(LogType::Warning);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("_Tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace Thalor::Game
