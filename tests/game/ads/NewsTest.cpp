#include "ads/houseads/MarketUtility.h"
#include "engine/core/Compression.h"
#include "framework/feeds/AppSetting.h"
#include "game/ads/Feeds.h"
#include "support/FakeAndroid.h"

#include <atomic>

namespace Thalor::Game {
namespace {

TEST_F(FeedsTest, NoticesAreChosenByGameLanguageAndDatesAndAFailedFeedIsFetchedAgain)
{
    FetchFeeds();
    const std::string feed = Tag(
        "Root",
        List("Notifications",
             {Notice(1), "", Notice(2, Tag("AppId", "other")), Notice(3, Val("Language", 1) + Tag("Text", "خبر")),
              Notice(4, Date("StartDate", 2020) + Date("EndDate", 2021)), Notice(5, Date("StartDate", 2020)),
              Notice(6, Date("StartDate", 2026) + Date("EndDate", 2027)),
              Notice(7, Date("StartDate", 2020, 0) + Date("EndDate", 2027)), Notice(8, Tag("AppId", "thalorBazaar"))}));
    Server.Serve(NewsFeed, std::string(AsText(Compression::Compress(AsBytes(feed), Compression::Container::Gzip))));
    Time::SetScale(0);
    Time::AccountForPause(200);
    RunFrames(2);
    AwaitTransfers();
    EXPECT_EQ(NoticeIds(), (std::vector{1, 8}));
    EXPECT_EQ(*News().GetNotById(3)->Text, "خبر");
    EXPECT_EQ(Server.Requests("/picture").size(), 1u);

    Relaunch(TimeSpan::FromDays(300));
    EXPECT_EQ(NoticeIds(), std::vector{6});
}

TEST_F(FeedsTest, AForcedNoticeOpensThePageOnceAndWhatWasReadStaysRead)
{
    ServeNotices({Notice(1, Val("ForceShow", true)), Notice(2, Tag("Link", "") + Tag("ImageName", "")), Notice(3)});
    FetchFeeds();
    TestMenu menu = OpenMenu();
    const NotificationItemView& details = *menu.News->ItemView->GetObject().Get<NotificationItemView>();
    EXPECT_EQ(details.Title->Text, "Notice 1");
    EXPECT_TRUE(details.Image->Sprite);
    Press(details, "NewsOpenLink");
    EXPECT_EQ(Opened, Texts{"https://example.com/news"});

    News().LoadServerData();
    AwaitTransfers();
    const NotificationItem& row = *menu.News->ScrollView->GetObject(1)->Get<NotificationItem>();
    EXPECT_EQ(row.Text->Text, "<b>Notice 2</b>");
    Click(RectTransform::Of(row.GetObject()).ScreenRect().Center());
    EXPECT_EQ(row.Text->Text, "Notice 2");
    EXPECT_FALSE(details.Button->IsActive() || details.Image->IsEnabled());
    menu.News->Back();

    Relaunch();
    FetchFeeds();
    menu = OpenMenu();
    EXPECT_FALSE(menu.News->IsVisible());
    EXPECT_EQ(menu.Button->UnreadText->Text, "1");
}

TEST_F(FeedsTest, ANoticeListedTwiceIsFoundAndKeptReadByItsFirstEntry)
{
    ServeNotices({Notice(1, Tag("Title", "First")), Notice(1, Tag("Title", "Second"))});
    FetchFeeds();
    EXPECT_EQ(*News().GetNotById(1)->Title, "First");
    News().GetNotifications().at(0)->Read = true;

    ServeNotices({Notice(1, Tag("Title", "Again"))});
    News().LoadServerData();
    AwaitTransfers();
    EXPECT_EQ(*News().GetNotById(1)->Title, "Again");
    EXPECT_TRUE(News().GetNotById(1)->Read);
}

TEST_F(FeedsTest, NoticesReadWhileAFeedIsTakenInStayReadAndAreKept)
{
    const int count = 2000;
    const std::string feed = FetchManyNotices(count);
    const auto readIds = [] {
        std::vector<int> ids;
        for (int id = 1; id <= 20; ++id)
            if (News().GetNotById(id)->Read)
                ids.push_back(id);
        return ids;
    };
    // As the news page does when it closes.
    const auto closePageAndRestart = [&] {
        News().SaveNotificationList();
        Relaunch();
        AwaitTransfers();
        EXPECT_EQ(News().GetNotifications().size(), size_t(count));
    };

    // Read once the worker is done with what it was handed and before a frame takes that in.
    News().LoadResources(NotificationManager::Load(feed));
    AwaitWorker();
    News().GetNotById(7)->Read = true;
    AwaitTransfers();
    EXPECT_EQ(readIds(), std::vector{7});
    closePageAndRestart();
    EXPECT_EQ(readIds(), std::vector{7});

    // Takes the feed in again, and holds the file writer, which is then to write the list, until the flag is cleared.
    const auto takeInHeld = [&] {
        News().LoadResources(NotificationManager::Load(feed));
        AwaitWorker();
        auto isHeld = HoldWriter();
        RunFrames(1);
        return isHeld;
    };

    // Read after the list was copied for the worker to write, while the worker is still busy.
    const auto isHeld = takeInHeld();
    News().GetNotById(8)->Read = true;
    *isHeld = false;
    AwaitTransfers();
    EXPECT_EQ(readIds(), (std::vector{7, 8}));
    closePageAndRestart();
    EXPECT_EQ(readIds(), (std::vector{7, 8}));

    // The page closed while the worker still has the list to write: its save is made after the worker's, and neither
    // races it for the file nor is overwritten by the older copy.
    const auto isHeldAgain = takeInHeld();
    News().GetNotById(9)->Read = true;
    News().SaveNotificationList();
    *isHeldAgain = false;
    AwaitTransfers();
    Relaunch();
    AwaitTransfers();
    EXPECT_EQ(readIds(), (std::vector{7, 8, 9}));
}

TEST_F(FeedsTest, ANoticeReadWhileTheListIsStoredIsKeptAtAQuitAndAStoppedStoreHoldsNothingBack)
{
    const int count = 2000;
    const std::string feed = FetchManyNotices(count);
    // A feed arrives, and the file writer is to write the list once it is free.
    const auto takeInHeld = [&] {
        News().LoadResources(NotificationManager::Load(feed));
        AwaitWorker();
        auto isHeld = HoldWriter();
        RunFrames(1);
        return isHeld;
    };
    const auto isReadOnDisk = [](int id) {
        const auto stored = Framework::FeedLists::LoadList<Advertisement::NotificationData>(
            NotificationManager::NotificationListFilePath());
        const auto notice = FindRecord(*stored->Notifications, [&](const auto& each) { return each.Id == id; });
        return notice && notice->Read;
    };

    // The player reads a notice and closes the page, whose save waits for the worker's write, and quits.
    *takeInHeld() = false;
    News().GetNotById(7)->Read = true;
    News().SaveNotificationList();
    Relaunch();
    AwaitTransfers();
    EXPECT_TRUE(News().GetNotById(7)->Read);

    // The store's task stops halfway, with the object that it runs on: the next save writes, and the feed comes again.
    const auto isHeld = takeInHeld();
    News().GetObject().SetActive(false);
    *isHeld = false;
    News().GetObject().SetActive(true);
    EXPECT_FALSE(News().IsServerLoading());
    News().GetNotById(8)->Read = true;
    News().SaveNotificationList();
    EXPECT_TRUE(RunUntil([&] { return isReadOnDisk(8); }));
    const size_t fetched = Server.Requests(NewsFeed).size();
    News().StartDownload();
    FetchFeeds();
    EXPECT_EQ(Server.Requests(NewsFeed).size(), fetched + 1);
    EXPECT_EQ(News().GetNotifications().size(), size_t(count));
}

TEST_F(FeedsTest, ANoticeOpensItsLinkAsItsLinkTypeSays)
{
    using namespace Advertisement;
    ServeNotices({Notice(1, Val("LinkType", 3) + Tag("Link", "not a link")),
                  Notice(2, Val("LinkType", 2) + Tag("Link", "com.example.app")),
                  Notice(3, Val("LinkType", 1) + Tag("Link", "com.example.app")), Notice(4, Val("LinkType", 0)),
                  Notice(5, Val("LinkType", 3) + Tag("Link", ""))});
    FetchFeeds();
    FakeAndroid& android = FakeAndroid::Install();
    for (int id = 1; id <= 5; ++id)
        NotificationManager::OpenLink(News().GetNotById(id));
    NotificationManager::OpenLink(nullptr);

    const auto market = [](const std::string& link) { return "OpenRatePage " + link; };
    EXPECT_EQ(android.Calls,
              (Texts{"new",
                     market(MarketUtility::GetAndroidDeveloperURL(Framework::AppSetting::Instance()->DeveloperName,
                                                                  Framework::AppSetting::Market)),
                     market(MarketUtility::GetAndroidURL("com.example.app", Framework::AppSetting::Market)),
                     market(MarketUtility::GetAndroidURL("com.example.app", MarketType::Global))}));
    EXPECT_EQ(Opened, Texts{"https://example.com/news"});
}

}  // namespace
}  // namespace Thalor::Game
