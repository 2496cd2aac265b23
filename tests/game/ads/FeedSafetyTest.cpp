/*
 * Plays the ad, news and video feeds from a loopback server that may be gone, broken, hostile or
 * too generous, and checks what is left in the ad folder, the logs and the server's list of
 * requests. A test sets up the replies, calls FetchFeeds and looks at the result; Relaunch stands
 * between two rounds, so that the second starts from what the first left on disk. Logs.Take
 * removes the messages it counts, so a later count sees just the new ones, and the order of the
 * Take calls matters.
 */
#include "ads/mediation/InterstitialManager.h"
#include "engine/storage/Prefs.h"
#include "game/ads/Feeds.h"
#include "game/core/SceneNames.h"
#include "game/startup/InitializeGame.h"
#include "online/logging/Logger.h"
#include "support/FullDisk.h"
#include "support/RefusedGzip.h"

namespace Thalor::Game {
namespace {

TEST_F(FeedsTest, WhatArrivedIsStillThereAfterARestartWithTheServerGone)
{
    CacheEverything();
    ExpectEverythingCached();
    EXPECT_EQ(Server.Requests(AdFeed).at(0).Target, AdFeed + "?202561");

    // From here on nothing can arrive, so what the second check finds must come from the copies
    // that the first fetch stored.
    Deploy(LoopbackServer::DeadUrl());
    FetchFeeds();
    ExpectEverythingCached();

    // The start scene must show its background without a server too, with a sprite set and the
    // object active.
    Scenes::Load(Game::SceneNames::InitGame);
    RunFrames(2);
    const UiImage& background = *Scenes::FindFirst<Game::InitializeGame>()->Background;
    EXPECT_TRUE(background.Sprite && background.GetObject().IsActive());
}

TEST_F(FeedsTest, EachAdFeedThatBringsNothingIsFetchedAgainAfterTwoHundredSecondsOfRealTime)
{
    // Opens with the two bytes that mark gzip, with no valid stream behind them. The space ends
    // the hex escape, which would otherwise swallow the letters d and a.
    const std::string damagedGzip = "\x1F\x8B damaged";
    for (const std::string& reply : {std::string(), damagedGzip, std::string("<Root><Apps")}) {
        for (const std::string& feed : {AdFeed, NewsFeed, VideoFeed})
            Server.Serve(feed, reply);
        Relaunch();
        FetchFeeds();
        const auto fetches = [&] {
            return std::vector{Server.Requests(AdFeed).size(), Server.Requests(NewsFeed).size(),
                               Server.Requests(VideoFeed).size()};
        };
        const std::vector<size_t> first = fetches();
        // The fetch failed within the 3.1 s of FetchFeeds, after the first second.
        Time::SetScale(0);
        // The game clock stands still, so the accounted pause alone can bring the next fetch. At
        // this point the failure lies at most 2.1 s back: 195 s more make about 197 and stay short
        // of 200, while the further 6 s below make at least 201 and pass it.
        Time::AccountForPause(195);
        RunFrames(2);
        AwaitTransfers();
        EXPECT_EQ(fetches(), first) << "Not sooner";
        Time::AccountForPause(6);
        RunFrames(2);
        AwaitTransfers();
        // One more request for each feed, not several: the retry must not repeat itself within the
        // two frames.
        EXPECT_EQ(fetches(), (std::vector{first[0] + 1, first[1] + 1, first[2] + 1})) << reply;
        Time::SetScale(1);
    }
}

TEST_F(FeedsTest, AFeedWithNoAddressIsWarnedOfOnlyWhereTheDeploymentNamesAServer)
{
    // The shipped deployment names no server and plays offline on purpose: a plain start must not look broken.
    for (const bool hasServer : {true, false}) {
        SCOPED_TRACE(hasServer);
        // The same message is expected either way, and just its level changes: a warning with a
        // server, a plain log line without.
        Deploy(hasServer ? Server.Url("") : "");
        News().Url.clear();
        RunSeconds(1.5);
        EXPECT_EQ(Logs.Take(LogType::Warning, "Invalid notification address"), hasServer ? 1 : 0);
        EXPECT_EQ(Logs.Take(LogType::Log, "Invalid notification address"), hasServer ? 0 : 1);
    }
    // The deployment without a server is still in place, and more time must not raise the message
    // to a warning.
    RunSeconds(3);
    EXPECT_EQ(Logs.Take(LogType::Warning, "address"), 0);
}

TEST_F(FeedsTest, BrokenFeedsLoseNothingThatWasCached)
{
    CacheEverything();
    // Taken before the first bad reply and never renewed, so damage by one reply also fails the
    // rounds after it.
    const auto before = Cached();

    // One document names the lists of all three feeds, so the same body can be served for each of
    // them.
    const auto lists = [](std::string_view length) {
        return fmt::format(R"(<Root><Apps Lenght="{0}" /><Videos Lenght="{0}" /><Notifications Lenght="{0}" /></Root>)",
                           length);
    };
    // Each of 100 media claims three lists of 1000 entries and holds none of them, which makes
    // 300,000 claimed entries from a small reply.
    const std::string padded = R"(<AppNames Lenght="1000" /><AppIds Lenght="1000" /><Markets Lenght="1000" />)";
    // The counts of two thousand million and of -1 must not be taken at their word. The body with
    // counts of 0 is a well-formed empty feed: just the cut connection tells it from a real one,
    // and believing it would clear what is cached.
    const LoopbackServer::Reply replies[]{
        {.Body = "<Root><Apps"},
        {.Body = "<html>Sign in to this network</html>"},
        {.Body = "\x1f\x8b damaged"},
        {.Body = lists("2000000000")},
        {.Body = lists("-1")},
        {.Body = Tag("Root", List("Medias", Texts(100, padded)))},
        {.Body = lists("0"), .CutShort = true},
        {.Status = 302, .RedirectTo = "file:///etc/hostname"},
    };
    for (const LoopbackServer::Reply& reply : replies) {
        SCOPED_TRACE(reply.Body.substr(0, 40));
        for (const std::string& feed : {AdFeed, NewsFeed, VideoFeed})
            Server.Handle(feed, [reply](const auto&) { return reply; });
        Relaunch();
        FetchFeeds();
        ExpectEverythingCached();
        // Compares contents as well as names, so a file that was overwritten shows up like one
        // that is missing.
        EXPECT_EQ(Cached(), before);
    }
}

TEST_F(FeedsTest, AHostileFeedReachesNothingOutsideTheAdFolderAndOpensNothing)
{
    // Lies in the data folder, outside the ad folder, where the names with ".." below try to reach
    // it.
    const std::filesystem::path victim = Application::DataDir() / "victim.png";
    Files::Write(victim, SunsetPng(8, 8));
    const std::string local = "file://" + victim.string();
    const auto countOutside = [] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator(Application::DataDir()),
            [](const auto& entry) { return entry.path().filename().string().starts_with("victim"); });
    };
    // The address itself is an ordinary one of the server and the reply then points at a local
    // file, so a check of the feed's address alone would not stop it.
    Server.Handle("/detour", [&](const auto&) { return LoopbackServer::Reply{.Status = 302, .RedirectTo = local}; });

