/*
 * Tests the house ads end to end: which app of a feed is advertised, which of its files are
 * fetched and kept, how a showing plays and how views are reported. A test first puts a feed on
 * the local server, then fetches it, and reads the outcome from the manager that Ads() returns,
 * the cache folder and the requests that the server recorded. Relaunch starts another run over the
 * same stored data, so what holds after it without a new fetch was read from disk. The recorded
 * requests add up over the runs of a test.
 */
#include "engine/movie/Movie.h"
#include "game/ads/Feeds.h"
#include "support/FakeAndroid.h"

namespace Thalor::Game {
namespace {

TEST_F(FeedsTest, EachRunAdvertisesTheNextReadyAppByPriority)
{
    // Each app that must be passed over has a priority between two that may be shown, so taking it
    // by mistake would break the order. Unlisted (8, not among the names), Ended (7) and Endless
    // (6, a start but no end) would come between Nine and Five; Upright (4, a portrait picture
    // alone) and Persian (3, no English description) between Five and One.
    ServeApps({App("Five", 5), "", App("Nine", 9), App("One", 1), App("Unlisted", 8),
               App("Ended", 7, Date("StartDate", 2020) + Date("EndDate", 2021)),
               App("Endless", 6, Date("StartDate", 2020)),
               App("Upright", 4, List("Descriptions", {Tag("PortraitImageUrl", Server.Url("/picture"))})),
               App("Persian", 3, List("Descriptions", {Description(Val("Language", 1))}))},
              {"Five", "Nine", "One", "Ended", "Endless", "Upright", "Persian"});
    EXPECT_FALSE(Ads().IsAvailable());
    FetchFeeds();
    // The feed is fetched once and each relaunch moves on to the next app. The fourth run has come
    // past the end of the list and begins again with Nine.
    for (const char* name : {"Nine", "Five", "One", "Nine"}) {
        EXPECT_EQ(Ads().GetAppName(), name);
        Relaunch();
    }
    Relaunch(TimeSpan::FromDays(3 * 365 + 2));
    EXPECT_FALSE(Ads().IsAvailable());
}

TEST_F(FeedsTest, AnAppIsPassedOverOnceInstalledOrShownInThisRun)
{
    // Racer has the higher priority but asks for the install check, and its package is on the
    // device before the fetch, so the first choice already falls on Chess. LoadAppData then
    // chooses again within the run, where OnePerRun rules out Chess too and nothing is left.
    ServeApps({App("Racer", 2, Val("CheckInstall", true)), App("Chess", 1)}, {"Racer", "Chess"},
              Val("OnePerRun", true));
    FakeAndroid::Install().InstalledPackages = {"com.example.app"};
    FetchFeeds();
    EXPECT_EQ(Ads().GetAppName(), "Chess");
    Ads().LoadAppData();
    EXPECT_FALSE(Ads().IsAvailable());
}

TEST_F(FeedsTest, AppsOfOneNameGoByTheDatesOfTheFirstAndTheFirstDescriptionInTheLanguage)
{
    const std::string ended = Date("StartDate", 2020) + Date("EndDate", 2021);
    // The first Twin has no English description, so the title comes from the second. Dates are
    // settled by the first entry of a name: the second Late is not marked as ended and still stays
    // out.
    ServeApps({App("Twin", 3, List("Descriptions", {Description(Val("Language", 1))})),
               App("Twin", 2, List("Descriptions", {Description(Tag("Title", "Second"))})), App("Late", 1, ended),
               App("Late", 0)},
              {"Twin", "Late"});
    FetchFeeds();
    EXPECT_EQ(Ads().GetAppName(), "Twin");
    EXPECT_EQ(Ads().AppTitle(), "Second");
    // The index goes back and forth between the two Twins at 0 and 1; a 2 or 3 would mean that a
    // Late had come up.
    std::vector<int> shown;
    for (int run = 0; run < 3; ++run) {
        Ads().Next();
        shown.push_back(Ads().LastViewedIndex());
    }
    EXPECT_EQ(shown, (std::vector{1, 0, 1})) << "The first Late has ended, so neither is shown";
}

TEST_F(FeedsTest, OnlyAHigherVersionFetchesTheFilesAgain)
{
    // These bytes are no movie: HasMovie stays false, yet the download counts as completed, so
    // such a reply does not leave it open.
    Server.Serve("/stub", std::string(1023, 'x'));
    // Pairs of the version served and the picture requests expected by then, added up over the
    // runs: version 1 fetches once, version 1 again adds none, and version 2 brings the second.
    for (const auto& [version, fetches] : {std::pair(1, 1u), {1, 1u}, {2, 2u}}) {
        const std::string more = Val("Version", version) + Tag("MovieUrl", Server.Url("/stub"));
        ServeApps({App("a.b", 0, List("Descriptions", {Description(more)}))}, {"a.b"});
        FetchFeeds();
        EXPECT_EQ(Server.Requests("/picture").size(), fetches);
        // The cached name is built from the part of the app's name before the dot: a.b gives
        // a_L_English.jpg.
        EXPECT_TRUE(Cached().contains("a_L_English.jpg"));
        EXPECT_FALSE(Ads().HasMovie());
        EXPECT_TRUE(Ads().IsDownloadCompleted());
        Relaunch();
    }
}

TEST_F(FeedsTest, BehindThousandsOfAppsAnAppKeepsItsFilesInEveryLanguageAndFetchesThemAgainOnlyForAHigherVersion)
{
    // Enough apps, each without a picture but in two languages, that the passes over them go on over several frames.
    Texts apps, names;
    const std::string plain = Tag("Title", "Plain");
    const std::string persian = plain + Val("Language", 1);
    for (int index = 0; index < 4'000; ++index) {
        names.push_back(fmt::format("App{}", index));
        // Priorities run from 100,000 down to 96,001, so Chess with 0 stands behind all 4,000.
        apps.push_back(Tag("Name", names.back()) + Val("Priority", 100'000 - index) +
                       List("Descriptions", {plain, persian, persian}));
    }
    names.push_back("Chess");
    for (const auto& [version, fetches] : {std::pair(1, 1u), {2, 2u}}) {
        Texts feed = apps;
        // The Persian description adds no picture request while English is in use: the count goes
        // from 1 to 2 over the two versions, one for each.
        feed.push_back(App(
            "Chess", 0, List("Descriptions", {Description(Val("Version", version)), Description(Val("Language", 1))})));
        ServeApps(feed, names);
        // As if fetched while Persian was selected.
        Files::Write(Cache::GetFilePath("Chess_L_Persian.jpg"), SunsetPng(8, 8));
        Relaunch();
        // A large copy is read first, and holds the fetch back meanwhile.
        AwaitTransfers();
        FetchFeeds();
        EXPECT_EQ(Server.Requests("/picture").size(), fetches);
        EXPECT_TRUE(Cached().contains("Chess_L_English.jpg"));
        EXPECT_TRUE(Cached().contains("Chess_L_Persian.jpg"));
    }
}

TEST_F(FeedsTest, AHouseAdIsShownOpenedAndReportedWithoutLosingAView)
{
    const TestMenu menu = OpenMenu();
    menu.Ad->Menu->ShowPage(*menu.Ad);
    EXPECT_FALSE(menu.Ad->IsVisible());

    ServeApps({App("Racer", 0, List("Descriptions", {Description(Tag("MovieUrl", Server.Url("/clip")))}))}, {"Racer"});
    FetchFeeds();
    double played = 0;
    // Has to be added before ShowPage, as the movie plays within that call: the position is
    // checked right after it, with no frames run in between.
    Movie::Advanced.Add([&](double position) {
        played = position;
        if (position < 0.5)
            Input::Inject(InputEvent::Press(Key::Escape));
    });
    menu.Ad->Menu->ShowPage(*menu.Ad);
    EXPECT_GT(played, 1.5) << "A first showing cannot be skipped";
    RunSeconds(0.5);
    Press(*menu.Ad, "HouseAdOpen");
    EXPECT_EQ(Opened, Texts{"https://example.com/?a=1&b=2"});

    // This reply does not settle the report: the view is still counted as 1 after the relaunch.
    Server.Serve("/report", "success?");
    SkipGameTime(65);
    // The result is the app's name and its views joined by a bar. The hash is taken over result,
    // media and salt, run together in that order.
    const auto fields = Server.Requests("/report").at(0).Fields;
    EXPECT_EQ(fields, (decltype(fields){{"id", Device::Id()},
                                        {"media", "thalorBazaar"},
                                        {"result", "Racer|1"},
                                        {"hash", Md5("Racer|1thalorBazaarsalt")}}));
    Relaunch();
    FetchFeeds();
    EXPECT_EQ(Ads().GetAppViewCount("Racer"), 1);

    // An empty reply does settle it. One view is on its way when SetAsViewed books another, making
    // 2; the answer takes off just the one that was sent, which leaves 1, and the next report
    // brings it to 0. Clearing the count on the answer would lose the view booked in between.
    Server.Serve("/report", "");
    Ads().PostViewedApps();
    Ads().SetAsViewed();
    AwaitTransfers();
    EXPECT_EQ(Ads().GetViewedAppString(), "Racer|1");
    SkipGameTime(65);
    EXPECT_EQ(Ads().GetViewedAppString(), "Racer|0");
    EXPECT_FALSE(Ads().IsViewModified());
}

}  // namespace
}  // namespace Thalor::Game

namespace Thalor::Game {
namespace {

TEST_F(FeedsTest, AReplyIsParsedAndStoredOffTheMainThreadAndTakenInOnlyOnce)
{
    // The media lists both names, so Chess could be shown if its reply were taken.
    const std::string media = Tag("AppId", "thalorBazaar") + List("AppNames", {"Racer", "Chess"});
    const auto feed = [&](std::string_view name) {
        return Tag("Root", List("Apps", {App(name)}) + List("Medias", {media}));
    };
    Ads().TakeReply(feed("Racer"));
    EXPECT_TRUE(Ads().IsServerLoading());
    // One that arrives while the first is in hand is not taken: one transfer at a time.
    Ads().TakeReply(feed("Chess"));
    // The first reply is still in hand: nothing is available until its result has been taken in.
    EXPECT_FALSE(Ads().IsAvailable());
    AwaitTransfers();
    EXPECT_EQ(Ads().GetAppName(), "Racer");
    EXPECT_NE(Files::ReadText(Cache::GetFilePath("adv.xml")).find("Racer"), std::string::npos);
    Relaunch();
    EXPECT_EQ(Ads().GetAppName(), "Racer");
}

TEST_F(FeedsTest, AStoredFeedIsTakenIntoUseAsParsedWithoutReadingItsCopyBack)
{
    // A feed's copy may be tens of megabytes, whose tree would take ten times that: the records in hand are the copy.
    const std::string media = Tag("AppId", "thalorBazaar") + List("AppNames", {"Racer"});
    // No app is current before either, so the feed is taken in whole: with no apps too.
    for (const std::string& apps : {List("Apps", {}), List("Apps", {App("Racer")})}) {
        const auto feed = Advertisement::AdvertisementManager::Load(Tag("Root", apps + List("Medias", {media})));
        ASSERT_TRUE(feed);
        Ads().LoadResources(feed);
        AwaitTransfers();
        // Comparing addresses tells whether the manager uses the very records it was handed or
        // others read back from the file.
        EXPECT_EQ(&Ads().LocalAdData(), feed.get()) << apps;
        EXPECT_EQ(Ads().GetAppName(), feed->Apps->empty() ? "" : "Racer");
        Relaunch();
        EXPECT_EQ(Ads().LocalAdData().Apps->size(), feed->Apps->size()) << "The copy is what was taken in";
    }
}

TEST_F(FeedsTest, AManagerThatGoesWhileItsReplyIsParsedLeavesNothingBehind)
{
    // A large reply, so that it is likely still being parsed when both managers are destroyed
    // below.
    std::string apps;
    for (int index = 0; index < 20'000; ++index)
        apps += Tag("I", App(fmt::format("App{}", index)));
    const std::string reply = Tag("Root", fmt::format("<Apps Lenght=\"20000\">{}</Apps>", apps));
    Ads().TakeReply(reply);
    News().TakeReply(Tag("Root", List("Notifications", {Notice(1)})));
    Ads().GetObject().Destroy();
    News().GetObject().Destroy();
    RunFrames(2);
    Relaunch();
    EXPECT_FALSE(Ads().IsAvailable());
    AwaitTransfers();
}

}  // namespace
}  // namespace Thalor::Game
