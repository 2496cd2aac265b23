/*
 * Tests the Google Play games bridge on top of the local games service, which keeps its data in a
 * folder on disk, and the Android helpers with and without a fake device. The fixture's handlers
 * copy the bridge's latest answers into fields, so a test makes a call, runs frames and then reads
 * the fields. Slots follow a fixed order: sign in, load, then save. NextRun restarts the game with
 * the folder kept, to show what outlasts a run, and several tests block or slow the disk to
 * separate what is answered from what is stored.
 */
#include "engine/render/Bitmap.h"
#include "engine/services/LocalGamesService.h"
#include "engine/storage/Files.h"
#include "plugins/AndroidUtil.h"
#include "plugins/DeviceVibrator.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/EngineTest.h"
#include "support/FakeAndroid.h"
#include "support/SlowSync.h"

#include <gmock/gmock.h>

namespace Thalor::Plugins {
namespace {

using testing::ElementsAre;
using Status = SavedGameRequestStatus;

class GamesBridgeTest : public EngineTest {
protected:
    GamesBridgeTest() { StartBridge(); }

    // Needed after each restart, since the achievement definition and the handlers belong to the
    // run that ended.
    void StartBridge()
    {
        static_cast<LocalGamesService&>(*Services::Get().Games).DefineAchievement("slayer", 10);
        Spawn<GooglePlayServiceInterface>();
        // The data comes as a span, so it is copied into a string that can still be read after the
        // handler returns.
        Games().GameLoaded.Add([this](Status status, const SavedGameMetadata& slot, ByteSpan data) {
            std::tie(LastStatus, Slot, Data) = std::tuple(status, slot, std::string(AsText(data)));
        });
        Games().GameSaved.Add([this](Status status, const auto& slot) {
            std::tie(LastStatus, Slot) = std::tie(status, slot);
            ++Commits;
        });
        Games().LoadScoresResult.Add([this](const LeaderboardScoreData& page) { Page = page; });
        RunFrames();
    }

    void SignIn()
    {
        Games().SignIn();
        RunFrames();
    }

    // The fixture's fields keep the answers of the earlier run until a new one arrives, so load
    // before checking them.
    void NextRun(int daysLater = 0)
    {
        RestartLater(TimeSpan::FromDays(daysLater));
        StartBridge();
        SignIn();
    }

    void Load(const std::string& slot)
    {
        Games().LoadGame(slot);
        RunFrames(2);
    }

    /// And waits for the answer, which comes once the disk has taken the commit: a few frames, which count as played.
    void Save(const std::string& slot, std::string_view data, const std::string& description = "Note",
              const Bitmap* cover = nullptr)
    {
        // Read before the save, because the answer may already come in the two frames that
        // SaveBehind runs.
        const int commits = Commits;
        SaveBehind(slot, data, description, cover);
        EXPECT_TRUE(AwaitUntil([&] { return Commits > commits; }));
    }
    // Returns without waiting for the disk, for tests that look at the time between a save and its
    // answer.
    void SaveBehind(const std::string& slot, std::string_view data, const std::string& description = "Note",
                    const Bitmap* cover = nullptr)
    {
        Games().SaveGame(slot, AsBytes(data), description, cover);
        RunFrames(2);
    }

    // Gives -1 when the span has no score, and leaves the whole answer in Page for further checks.
    int64_t Best(LeaderboardTimeSpan span)
    {
        Games().LoadScores("xp", LeaderboardStart::TopScores, 10, LeaderboardCollection::Public, span);
        RunFrames();
        return Page.Scores.empty() ? -1 : Page.Scores[0].Value;
    }

    static GooglePlayServiceInterface& Games() { return *GooglePlayServiceInterface::Instance(); }
    static std::filesystem::path Folder() { return Application::DataDir() / "games"; }