    const std::string links = Tag("Webpage", local) + Tag("MovieUrl", local) + Tag("PortraitImageUrl", local);
    ServeApps({App("../victim.x", 0, List("Descriptions", {Description(links)}))}, {"../victim.x"});
    ServeNotices({Notice(1, Tag("ImageName", "..\\../victim.png") + Tag("Link", local)),
                  Notice(2, Tag("ImageUrl", Server.Url("/detour")) + Tag("Link", "mailto:a@example.com"))});
    // Videos 1 to 6 each carry a file name or a directory that must be refused; ADV.xml differs
    // from the feed's own adv.xml by case alone. Video 7 has plain names and bad addresses, so it
    // is kept and can be clicked below.
    ServeVideos(
        {Video(1, Tag("VideoFileName", "../victim.mp4")), Video(2, Tag("ImageFileName", "../victim.png")),
         Video(3, Tag("ImageFileName", "..")), Video(4, Tag("ImageFileName", "ADV.xml")),
         Video(5, Tag("Directory", "Movies\\..\\..")), Video(6, Tag("VideoFileName", "..\\victim")),
         Video(7, Tag("VideoUrl", local) + Tag("ImageUrl", Server.Url("/detour")) + Tag("Link", "market://x"))});
    FetchFeeds();
    EXPECT_EQ(Logs.Take(LogType::Warning, "Skipped video"), 6);
    Own().LoadVideo();
    ASSERT_TRUE(AwaitUntil([&] { return Server.Requests("/detour").size() >= 3; }));

