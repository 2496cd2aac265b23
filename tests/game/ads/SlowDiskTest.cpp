#include "engine/storage/Prefs.h"
#include "engine/tasks/WorkThread.h"
#include "game/ads/Feeds.h"
#include "support/SlowSync.h"

#include <mutex>

namespace Thalor::Game {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The feeds on a disk whose every sync takes seconds, as a network home folder or a stalled stick may.
class SlowDiskTest : public FeedsTest {
protected:
    /// Makes the disk slow when it is asked, from any thread; at the test's end it answers again.
    class LateSlowDisk {
    public:
        void BeginNow()
        {
            const std::scoped_lock lock(m_Mutex);
            if (!m_Disk)
                m_Disk.emplace(5s);
        }
        bool HasBegun()
        {
            const std::scoped_lock lock(m_Mutex);
            return m_Disk && m_Disk->Begun() > 0;
        }
        std::vector<std::thread::id> Threads()
        {
            const std::scoped_lock lock(m_Mutex);
            return m_Disk ? m_Disk->Threads() : std::vector<std::thread::id>{};
        }
        void LetThrough()
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_Disk)
                m_Disk->LetThrough();
        }

    private:
        std::mutex m_Mutex;
        std::optional<SlowSync> m_Disk;
    };

    /// Runs frames on the wall clock until a sync has begun, and half a second more, and gives the longest frame: none
    /// when no sync began within 20 s.
    std::optional<Seconds> LongestFrameUntilStalled(LateSlowDisk& disk)
    {
        Seconds longest{};
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        std::optional<std::chrono::steady_clock::time_point> stalledAt;
        while (std::chrono::steady_clock::now() < (stalledAt ? *stalledAt + 500ms : giveUp)) {
            const auto began = std::chrono::steady_clock::now();
            RunFrames();
            longest = std::max<Seconds>(longest, std::chrono::steady_clock::now() - began);
            if (!stalledAt && disk.HasBegun())
                stalledAt = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(1ms);
        }
        if (!stalledAt)
            return std::nullopt;
        return longest;
    }

    static Advertisement::NotificationData
    StoredNotices(const std::string& file = NotificationManager::NotificationListFilePath())
    {
        Advertisement::NotificationData stored;
        EXPECT_TRUE(Framework::FeedLists::TryLoadList(stored, file));
        return stored;
    }
};

TEST_F(SlowDiskTest, NoFrameWaitsForTheDiskToTakeAFeedsPictureListOrDownload)
{
    struct Writer {
        std::string_view What;
        /// Serves and fetches what comes before, while the disk still answers at once.
        std::function<void(LateSlowDisk&)> Prepare;
        /// Begins the write, which the frames that follow carry out.
        std::function<void(LateSlowDisk&)> Start;
        /// Once the disk answers again: whether the file is whole, and the game knows that it was written.
        std::function<bool()> IsWrittenAndKnown;
    };
    std::vector<std::string> announced;
    const Writer writers[]{
        {
            "a feed's picture",
            [this](LateSlowDisk& disk) {
                // The disk turns slow once the list is written, when the picture is asked for.
                Server.Handle("/slow-picture", [&disk, png = SunsetPng(256, 144)](const auto&) {
                    disk.BeginNow();
                    return LoopbackServer::Reply{.Body = png};
                });
                ServeNotices({Notice(1, Tag("ImageUrl", Server.Url("/slow-picture")))});
            },
            [](LateSlowDisk&) { News().StartDownload(); },
            [this] {
                AwaitTransfers();
                return News().IsDownloadCompleted() &&
                       Advertisement::LoadTexture(Cache::GetNoteImageFile("dunes.png")) != nullptr;
            },
        },
        {
            "the news list",
            [this](LateSlowDisk&) {
                ServeNotices({Notice(1, Tag("ImageName", ""))});
                FetchFeeds();
            },
            [](LateSlowDisk& disk) {
                disk.BeginNow();
                News().GetNotById(1)->Read = true;
                News().SaveNotificationList();
            },
            [this] {
                return AwaitUntil([] {
                    const auto notices = StoredNotices().Notifications;
                    return notices->size() == 1 && notices->front()->Read;
                });
            },
        },
        {
            "the download list and a video",
            [this](LateSlowDisk&) {
                ServeVideos({Video(7)});
                FetchFeeds();
            },
            [&announced](LateSlowDisk& disk) {
                Advertisement::FileDownloader::FileDownloaded.Add(
                    [&announced](std::string_view name) { announced.emplace_back(name); });
                disk.BeginNow();
                ASSERT_TRUE(Own().LoadVideo());
            },
            [this, &announced] {
                return AwaitUntil([&] { return Own().IsVideoReadyToShow() && announced.size() == 2; }) &&
                       Files::ReadText(Cache::GetFilePath("clip")) == Files::ReadText(TestData("clip.mp4"));
            },
        },
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.What);
        LateSlowDisk disk;
        writer.Prepare(disk);
        writer.Start(disk);
        const std::optional<Seconds> longest = LongestFrameUntilStalled(disk);
        ASSERT_TRUE(longest) << "Nothing was synced";
        // A frame's budget, generously: a sync takes 5 s.
        EXPECT_LT(longest->count(), 1.0);
        for (const std::thread::id thread : disk.Threads())
            EXPECT_NE(thread, std::this_thread::get_id());
        disk.LetThrough();
        EXPECT_TRUE(writer.IsWrittenAndKnown());
        Relaunch();
        AwaitTransfers();
    }
}