    Status LastStatus{};
    int Commits = 0;  ///< Answered.
    SavedGameMetadata Slot;
    std::string Data;
    LeaderboardScoreData Page;
};

TEST_F(GamesBridgeTest, SignInAnswersOnceInTheNextFrameWhetherOrNotItSucceeds)
{
    std::vector<bool> answers;
    Games().AuthenticateResult.Add([&](bool success) { answers.push_back(success); });

    // A file in place of the folder makes the sign-in fail, which must still be answered.
    Files::Write(Folder(), "a file where the folder should be");
    SignIn();
    EXPECT_EQ(Logs.Take(LogType::Warning, "cannot use its folder"), 1);

    std::filesystem::remove(Folder());
    Games().SignIn();
    EXPECT_THAT(answers, ElementsAre(false));
    RunFrames();
    // Signing in while already signed in adds no further answer.
    SignIn();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_NE(Games().UserId(), "");

    Games().SignOut();
    EXPECT_FALSE(Games().IsAuthenticated());
}

// Loading first is what permits a save, and the permission ends with the run or with a delete. An
// empty name and an unread slot are refused by exceptions, before anything is written.
TEST_F(GamesBridgeTest, ASlotIsWrittenOnlyAfterItWasReadInTheSameRun)
{
    Load("Slot");
    EXPECT_EQ(LastStatus, Status::AuthenticationError);
    SignIn();
    EXPECT_THROW(Save("", "x"), std::invalid_argument);
    EXPECT_THROW(Save("Slot", "x"), std::logic_error);

    Load("Slot");
    Load("Slot");
    EXPECT_EQ(Games().SavedGameMetadatas.size(), 1u);
    Save("Slot", "progress");
    EXPECT_EQ(LastStatus, Status::Success);

    NextRun();
    EXPECT_FALSE(GooglePlayCloudSave().CanCommit("Slot"));
    Load("Slot");
    EXPECT_EQ(Data, "progress");
    EXPECT_TRUE(GooglePlayCloudSave().CanCommit("Slot"));

    Games().DeleteSavedGame("Slot");
    RunFrames();
    EXPECT_FALSE(Games().IsSaveGameLoaded("Slot"));
    Load("Slot");
    EXPECT_EQ(Data, "");
}

// The first commit holds about 5 s and the second 5 + 60 = 65 s. The second passes no cover, which
// keeps the stored one, and an empty description is replaced by one with the date.
TEST_F(GamesBridgeTest, CommitsAddUpThePlayedTimeAndKeepTheCover)
{
    SignIn();
    RunSeconds(5);
    Load("../Slot");
    const Bitmap cover(2, 2);
    Save("../Slot", "a", "", &cover);
    EXPECT_NEAR(Slot.TotalTimePlayed.TotalSeconds(), 5, 0.2);
    EXPECT_THAT(Slot.Description, testing::StartsWith("Saved game at 2025-06-01"));

    RunSeconds(60);
    Save("../Slot", "b");
    EXPECT_NEAR(Slot.TotalTimePlayed.TotalSeconds(), 65, 0.5);
    EXPECT_EQ(Slot.CoverImage, cover.EncodePng());
    // The slot's name names no other folder; its file follows the commit.
    EXPECT_TRUE(AwaitUntil([] { return std::ranges::distance(std::filesystem::directory_iterator(Folder())) == 2; }));
}

// While the sync is held, loads are served from the pending commit. The delete is requested during
// the hold too; if the commit landed after it, the next run would find the slot again.
TEST_F(GamesBridgeTest, ASlotReadsAsCommittedWhileTheDiskTakesItAndADeleteLandsAfterTheCommit)
{
    SignIn();
    Load("Slot");
    Save("Slot", "first");
    const double first = Slot.TotalTimePlayed.TotalSeconds();
    RunSeconds(10);
    {
        SlowSync disk(std::chrono::seconds(5));
        const int commits = Commits;
        SaveBehind("Slot", "second");
        Load("Slot");
        EXPECT_EQ(Data, "second");
        RunSeconds(10);
        // The time of the commit that the disk still holds counts too.
        SaveBehind("Slot", "third");
        Load("Slot");
        // Two stretches of 10 s lie between the stored commit and the third, and the one in
        // between has not reached the disk yet.
        EXPECT_NEAR(Slot.TotalTimePlayed.TotalSeconds(), first + 20, 0.5);
        // Committed is said of what the disk has taken.
        EXPECT_EQ(Commits, commits);

        Games().DeleteSavedGame("Slot");
        RunFrames();
        Load("Slot");
        EXPECT_EQ(Data, "");
    }
    NextRun();
    Load("Slot");
    EXPECT_EQ(Data, "");
}

TEST_F(GamesBridgeTest, AWriteThatTheDiskRefusesAfterTheAnswerIsWarnedOf)
{
    SignIn();
    // Sign-in writes this file in the background. Removing it earlier would let that write put it
    // back.
    ASSERT_TRUE(AwaitUntil([] { return Files::Exists(Folder() / "player.json"); }));
    std::filesystem::remove(Folder() / "player.json");
    Files::Write(Folder() / "player.json" / "in the way", "");
    std::vector<bool> outcomes;
    Games().ReportScoreResult.Add(
        [&](const auto&, int64_t, const auto&, bool success) { outcomes.push_back(success); });
    Games().ReportScore("xp", 5);
    RunFrames();
    // A score is answered before it is stored, so the refusal can show up only as a warning later.
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_TRUE(AwaitUntil([this] { return Logs.Take(LogType::Warning, "cannot use its folder") == 1; }));
}

TEST_F(GamesBridgeTest, ASavedGameThatTheDiskRefusesIsAnsweredAsNotCommitted)
{
    SignIn();
    Load("Slot");
    Save("Slot", "first");
    ASSERT_EQ(LastStatus, Status::Success);
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        if (entry.path().extension() == ".slot")
            file = entry.path();
    ASSERT_FALSE(file.empty());
    std::filesystem::remove(file);
    Files::Write(file / "in the way", "");
    // A failed commit is answered as well, so the wait in Save ends and the status tells the
    // outcome.
    Save("Slot", "second");
    EXPECT_EQ(LastStatus, Status::InternalError);
    EXPECT_EQ(Logs.Take(LogType::Warning, "cannot use its folder"), 1);
}

TEST_F(GamesBridgeTest, EachSpanKeepsItsBestScore)
{
    using enum LeaderboardTimeSpan;
    // Two to the power of 40 does not fit into 32 bits, so a narrowed score would show.
    constexpr int64_t Huge = int64_t(1) << 40;
    NextRun(1);  // A Monday.
    Games().ReportScore("xp", Huge);
    Games().ReportScore(7, "xp", "lower");
    // Six days after Monday is the Sunday of the same week: the daily board is empty, the weekly
    // one still holds Huge. One day later a new week begins, and 9 becomes its best.
    NextRun(6);
    EXPECT_EQ(Best(Daily), -1);
    EXPECT_EQ(Best(Weekly), Huge);

    NextRun(1);
    Games().ReportScore("xp", 9);
    EXPECT_EQ(Best(Weekly), 9);
    EXPECT_EQ(Best(AllTime), Huge);
    EXPECT_EQ(Page.PlayerScore.Rank, 1);
    EXPECT_EQ(Page.Scores.at(0).UserId, Games().UserId());

    // The page holds the one score there is, so the next page is empty and still a success.
    Games().LoadMoreScores(Page, 10);
    RunFrames();
    EXPECT_EQ(Page.Status, ResponseStatus::Success);
    EXPECT_TRUE(Page.Scores.empty());
}

TEST_F(GamesBridgeTest, AchievementsOnlyRiseAndOutlastTheRun)
{
    std::vector<bool> outcomes;
    Games().IncrementAchievementResult.Add([&](const std::string&, int, bool success) { outcomes.push_back(success); });
    Games().IncrementAchievement("slayer", 1);
    SignIn();
    Games().IncrementAchievement("unknown", 1);
    Games().IncrementAchievement("slayer", 4);
    Games().RevealAchievement("slayer");
    RunFrames();
    // Refused without a sign-in, refused for an unknown name, then accepted.
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));

