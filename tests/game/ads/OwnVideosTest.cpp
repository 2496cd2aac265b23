/*
 * Tests the game's own rewarded videos, reached through Own() and InterstitialUI, and the
 * FileDownloader queue: which video is due, when a showing pays, and how views are saved and
 * reported. A booked view raises the video's count and puts its id on a pending list, which is
 * stored with the videos and shrinks once the server accepts a report. Feeds are merged and
 * written in the background while views go on being booked, so some tests stop between those steps
 * with AwaitWorker and HoldWriter to place a view at an exact moment, then relaunch to see what
 * reached the disk.
 */
#include "ads/custom/FileDownloader.h"
#include "ads/mediation/BannerAdManager.h"
#include "engine/audio/AudioListener.h"
#include "framework/io/settings/GameSecrets.h"
#include "framework/ui/PauseMenu.h"
#include "game/ads/Feeds.h"
#include "game/ads/InterstitialUI.h"
#include "support/FakeAndroid.h"

namespace Thalor::Game {
namespace {

TEST_F(FeedsTest, OurOwnVideoPaysWhenItsBannerClosesAndIsReported)
{
    // DayInterval 1 spaces the showings a day apart: at the end of the test the same day offers no
    // video and the next day does.
    ServeVideos({Video(7, Val("DayInterval", 1))});
    FetchFeeds();
    InterstitialUI& videos = *InterstitialUI::MyInstance();
    videos.SetActiveService("custom");
    ASSERT_TRUE(AwaitUntil([&] { return videos.IsVideoAvailable(); })) << "Loading in the background fetches it";

    auto& pause = Spawn<Framework::UI::PauseMenu>([](auto& menu) { menu.PauseTime = true; });
    Advertisement::BannerAdManager::EnableBanner();
    bool isPaid = false;
    videos.Show([&](bool completed, bool rewarded) { isPaid = completed && rewarded; });
    ASSERT_TRUE(RunUntil(IsBannerUp));
    // Following the link while the banner is up must not pay by itself; the answer comes when the
    // banner closes.
    Press(*Own().BannerView, "HouseAdOpen");
    EXPECT_EQ(Opened, Texts{"https://example.com/video"});
    EXPECT_FALSE(isPaid || Advertisement::BannerAdManager::IsBannerEnable);
    // A sum of 0 shows that both are 0, as neither goes below it, where a product would be 0 with
    // just one of them. Below, the product shows that both are back, since it would be 0 if either
    // had stayed there.
    EXPECT_EQ(Time::Scale() + AudioListener::Volume(), 0);

    Tap(Key::Menu);
    EXPECT_TRUE(isPaid && Advertisement::BannerAdManager::IsBannerEnable);
    pause.ShowPage(Kit::AddBlankPage<Framework::UI::MenuPage>(pause, "Page"));
    pause.Back();
    EXPECT_EQ(Time::Scale() * AudioListener::Volume(), 1) << "The pause menu heard the same key";
    EXPECT_EQ(videos.RewardCount(), 0);

    SkipGameTime(1);
    // The hash covers the video's id, the media id and the game's own hash key, joined in that
    // order without separators.
    const std::string hash = Md5("7thalorBazaar" + Plugins::GameSecrets::Instance().CustomInterstitialHash());
    const auto fields = Server.Requests(VideoReport).at(0).Fields;
    EXPECT_EQ(fields,
              (decltype(fields){{"vidid", "7"}, {"devid", Device::Id()}, {"gameid", "thalorBazaar"}, {"hash", hash}}));

    Relaunch();
    FetchFeeds();
    EXPECT_EQ(Own().FindVideo(7)->SuccessCount, 1);
    EXPECT_FALSE(Own().IsAnyVideoAvailable());
    // No fetch follows this start, so the stored list and the cached file must be enough to have
    // the video ready. The report went through in the first run and is not sent again.
    Relaunch(TimeSpan::FromDays(1));
    EXPECT_TRUE(Own().IsVideoReadyToShow());
    EXPECT_EQ(Server.Requests(VideoReport).size(), 1u);
}

TEST_F(FeedsTest, AVideoThatEndsEarlyOrDoesNotPlayIsNotBooked)
{
    Server.Serve("/junk", "no movie");
    // Two ways to fail: a Duration of 4, which the clip does not reach, and a file that is no
    // movie, with a Duration of 0 so that the length cannot be what fails it.
    for (const std::string& fault : {Val("Duration", 4), Val("Duration", 0) + Tag("VideoFileName", "junk") +
                                                             Tag("VideoUrl", Server.Url("/junk"))}) {
        ServeVideos({Video(7, fault)});
        Own().LoadServerData();
        AwaitTransfers();
        CacheVideo();

        // Shows twice in a row, as each call is owed an answer of its own: two times false, not
        // one.
        std::vector<bool> answers;
        for (int show = 0; show < 2; ++show)
            Own().ShowVideo([&](bool watched) { answers.push_back(watched); });
        RunSeconds(0.2);
        EXPECT_EQ(answers, std::vector(2, false));
        EXPECT_EQ(Own().FindVideo(7)->SuccessCount, 0);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(FeedsTest, TheFirstVideoThatIsDueIsChosen)
{
    FakeAndroid::Install().InstalledPackages = {"com.example.app"};
    // The first entry in feed order that may be shown wins, which is 9. RelateTo asks for a video
    // that is in the list and has showings left: 99 is missing and 4 has none, so 2 and 5 drop
    // out, while 1 serves for 9 although it is itself disabled. 6 is for another app, and 7 names
    // a package that is installed.
    ServeVideos({"", Video(1, Val("Enable", false)), Video(2, Val("RelateTo", 99)), Video(3, Val("Language", 1)),
                 Video(4, Val("ShowCount", 0)), Video(5, Val("RelateTo", 4)), Video(6, List("AppIds", {"other"})),
                 Video(7, List("Identifiers", {"com.example.app"})), Video(8, Date("LastViewTime", 2020, 0)),
                 Video(9, Val("RelateTo", 1) + Val("ShowCount", 1)), Video(10)});
    FetchFeeds();
    const auto chosen = Own().SelectVideoToShow();
    EXPECT_EQ(chosen->Id, 9);

    Own().LoadServerData();
    AwaitTransfers();
    // 9 may be shown once, so booking this view uses it up and the choice moves on to 10.
    Own().Success(*chosen);
    EXPECT_EQ(Own().SelectVideoToShow()->Id, 10) << "The view counts although a feed has replaced its record";
}

TEST_F(FeedsTest, AVideoListedTwiceIsFoundByItsFirstEntry)
{
    // Neither 3 is in English, so only 4 can be chosen, and only while the 3 that is found may be shown.
    const std::string persian = Val("Language", 1);
    const std::string spent = persian + Val("ShowCount", 0);
    // The same entries with the two 3s in either order. With the spent one first, the 3 that is
    // found has 0 showings and 4 falls with it; with the other first it has 9, the count of an
    // entry that sets none, and 4 can be chosen.
    for (const auto& [feed, isChosen] :
         {std::pair(Texts{Video(3, spent), Video(3, persian), Video(4, Val("RelateTo", 3))}, false),
          {Texts{Video(3, persian), Video(3, spent), Video(4, Val("RelateTo", 3))}, true}}) {
        ServeVideos(feed);
        Own().LoadServerData();
        AwaitTransfers();
        EXPECT_EQ(Own().FindVideo(3)->ShowCount, isChosen ? 9 : 0);
        EXPECT_EQ(Own().IsAnyVideoAvailable(), isChosen);
    }
}

TEST_F(FeedsTest, ViewsBookedWhileAFeedIsTakenInCountAndAreKept)
{
    // Enough videos that the worker takes a while to merge them.
    Texts videos;
    for (int id = 1; id <= 2000; ++id)
        videos.push_back(Video(id));
    ServeVideos(videos);
    // A refused report takes no ids off the pending list, so its length at the end can be compared
    // with all the views booked.
    Server.Serve(VideoReport, "refused");
    FetchFeeds();
    const auto before = Own().FindVideo(7);

    Own().LoadResources(CustomInterstitialManager::Load(Tag("Root", List("Videos", videos))));
    // Merged, and yet to be taken in by a frame.
    AwaitWorker();
    // Booked on the old record after the merge is done, so the merged list does not know of it:
    // the view must be carried over when that list is taken in.
    Own().Success(*before);
    // Ends at 11: the view above and one for each of the ten frames.
    int views = 1;
    // And one in each of the frames after, which take the merged list in and write it.
    for (int frame = 0; frame < 10; ++frame, ++views) {
        RunFrames(1);
        Own().Success(*Own().FindVideo(7));
    }
    AwaitTransfers();
    // Without this check the counts could hold just because the new list had not been taken in.
    ASSERT_NE(Own().FindVideo(7), before);
    EXPECT_EQ(Own().FindVideo(7)->SuccessCount, views);
    EXPECT_FALSE(Own().Data().IsDirty());

    Relaunch();
    AwaitTransfers();
    ASSERT_TRUE(Own().FindVideo(7));
    EXPECT_EQ(Own().FindVideo(7)->SuccessCount, views);
    EXPECT_EQ(Own().Data().SuccessVidoeIds->size(), size_t(views));
}

TEST_F(FeedsTest, AViewBookedWhileTheListIsStoredIsKeptWithItsReportAtAQuitAndAStoppedStoreHoldsNothingBack)
{
    // Enough videos that the worker takes a while with them.
    Texts videos;
    for (int id = 1; id <= 2000; ++id)
        videos.push_back(Video(id));
    const std::string feed = Tag("Root", List("Videos", videos));
    ServeVideos(videos);
    Server.Serve(VideoReport, "refused");
    FetchFeeds();
    // A feed arrives, and the file writer is to write the list once it is free.
    const auto takeInHeld = [&] {
        // The order of these steps places the write: the merge is done, the writer is held, and
        // one frame then takes the merged list in and leaves its write waiting. Were the writer
        // held after that frame, the write could already be through.
        Own().LoadResources(CustomInterstitialManager::Load(feed));
        AwaitWorker();
        auto isHeld = HoldWriter();
        RunFrames(1);
        return isHeld;
    };

    // A view is booked, whose save waits for the worker's write, and the player quits.
    *takeInHeld() = false;
    Own().Success(*Own().FindVideo(7));
    Relaunch();
    AwaitTransfers();
    EXPECT_EQ(Own().FindVideo(7)->SuccessCount, 1);
    // The id is still pending as well as counted, so the view can be reported in the new run.
    EXPECT_EQ(*Own().Data().SuccessVidoeIds, std::vector<int32_t>{7});

    // The store's task stops halfway, with the object that it runs on: the next save writes, and reports go out.
    const auto isHeld = takeInHeld();
    Own().GetObject().SetActive(false);
    *isHeld = false;
    Own().GetObject().SetActive(true);
    // A stopped task must not leave the manager marked as loading, or what waits for the loading
    // to end would wait for good.
    EXPECT_FALSE(Own().IsServerLoading());
    Own().Success(*Own().FindVideo(7));
    // Reads the file itself and not the manager's list: 2 is the view kept over the quit and the
    // one just booked.
    EXPECT_TRUE(RunUntil([] {
        return Framework::FeedLists::LoadList<Advertisement::CustomInterstitialData>(
                   CustomInterstitialManager::CustomInterstitialListFilePath())
                   ->SuccessVidoeIds->size() == 2;
    }));
    // Once the feed that follows the start has come, and its list is written.
    FetchFeeds();
    SkipGameTime(1);
    EXPECT_TRUE(AwaitUntil([&] { return !Server.Requests(VideoReport).empty(); }));
}

TEST_F(FeedsTest, PendingReportsOutliveTheRunAndGoOutInHalves)
{
    const auto pending = [] { return Own().Data().SuccessVidoeIds->size(); };
    ServeVideos({Video(7)});
    Server.Serve(VideoReport, "refused");
    FetchFeeds();
    // Four views in a row lead to one request within the second, and its refusal leaves all four
    // pending.
    for (int view = 0; view < 4; ++view)
        Own().Success(*Own().FindVideo(7));
    SkipGameTime(1);
    EXPECT_EQ(Server.Requests(VideoReport).size(), 1u);

    Server.Serve(VideoReport, "success");
    Relaunch();
    // Reports wait for the feed: two seconds into the new run all 4 are still pending, though the
    // server would now accept them.
    RunSeconds(2);
    EXPECT_EQ(pending(), 4u);
    FetchFeeds();
    // An accepted report clears half of what is pending: 4 becomes 2 here, and 2 becomes 1 in the
    // 300 seconds after.
    SkipGameTime(1);
    EXPECT_EQ(pending(), 2u);
    SkipGameTime(300);
    EXPECT_EQ(pending(), 1u);

    Own().MediaId.clear();
    SkipGameTime(320);
    EXPECT_EQ(Logs.Take(LogType::Error, "MediaId is invalid"), 1);
}

TEST_F(FeedsTest, ACutDownloadLeavesNoFileAndStaysQueuedOnce)
{
    const auto queued = [] { return Advertisement::FileDownloader::Instance()->Data().Files->size(); };
    // The reply breaks off before its end, and the part that came must not be kept as a file.
    Server.Handle("/file", [](const auto&) { return LoopbackServer::Reply{.Body = "whole", .CutShort = true}; });
    // The second pass adds the same name again, yet the queue holds it once after the relaunch.
    // Requests are counted by path, whatever the query.
    for (size_t pass = 1; pass <= 2; ++pass) {
        Advertisement::FileDownloader::AddFile("nodot", Server.Url("/file?a=1&b=2"));
        ASSERT_TRUE(AwaitUntil([&] { return Server.Requests("/file").size() >= pass; }));
    }
    Relaunch();
    EXPECT_EQ(queued(), 1u);
    EXPECT_FALSE(Cached().contains("nodot"));

    Texts announced;
    // Added before the server gives a whole reply, so that the announcement cannot be missed.
    Advertisement::FileDownloader::FileDownloaded.Add([&](std::string_view name) { announced.emplace_back(name); });
    Server.Serve("/file", "whole");
    ASSERT_TRUE(AwaitUntil([&] { return queued() == 0; }));
    RunFrames(2);
    EXPECT_EQ(Files::ReadText(Cache::GetFilePath("nodot")), "whole");
    EXPECT_EQ(announced, Texts{"nodot"});
}

TEST_F(FeedsTest, AnEmptyReplyOrAnEntryWithoutNameOrAddressLeavesNoFileAndStaysQueued)
{
    using Advertisement::FileDownloader;
    const auto requests = [&](const char* path) { return Server.Requests(path).size(); };
    Server.Serve("/empty", "");
    FileDownloader::AddFile("blank", Server.Url("/empty"));
    FileDownloader::AddFile("", Server.Url("/unnamed"));
    FileDownloader::AddFile("nowhere", "");
    ASSERT_TRUE(AwaitUntil([&] { return requests("/empty") == 1; }));

    // Joins the queue after this pass, and brings the next one forward.
    FileDownloader::AddFile("again", Server.Url("/empty?again"));
    // The second pass asks for blank once more and for the new entry for the first time: 1 + 2 =
    // 3, as both addresses count under one path.
    ASSERT_TRUE(AwaitUntil([&] { return requests("/empty") == 3; }));
    EXPECT_EQ(requests("/unnamed"), 0u);
    EXPECT_FALSE(Cached().contains("blank") || Cached().contains("nowhere"));
    std::vector<std::string> queued;
    for (const auto& file : *FileDownloader::Instance()->Data().Files)
        queued.push_back(*file->FileName);
    // The entry with no name and the one with no address stay in the queue as well, each once,
    // though two passes have gone by without a file for them.
    for (const char* name : {"blank", "", "nowhere", "again"})
        EXPECT_EQ(std::ranges::count(queued, name), 1) << name;
}

}  // namespace
}  // namespace Thalor::Game