TEST_F(SlowDiskTest, AQuitWhileTheDiskHoldsAListsWriteEndsWithinItsBoundAndLeavesTheListWhole)
{
    const Texts notices{Notice(1, Tag("ImageName", "")), Notice(2, Tag("ImageName", ""))};
    ServeNotices(notices);
    FetchFeeds();
    const std::string noticesFile = NotificationManager::NotificationListFilePath();
    {
        // A disk that does not answer for half a minute: the game is not to wait for it.
        SlowSync disk(30s);
        // The feed comes again, and the list's write has begun when the player reads both notices, closes the page,
        // and quits with a setting still to store.
        News().LoadResources(NotificationManager::Load(Tag("Root", List("Notifications", notices))));
        ASSERT_TRUE(AwaitUntil([&] { return disk.Begun() > 0; }));
        News().GetNotById(1)->Read = true;
        News().GetNotById(2)->Read = true;
        News().SaveNotificationList();
        Prefs::SetInt("quit", 1);
        Prefs::Flush();

        const auto asked = std::chrono::steady_clock::now();
        Application::Quit();
        RunFrames();
        EndRun();
        const Seconds took = std::chrono::steady_clock::now() - asked;
        // The bound, and a second and a half for the rest of the end under a heavy load.
        EXPECT_LT(took.count(), Seconds(WorkThread::EndBound).count() + 1.5);
        EXPECT_GT(disk.Waiting(), 0) << "The disk answered: the quit may have waited for it";
        // The list that the writer had begun is not written again meanwhile on the main thread.
        for (const std::thread::id thread : disk.Threads())
            EXPECT_NE(thread, std::this_thread::get_id());
        // The disk takes what was left to it.
    }
    ASSERT_TRUE(WorkThread::AwaitLeftBehind(20s));

    // The list is whole, and holds all that the quit left to the disk.
    const Advertisement::NotificationData stored = StoredNotices(noticesFile);
    ASSERT_EQ(stored.Notifications->size(), 2u);
    EXPECT_TRUE(stored.Notifications->at(0)->Read && stored.Notifications->at(1)->Read);
    Relaunch();
    EXPECT_TRUE(News().GetNotById(1)->Read && News().GetNotById(2)->Read);
    EXPECT_EQ(Prefs::GetInt("quit"), 1);
    for (const auto& entry : std::filesystem::directory_iterator(Cache::RooPath()))
        EXPECT_EQ(entry.path().filename().string().find("_Tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace Thalor::Game