    Ads().OpenPage();
    for (const auto& notice : News().GetNotifications())
        NotificationManager::OpenLink(notice);
    Own().BannerView->Show(Own().FindVideo(7), false, {});
    Own().BannerView->Click();
    // One warning for the app's page, two for the notices and one for the click on the banner of
    // video 7. The mailto link counts too, since it is no web address.
    EXPECT_EQ(Logs.Take(LogType::Warning, "is not a web address"), 4);
    EXPECT_EQ(Opened, Texts{});

    Texts names;
    for (const auto& [name, content] : Cached())
        names.push_back(name);
    // Of "../victim.x" and "..\../victim.png" just the last part survives, without its extension,
    // so both pictures land inside the ad folder under the usual endings.
    EXPECT_EQ(names, (Texts{"DownloadList.xml", "NotificationList.xml", "adv.xml", "custominterstitial.xml",
                            "victim_L_English.jpg", "victim_Note.jpg"}));
    // The one file counted is the victim that the test wrote itself.
    EXPECT_EQ(countOutside(), 1);
    EXPECT_EQ(Files::ReadText(victim), SunsetPng(8, 8));
}

TEST_F(FeedsTest, AVideoForTheSharedStorageStaysInTheDataFolderAndOnlyADirectoryThatLeavesItIsRefused)
{
    // Trimmed of their outer separators, as the storage joins them, these are plain folders of it.
    const std::vector<std::pair<std::string, std::string>> plain{
        {"Movies/Ours/", "Movies/Ours"}, {"/Movies", "Movies"}, {"/DCIM/Thalor", "DCIM/Thalor"},
        {"Movies\\Ours", "Movies/Ours"}, {"//tmp/", "tmp"},     {"\\\\host\\share", "host/share"}};
    // These hold a dot segment, an empty segment in the middle, a drive letter or nothing but
    // separators. "Movies/.." is refused although it would end in the storage's own root.
    const Texts hostile{"/",
                        "\\",
                        "../Movies",
                        "Movies/../..",
                        "Movies/..",
                        "..",
                        ".",
                        "./Movies",
                        "/..",
                        "Movies/./Ours",
                        "Movies//Ours",
                        "C:",
                        "C:\\Movies",
                        "D:Movies",
                        "Movies\\..\\..",
                        "\\..\\Movies"};
    // Ids follow the order of the two lists: the 6 plain directories get 1 to 6 and the 16 hostile
    // ones 7 to 22.
    Texts videos;
    for (const auto& [directory, joined] : plain)
        videos.push_back(Video(int(videos.size()) + 1, Tag("Directory", directory)));
    for (const std::string& directory : hostile)
        videos.push_back(Video(int(videos.size()) + 1, Tag("Directory", directory)));
    ServeVideos(videos);
    FetchFeeds();
    // The quotes belong to the searched text, so that ".." does not also match the warning for
    // "../Movies".
    for (const std::string& directory : hostile)
        EXPECT_EQ(Logs.Take(LogType::Warning, fmt::format("directory \"{}\" names a place", directory)), 1)
            << directory;
    // The warnings about directories are skip messages themselves and were taken above; one left
    // over would mean that a plain directory was refused.
    EXPECT_EQ(Logs.Take(LogType::Warning, "Skipped video"), 0);
    // Control characters are put to the check directly, without a feed in between.
    for (const std::string directory : {"Movies\tOurs", "Movies\nOurs", "Mov\x7Fies"})
        EXPECT_FALSE(Cache::IsPlainDirectory(directory)) << directory;

    for (int id = 1; const auto& [directory, joined] : plain) {
        ASSERT_TRUE(Own().FindVideo(id)) << directory;
        // The id moves on here, after the assertion above has used it, so both lines speak of the
        // same video.
        EXPECT_EQ(Own().FindVideo(id++)->VideoPath(), (Application::DataDir() / "Shared" / joined / "clip").string());
    }
    ASSERT_EQ(Own().SelectVideoToShow(), Own().FindVideo(1));
    CacheVideo();
    const std::filesystem::path shared = Application::DataDir() / "Shared/Movies/Ours/clip";
    EXPECT_EQ(Files::ReadText(shared), Files::ReadText(TestData("clip.mp4")));
}

