#include "PageTest.h"

#include "ads/AdFolder.h"
#include "ads/news/NotificationManager.h"
#include "engine/platform/Device.h"
#include "engine/services/LocalPlayerStore.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"
#include "framework/feeds/FeedLists.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/pages/ChallengesPage.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/FrameWatch.h"
#include "support/SlowSync.h"

#include <gmock/gmock.h>

namespace Thalor::Game {
namespace {

using namespace std::chrono_literals;
using Plugins::GooglePlayServiceInterface;

/// Each sync of the disk takes so long that a frame which waits for one cannot pass for a slow frame.
constexpr auto SyncTime = 5s;

class StalledDiskTest;

/// One writer of the games service's folder or of the device id, started through the game as a player starts it.
struct Writer {
    std::string_view Name;
    /// On a sound disk.
    void (*Prepare)(StalledDiskTest& test);
    /// The frames in which the write starts, on a disk whose every sync takes SyncTime.
    void (*Start)(StalledDiskTest& test);
    /// What the service's answers must have said by the end of Start.
    std::vector<std::string> Answers;
    /// Whether the files hold what was written, read as the next run reads them.
    bool (*IsStored)(StalledDiskTest& test);
    /// Whether it writes the player's progress.
    bool IsProgress = true;
};

void PrintTo(const Writer& writer, std::ostream* out)
{
    *out << writer.Name;
}

class StalledDiskTest : public PageTest, public testing::WithParamInterface<Writer> {
public:
    using PageTest::Choose;
    using PageTest::OpenMenu;
    using PageTest::Profile;
    using PageTest::Top;

    StalledDiskTest()
    {
        Watch = &Spawn<FrameWatch>();
        Games().AuthenticateResult.Add([this](bool success) { Told("signed in", success); });
        Games().ReportScoreResult.Add(
            [this](const std::string&, int64_t, const std::string&, bool success) { Told("score", success); });
        Games().IncrementAchievementResult.Add(
            [this](const std::string&, int, bool success) { Told("achievement", success); });
        Games().GameSaved.Add([this](SavedGameRequestStatus status, const SavedGameMetadata&) {
            Told("slot", status == SavedGameRequestStatus::Success);
        });
    }

    static GooglePlayServiceInterface& Games() { return *GooglePlayServiceInterface::Instance(); }
    static ChallengeEntity& Slayer() { return *Database().Challenges().front(); }
    static std::filesystem::path Folder() { return Application::DataDir() / "games"; }
    /// A store of its own reads only what the files hold.
    static LocalPlayer StoredPlayer() { return LocalPlayerStore(Folder()).ReadPlayer(); }
    static LocalSlot StoredSlot() { return LocalPlayerStore(Folder()).ReadSlot(Saves().SaveSlot()); }

    void SignIn()
    {
        Games().SignIn();
        ASSERT_TRUE(RunUntil([] { return Games().IsAuthenticated(); }));
    }
    /// So that saves with the cloud option also commit the cloud slot.
    void SignInAndReadSlot()
    {
        SignIn();
        Games().LoadGame(Saves().SaveSlot());
        ASSERT_TRUE(RunUntil([] { return Games().IsSaveGameLoaded(Saves().SaveSlot()); }));
    }
    /// The start-up, from its first frame, which builds the scene, on.
    void StartUp()
    {
        Scenes::Load(SceneNames::InitGame);
        RunFrames();
        Watch->Reset();
        RunSeconds(1);
    }
    /// The frames of a press and what follows it.
    void PressAndSettle(const Component& screen, std::string_view name)
    {
        Press(screen, name);
        RunSeconds(1);
    }