    NextRun();
    std::vector<int> steps;
    Games().LoadAchievementsResult.Add([&](const auto& list) { steps.push_back(list.at(0).CurrentSteps); });
    Games().LoadAchievements();
    // 70 is a percentage: of 10 steps it makes 7. The huge increment after it must stop at 10
    // instead of overflowing.
    Games().UnlockAchievement("slayer", 70);
    Games().LoadAchievements();
    Games().IncrementAchievement("slayer", std::numeric_limits<int>::max());
    Games().LoadAchievements();
    RunFrames();
    EXPECT_THAT(steps, ElementsAre(4, 7, 10));
}

// Damaged JSON does not block the sign-in: the text is kept under another name for rescue.
// Destroying the bridge before the next frame drops the answer to the load, so LastStatus stays at
// its initial value.
TEST_F(GamesBridgeTest, ADamagedRecordIsSetAsideAndAnswersDieWithTheBridge)
{
    Files::Write(Folder() / "player.json", "{\"Sessions\": ");
    SignIn();
    EXPECT_TRUE(Games().IsAuthenticated());
    EXPECT_EQ(Logs.Take(LogType::Warning, "damaged"), 1);
    EXPECT_EQ(Files::ReadText(Folder() / "player.json.damaged"), "{\"Sessions\": ");

    Games().LoadGame("Slot");
    Games().GetObject().Destroy();
    RunFrames(3);
    EXPECT_EQ(LastStatus, Status{});
}

using AndroidTest = EngineTest;

TEST_F(AndroidTest, OffAndroidEveryQuestionHasAFallback)
{
    EXPECT_EQ(AndroidUtil::GetAppVersionCode("a"), -99999999);
    EXPECT_FALSE(AndroidUtil::PackageExists("a"));
    EXPECT_EQ(AndroidUtil::GetApplicationVersion(), Application::Version());
    AndroidUtil::OpenAndroidRatePage("market://details?id=a");
    EXPECT_EQ(Logs.Take(LogType::Log, "only be opened on a real Android device"), 1);
    DeviceVibrator::Vibrate(10);
}

// "new" and "getSystemService vibrator" appear once although several calls use these objects, so
// they are kept after first use. The package search stops at "b", which is installed, and does not
// ask for "c".
TEST_F(AndroidTest, OnAndroidNativeObjectsAreMadeOnceAndCalledByName)
{
    FakeAndroid& android = FakeAndroid::Install();
    android.InstalledPackages = {"b"};

    EXPECT_TRUE(AndroidUtil::PackageExists(std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(AndroidUtil::GetApplicationName(), "native.answer");
    AndroidUtil::AddVideoToGallery("v.mp4", "video/mp4");
    DeviceVibrator::Vibrate(250);
    DeviceVibrator::CancelVibrate();

    EXPECT_THAT(android.Calls,
                ElementsAre("new", "PackageExists a", "PackageExists b", "GetAppName",
                            "AddVideoToGallery v.mp4 video/mp4", "getSystemService vibrator", "vibrate 250", "cancel"));
}

}  // namespace
}  // namespace Thalor::Plugins