TEST_F(FeedsTest, TheCopiesThatADesktopKeptInTheAdFolderBeforeItHadASharedFolderAreMovedThere)
{
    const std::filesystem::path shared = Application::DataDir() / "Shared";
    // Videos 3 and 4 share the file name "own", but just the fourth names a directory. A file of
    // that name in the ad folder may therefore be the third's and has to stay there.
    ServeVideos(
        {Video(1, Tag("Directory", "Movies")), Video(2, Tag("Directory", "/DCIM/") + Tag("VideoFileName", "old")),
         Video(3, Tag("VideoFileName", "own")), Video(4, Tag("Directory", "Movies") + Tag("VideoFileName", "own"))});
    FetchFeeds();
    // As a run before left them: in the ad folder, where the videos that name a directory went then.
    Files::Write(Cache::GetFilePath("clip"), Files::ReadText(TestData("clip.mp4")));
    Files::Write(Cache::GetFilePath("old"), "fetched before");
    std::filesystem::create_directories(shared / "DCIM");
    // Where the shared folder already has the file, that copy wins and the one in the ad folder is
    // deleted.
    Files::Write(shared / "DCIM/old", "fetched since");
    Files::Write(Cache::GetFilePath("own"), "of the video without a directory");

    // No FetchFeeds here: a launch and two frames must be enough to move the files, going by the
    // list stored before.
    Relaunch();
    RunFrames(2);
    EXPECT_EQ(Files::ReadText(shared / "Movies/clip"), Files::ReadText(TestData("clip.mp4")));
    EXPECT_EQ(Files::ReadText(shared / "DCIM/old"), "fetched since");
    EXPECT_EQ(Files::ReadText(Cache::GetFilePath("own")), "of the video without a directory");
    EXPECT_FALSE(Files::Exists(shared / "Movies/own"));
    for (const char* gone : {"clip", "old"})
        EXPECT_FALSE(Files::Exists(Cache::GetFilePath(gone))) << gone;

    // Moved, the first video's file is not fetched again.
    const size_t fetched = Server.Requests("/clip").size();
    ASSERT_EQ(Own().SelectVideoToShow(), Own().FindVideo(1));
    CacheVideo();
    EXPECT_EQ(Server.Requests("/clip").size(), fetched);
}

TEST_F(FeedsTest, TheAdFolderKeepsNoMoreThanOneFeedMayAndOnlyWhatTheCurrentFeedShows)
{
    // What ships, as the README gives it: the cases below set bounds of their own.
    const auto expectShippedBounds = [](const Advertisement::AdFeedManager& feed) {
        EXPECT_EQ(feed.FileCountBound, 100);
        // That is 100 MiB, or 104,857,600 bytes.
        EXPECT_EQ(feed.FileSizeBound, size_t(100) << 20);
    };
    expectShippedBounds(Ads());
    expectShippedBounds(News());

    const std::string picture = SunsetPng(8, 8);
    // Pictures are stored as JPEG, so the size bound has to be reckoned from the encoded copy and
    // not from the PNG that is served.
    const size_t pictureSize = Texture::Decode(AsBytes(picture))->Pixels().EncodeJpg().size();
    Server.Serve("/small", picture);
    // The notices share one address but have names of their own, so the requests for it count the
    // pictures fetched.
    const auto serveNotices = [&](int first, int count) {
        Texts notices;
        for (int id = first; id < first + count; ++id)
            notices.push_back(
                Notice(id, Tag("ImageName", fmt::format("n{}.png", id)) + Tag("ImageUrl", Server.Url("/small"))));
        ServeNotices(notices);
    };
    const auto expected = [](int first, int count) {
        std::set<std::string> names;
        for (int id = first; id < first + count; ++id)
            names.insert(fmt::format("n{}_Note.jpg", id));
        return names;
    };
    const auto pictures = [] {
        std::set<std::string> names;
        for (const auto& [name, content] : Cached())
            if (name.ends_with("_Note.jpg"))
                names.insert(name);
        return names;
    };

    // A file's size is known only once it has arrived, so the size bound costs one download more than the count.
    const struct {
        int Files;
        size_t Bytes;
        int Kept;
        size_t Downloads;  ///< Of the later feed.
    } bounds[]{{10, NotificationManager::MaxFeedBytes, 10, 1},
               {NotificationManager::MaxFeedFiles, pictureSize * 7 / 2, 3, 2}};
    // Room for 3.5 pictures keeps three. Of the later feed, pictures 2 and 3 are there already, 4
    // is fetched and fits, and 5 is fetched and found too large: two downloads. With a bound of 10
    // files, 2 to 10 are there and 11 is the single download.
    for (const auto& [files, bytes, kept, downloads] : bounds) {
        SCOPED_TRACE(kept);
        const auto fetch = [&, files, bytes] {
            Relaunch();
            // The bounds are set between the launch and the fetch, which must already see them.
            News().FileCountBound = files;
            News().FileSizeBound = bytes;
            FetchFeeds();
        };
        serveNotices(1, 25);
        fetch();
        EXPECT_EQ(pictures(), expected(1, kept));
        EXPECT_EQ(Logs.Take(LogType::Warning, "The news feed names more files than one feed may keep"), 1);

        // Of a later feed, what is already there is kept and counted first; the pictures of notices gone are deleted.
        const size_t before = Server.Requests("/small").size();
        serveNotices(2, 25);
        fetch();
        EXPECT_EQ(pictures(), expected(2, kept));
        EXPECT_EQ(Server.Requests("/small").size() - before, downloads);
        EXPECT_EQ(Logs.Take(LogType::Warning, "The news feed names more files"), 1);

        // A count of 0 serves an empty list, which must delete every notice picture; the next
        // bounds then start with none.
        serveNotices(100, 0);
        fetch();
        EXPECT_EQ(pictures(), std::set<std::string>());
    }
}