    FrameWatch* Watch = nullptr;
    std::vector<std::string> Answers;
    std::string IdGiven;

private:
    void Told(std::string_view what, bool success) { Answers.push_back(fmt::format("{} {}", what, success)); }
};

const Writer Writers[]{
    {
        .Name = "SignIn",
        // The start-up that signs in need not draw the device id too.
        .Prepare = [](StalledDiskTest&) { Device::Id(); },
        .Start = [](StalledDiskTest& test) { test.StartUp(); },
        .Answers = {"signed in true"},
        .IsStored = [](StalledDiskTest&) { return StalledDiskTest::StoredPlayer().Sessions == 1; },
    },
    {
        .Name = "Score",
        .Prepare =
            [](StalledDiskTest& test) {
                test.SignIn();
                StalledDiskTest::Profile().XP = 4321;
                test.OpenMenu();
            },
        .Start = [](StalledDiskTest& test) { test.PressAndSettle(StalledDiskTest::Top(), "Leaderboard"); },
        .Answers = {"score true"},
        .IsStored =
            [](StalledDiskTest&) {
                const LocalPlayer player = StalledDiskTest::StoredPlayer();
                const auto board = player.Boards.find(GameMainMenu::LeaderboardId());
                return board != player.Boards.end() && board->second.at(LeaderboardTimeSpan::AllTime).Value == 4321;
            },
    },
    {
        .Name = "ChallengeClaim",
        .Prepare =
            [](StalledDiskTest& test) {
                test.SignInAndReadSlot();
                StalledDiskTest::Slayer().SetCount(StalledDiskTest::Slayer().Levels[1].Count);
                StalledDiskTest::Slayer().Upgrade().SetCurrentLevel(1);
                test.OpenMenu();
                test.Choose("Challenges");
            },
        .Start =
            [](StalledDiskTest& test) {
                test.PressAndSettle(*StalledDiskTest::Top().GetObject().GetInChildren<ChallengeItem>(), "Claim");
            },
        .Answers = {"achievement true", "slot true"},
        .IsStored =
            [](StalledDiskTest&) {
                // One step for each level claimed.
                const std::map<std::string, int> steps = StalledDiskTest::StoredPlayer().AchievementSteps;
                const auto slayer = steps.find(StalledDiskTest::Slayer().AchievementId);
                const LocalSlot slot = StalledDiskTest::StoredSlot();
                return slayer != steps.end() && slayer->second == 2 && slot.Metadata.Description == "Auto Save" &&
                       !slot.Data.empty();
            },
    },
    {
        .Name = "SlotCommitOfTheQuitQuestion",
        .Prepare =
            [](StalledDiskTest& test) {
                test.SignInAndReadSlot();
                test.OpenMenu();
            },
        .Start = [](StalledDiskTest& test) { test.PressAndSettle(StalledDiskTest::Top(), "icon_quit"); },
        .Answers = {"slot true"},
        .IsStored =
            [](StalledDiskTest&) {
                const LocalSlot slot = StalledDiskTest::StoredSlot();
                return slot.Metadata.Description == "Auto Save" &&
                       AsText(slot.Data).find("<Root ") != std::string::npos;
            },
    },
    {
        .Name = "DeviceId",
        .Prepare = [](StalledDiskTest&) { PrefsData::AutoSignIn = false; },
        .Start =
            [](StalledDiskTest& test) {
                test.StartUp();
                // In memory at once, and the same however often it is asked for while the file is on its way.
                test.IdGiven = Device::Id();
                EXPECT_EQ(Device::Id(), test.IdGiven);
            },
        .Answers = {},
        .IsStored =
            [](StalledDiskTest& test) {
                const auto file = Application::DataDir() / "device-id";
                return Files::Exists(file) && Files::ReadText(file) == test.IdGiven;
            },
        .IsProgress = false,
    },
};

TEST_P(StalledDiskTest, AWriterStartsWithinAFrameAndItsFileIsWholeOnceTheDiskAnswers)
{
    const Writer& writer = GetParam();
    writer.Prepare(*this);
    Answers.clear();
    {
        SlowSync disk(SyncTime);
        Watch->Reset();
        writer.Start(*this);
        EXPECT_LT(Watch->Longest, FrameWatch::Budget);
        ASSERT_TRUE(disk.AwaitBegun(1)) << "Nothing was written";
        EXPECT_THAT(disk.Threads(), testing::Not(testing::Contains(std::this_thread::get_id())));
        disk.LetThrough();
        EXPECT_TRUE(AwaitUntil([&] { return writer.IsStored(*this); }));
        // A saved game's commit is answered once the disk has taken it, the rest from what the service holds.
        EXPECT_TRUE(AwaitUntil([&] {
            return std::ranges::all_of(writer.Answers, [&](const std::string& answer) {
                return std::ranges::find(Answers, answer) != Answers.end();
            });
        })) << testing::PrintToString(Answers);
    }
    // And so the next run finds it.
    RestartGame();
    EXPECT_TRUE(writer.IsStored(*this));
}

std::string WriterName(const testing::TestParamInfo<Writer>& info)
{
    return std::string(info.param.Name);
}

INSTANTIATE_TEST_SUITE_P(, StalledDiskTest, testing::ValuesIn(Writers), WriterName);

/// The writers of the player's progress, on a disk that is stuck on a feed's list.
class StalledFeedTest : public StalledDiskTest {};

TEST_P(StalledFeedTest, TheProgressReachesTheDiskBeforeAFeedsListHandedOverFirst)
{
    const Writer& writer = GetParam();
    writer.Prepare(*this);
    {
        const SlowSync disk(30s, Advertisement::AdFolder::RooPath());
        Framework::FeedLists::WriteList(std::make_shared<Advertisement::NotificationData>(),
                                        Advertisement::NotificationManager::NotificationListFilePath());
        ASSERT_TRUE(disk.AwaitBegun(1)) << "The feed's list was not written";
        writer.Start(*this);
        // On the disk: the writer has nothing of the folder's in hand, and reads see what the files hold.
        EXPECT_TRUE(AwaitUntil([&] { return FileWriter::ChangedIn(Folder()).empty() && writer.IsStored(*this); }, 10))
            << "It waits behind the feed's list";
        EXPECT_GT(disk.Waiting(), 0) << "The disk let the feed's list through";
    }
    ASSERT_TRUE(FileWriter::Wait(10s));
}

std::vector<Writer> ProgressWriters()
{
    std::vector<Writer> progress;
    std::ranges::copy_if(Writers, std::back_inserter(progress), &Writer::IsProgress);
    return progress;
}

INSTANTIATE_TEST_SUITE_P(, StalledFeedTest, testing::ValuesIn(ProgressWriters()), WriterName);

}  // namespace
}  // namespace Thalor::Game