TEST_F(FeedsTest, AHouseAdFeedKeepsTheFilesOfItsAppsInEveryLanguageAndDeletesThoseOfAppsGone)
{
    const std::string persian = Description(Val("Language", 1));
    ServeApps({App("Racer"), App("Chess", 0, List("Descriptions", {Description(), persian}))}, {"Racer", "Chess"});
    FetchFeeds();
    // As if fetched while Persian was selected; and what the other feeds keep.
    const Texts others{"Chess_L_Persian.jpg", "Gone_V_Persian.mp4", "dunes_Note.jpg", "banner.png", "clip"};
    for (const std::string& name : others)
        Files::Write(Cache::GetFilePath(name), SunsetPng(8, 8));

    // Racer leaves the feed and so loses its picture, while Chess keeps both of its own, the
    // Persian one included.
    ServeApps({App("Chess", 0, List("Descriptions", {Description(), persian}))}, {"Chess"});
    Relaunch();
    FetchFeeds();
    Texts names;
    for (const auto& [name, content] : Cached())
        if (!name.ends_with(".xml"))
            names.push_back(name);
    // No list of ours named the gone one's movie: the game did not fetch it, so it is not the game's to delete.
    EXPECT_EQ(names, (Texts{"Chess_L_English.jpg", "Chess_L_Persian.jpg", "Gone_V_Persian.mp4", "banner.png", "clip",
                            "dunes_Note.jpg"}));
}

TEST_F(FeedsTest, TheFilesOfAVideoThatTheFeedDropsAreDeleted)
{
    // Video 8 uses the default names, clip and banner.png, so the two videos share no file.
    ServeVideos({Video(7, Tag("VideoFileName", "old") + Tag("ImageFileName", "old.png")), Video(8)});
    FetchFeeds();
    CacheVideo();
    EXPECT_TRUE(Cached().contains("old") && Cached().contains("old.png"));

    ServeVideos({Video(8)});
    Relaunch();
    FetchFeeds();
    EXPECT_FALSE(Cached().contains("old") || Cached().contains("old.png"));
    // The video that stayed must still be fetched after the other's files are gone.
    CacheVideo();
    EXPECT_TRUE(Cached().contains("clip") && Cached().contains("banner.png"));
}

TEST_F(FeedsTest, ADownloadedPictureThatIsNoPictureIsDroppedWithAWarningThatNamesIt)
{
    Server.Serve("/fake", "<html>Sign in to this network</html>");
    const std::string fake = Tag("ImageUrl", Server.Url("/fake"));
    ServeApps({App("Racer", 0, List("Descriptions", {Description(Tag("LandscapeImageUrl", Server.Url("/fake")))}))},
              {"Racer"});
    ServeNotices({Notice(1, Tag("ImageName", "fake.png") + fake)});
    FetchFeeds();
    // The warning gives the name the file would have had in the ad folder, not the fake.png of the
    // feed.
    EXPECT_EQ(Logs.Take(LogType::Warning, "Dropped fake_Note.jpg: what arrived for it is not a picture"), 1);
    EXPECT_EQ(Logs.Take(LogType::Warning, "Dropped Racer_L_English.jpg: what arrived for it is not a picture"), 1);
    EXPECT_EQ(Cached().count("fake_Note.jpg") + Cached().count("Racer_L_English.jpg"), 0u);
}

TEST_F(FeedsTest, WhatTheGameRefusesOfAServerIsWarnedOfAndNeverQueuedForTheErrorServer)
{
    const std::string mediationFeed = "/gamedata/interstitial.xml";
    Server.Serve("/log", "success");
    // The server's address goes in right after the opening quote of the setting, and the rest of
    // the file stays as it is.
    Files::Write(Options.ConfigFile, Strings::Replace(Files::ReadText(Options.ConfigFile), "LogUrl = \"",
                                                      "LogUrl = \"" + Server.Url("/log")));
    // Ends with nothing posted and nothing waiting in the logger's file, so an error that was
    // merely held back would show too. A failed ASSERT_TRUE leaves this lambda, not the whole
    // test.
    const auto fetch = [&] {
        Relaunch();
        FetchFeeds();
        ASSERT_TRUE(AwaitUntil([] { return !Advertisement::InterstitialManager::Instance()->IsServerLoading(); }));
        // Longer than the logger waits before it posts.
        RunSeconds(2);
        EXPECT_EQ(Server.Requests("/log").size(), 0u);
        EXPECT_FALSE(Files::Exists(Framework::Logger::PostFilename()));
    };

    for (const auto& [kind, reply] : RefusedGzip::All()) {
        SCOPED_TRACE(kind);
        for (const std::string& feed : {AdFeed, NewsFeed, VideoFeed, mediationFeed})
            Server.Serve(feed, reply);
        fetch();
        // One refusal for each of the four feeds, the mediation feed included.
        EXPECT_EQ(Logs.Take(LogType::Warning, "Refused the reply from "), 4);
    }

    // Common file systems allow 255 bytes for a name, so 300 letters cannot be stored.
    const std::string longName(300, 'n');
    Server.Serve(mediationFeed, "");
    ServeApps({App(longName)}, {longName});
    ServeNotices({Notice(1, Tag("ImageName", longName))});
    ServeVideos({Video(1, Tag("VideoFileName", longName)), Video(2, Tag("ImageFileName", longName))});
    fetch();
    // The app and the notice give one warning each; the two videos are counted as skipped instead.
    EXPECT_EQ(Logs.Take(LogType::Warning, "is longer than a file's may be"), 2);
    EXPECT_EQ(Logs.Take(LogType::Warning, "Skipped video"), 2);
}

TEST_F(FeedsTest, AFullDiskLosesNothingThatWasCached)
{
    CacheEverything();
    const auto before = Cached();
    Server.Serve("/other", SunsetPng(16, 16));
    // The new feeds drop what is cached and ask for other files, so a deletion made before the new
    // files are safely written would show as a loss.
    ServeApps({App("Chess")}, {"Chess"});
    ServeNotices({Notice(2, Tag("ImageName", "other.png") + Tag("ImageUrl", Server.Url("/other")))});
    ServeVideos({Video(8, Tag("VideoFileName", "other"))});
    Relaunch();
    {
        const FullDisk disk(0);
        FetchFeeds();
        Own().LoadVideo();
        AwaitTransfers();
        RunFrames(3);
        // The writer has to finish while the disk still counts as full; a write left over could
        // succeed once the scope ends and change the cache.
        AwaitWriter();
    }
    // Errors are expected from a full disk, so they are taken without a count.
    Logs.Take(LogType::Error);
    Logs.Take(LogType::Exception);
    EXPECT_EQ(Cached(), before);

    // With no server to help, the old lists must still be readable and lead to the old files.
    Deploy(LoopbackServer::DeadUrl());
    FetchFeeds();
    ExpectEverythingCached();
}

TEST_F(FeedsTest, DamagedLocalFilesAreGivenUp)
{
    CacheEverything();
    for (const char* name : {"adv.xml", "NotificationList.xml", "custominterstitial.xml", "DownloadList.xml"})
        Files::Write(Cache::GetFilePath(name), "<Root><");
    Files::Write(Cache::GetFilePath("dunes_Note.jpg"), SunsetPng(2, 2));
    Prefs::SetString("QXADVViewedGAMES", "<Root");

    Relaunch();
    EXPECT_EQ(Logs.Take(LogType::Exception), 4);
    // A picture of 2 by 2 counts as none: loading it gives nothing and deletes the file, and the
    // fetch below has to make the cache complete again.
    EXPECT_FALSE(Advertisement::LoadTexture(Cache::GetFilePath("dunes_Note.jpg")));
    EXPECT_EQ(Logs.Take(LogType::Warning, "Deleted dunes_Note.jpg, which holds no picture"), 1);
    FetchFeeds();
    ExpectEverythingCached();
}

}  // namespace
}  // namespace Thalor::Game
