/*
 * Plays house ads, the game's own videos and news from feed to screen against a loopback server. A
 * typical test serves feeds, lets the game fetch them, acts as a player and then checks the
 * managers, the requests received, the logs or the cache folder. Restarting the game in mid-test
 * separates what was saved from what was merely in memory, and a dead server address separates the
 * cache from the network. Later tests serve damaged or misleading feeds, fill the disk and spoil
 * the local files. The last fixture renders the views offscreen to check their layout in English
 * and Persian.
 */
#include "ads/custom/CustomInterstitialBannerView.h"
#include "ads/custom/CustomInterstitialManager.h"
#include "ads/custom/FileDownloader.h"
#include "ads/houseads/AdvertisementPage.h"
#include "ads/houseads/Utility.h"
#include "ads/mediation/BannerAdManager.h"
#include "ads/news/NotificationButton.h"
#include "ads/news/NotificationManager.h"
#include "ads/news/NotificationPage.h"
#include "content/services/HouseAds.h"
#include "content/services/News.h"
#include "content/ui/Kit.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/movie/Movie.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "framework/core/localization/Localization.h"
#include "framework/io/settings/GameSecrets.h"
#include "framework/ui/PauseMenu.h"
#include "game/ads/InterstitialUI.h"
#include "game/ads/ProductsAdvertimentManager.h"
#include "game/core/SceneNames.h"
#include "game/startup/InitializeGame.h"
#include "support/FakeAndroid.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace Thalor::Game {
namespace {

using namespace Advertisement;
namespace Kit = Content::Kit;
namespace Cache = Advertisement::Utility;
using Framework::Language;
using Framework::Localization;
using Texts = std::vector<std::string>;

// Requests are looked up by these bare paths, although the game may append a query to them.
const std::string AdFeed = "/gamedata/adv.xml";
const std::string NewsFeed = "/gamedata/notification.xml";
const std::string VideoFeed = "/gamedata/videoadvs/custominterstitial.xml";
const std::string VideoReport = "/gamedata/videoadvs/postcustomintresult.php";

// Feeds are spelled out here as the server writes them. Of two equal elements the later holds, so `more` overrides.

std::string Tag(std::string_view name, std::string_view content)
{
    // Nothing is escaped here, so a caller can pass finished elements, or text whose special
    // characters are already entities.
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

std::string Val(std::string_view name, const auto& value)
{
    // Formatting a bool writes the word true or false, and an int its digits.
    return fmt::format("<{} V=\"{}\" />", name, value);
}

/// An empty text stands for an empty slot.
std::string List(std::string_view name, const Texts& items)
{
    std::string children;
    for (const std::string& item : items)
        children += item.empty() ? "<___NoData___ />" : Tag("I", item);
    // The length is taken from the items, empty ones included. Tests that need a length that
    // disagrees with the content write their lists by hand.
    return fmt::format("<{0} Lenght=\"{1}\">{2}</{0}>", name, items.size(), children);
}

std::string Date(std::string_view name, int year, int month = 1)
{
    // The day is fixed at 1: Date("EndDate", 2021) writes year 2021, month 1, day 1. The month is
    // not checked, so a test can write month 0 to get a date that does not exist.
    return Tag(name, Val("Y", year) + Val("MT", month) + Val("D", 1));
}

std::string Md5(std::string_view text)
{
    return Crypto::ToHex(Crypto::Md5(AsBytes(text)));
}

std::string SunsetPng(int width, int height)
{
    // The same size gives the same picture, which lets a test compare a file on the disk with the
    // result of a second call.
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Dividing x by the height as well keeps the proportions: at 256 by 144, x runs up to
            // about 1.77, which leaves room for the sun at 1.2.
            const Vector2 at = Vector2(x, y) / float(height);
            const bool isDune = at.y < 0.3f + 0.06f * std::sin(5 * at.x);
            const bool isSun = glm::distance(at, Vector2(1.2f, 0.55f)) < 0.15f;
            picture.SetPixel(x, y,
                             isDune ? Color::Hex(0x7A5A48) : Color(1, isSun ? 0.95f : 0.9f - 0.6f * at.y, 0.4f, 1));
        }
    }
    return std::string(AsText(picture.EncodePng()));
}

/// The game, deployed against a loopback server, in English.
class FeedsTest : public GameTest {
protected:
    explicit FeedsTest(Display output = Display::None) : GameTest(output)
    {
        Server.Serve("/picture", SunsetPng(256, 144));
        Server.Serve("/clip", Files::ReadText(TestData("clip.mp4")));
        Server.Serve("/report", "success");
        Server.Serve(VideoReport, "success, thanks");
        Localization::SetSelectedLanguage(Language::English);
        // Has to be last: it starts the game, which should find the answers served and the
        // language selected.
        Deploy(Server.Url(""));
    }

    static ProductsAdvertimentManager& Ads() { return *ProductsAdvertimentManager::Instance(); }
    static NotificationManager& News() { return *NotificationManager::Instance(); }
    static CustomInterstitialManager& Own() { return *CustomInterstitialManager::Instance(); }
    static bool IsBannerUp() { return Own().BannerView->GetObject().IsActive(); }

    void Deploy(const std::string& server)
    {
        const std::string shipped = Files::ReadText(Assets::Path("deployment.toml"));
        // Replacing the key together with its opening quote puts the address in front of whatever
        // the shipped value holds. Server.Url("") gives the bare address, to which the feed paths
        // are added.
        std::string filled = Strings::Replace(shipped, "GameDataServer = \"", "GameDataServer = \"" + server);
        filled = Strings::Replace(filled, "HouseAdReportUrl = \"", "HouseAdReportUrl = \"" + server + "/report");
        // Options outlives a restart, so a plain Relaunch goes on using the deployment written
        // last.
        Options.ConfigFile = Application::DataDir() / "deployment.toml";
        Files::Write(Options.ConfigFile, filled);
        Relaunch();
    }

    void Relaunch(TimeSpan absence = {})
    {
        RestartGame(absence);
        // Set on the manager of the new run, before the first report can be posted. The expected
        // hash in the report test ends with this salt.
        Ads().HashSecurity = "salt";
        // Opened is not cleared here, so links gather over the restarts within a test.
        Device::UrlOpened.Add([this](std::string_view url) { Opened.emplace_back(url); });
    }

    void AwaitTransfers()
    {
        // Covers the feeds and the posting of viewed apps, but not the files of FileDownloader. On
        // a timeout the ASSERT ends this helper alone, and the test body goes on.
        ASSERT_TRUE(AwaitUntil([] {
            return !Ads().IsServerLoading() && !Ads().IsPostingViewedApps() && !News().IsServerLoading() &&
                   !Own().IsServerLoading();
        }));
    }

    /// Runs until the fetches that follow a start are over.
    void FetchFeeds()
    {
        // Without this wait AwaitTransfers could return before a fetch has begun, since it merely
        // checks that none is running.
        RunSeconds(3.1);
        AwaitTransfers();
    }

    void SkipGameTime(float seconds)
    {
        const double end = Time::Now() + seconds;
        Time::SetScale(200);
        // The condition looks at game time, so at a scale of 200 a skip of 300 seconds is over in
        // about 1.5.
        RunUntil([&] { return Time::Now() >= end; }, seconds);
        Time::SetScale(1);
        RunFrames();
        AwaitTransfers();
    }

    std::string Description(std::string_view more = {}) const
    {
        // The ampersands are entities because this is the inside of an XML element. The game has
        // to decode them: the title is expected as "Dune & Dust" and the link with a bare "&".
        return Tag("Title", "Dune &amp; Dust") + Tag("Webpage", "https://example.com/?a=1&amp;b=2") +
               Tag("LandscapeImageUrl", Server.Url("/picture")) + std::string(more);
    }

    std::string App(std::string_view name, int priority = 0, std::string_view more = {}) const
    {
        // The empty first slot makes sure that a reader steps over it to reach the description. A
        // Descriptions list given in `more` takes the place of this one.
        return Tag("Name", name) + Val("Priority", priority) + List("Descriptions", {"", Description()}) +
               List("Identifiers", {Tag("Id", "com.example.app") + Val("Market", 2)}) + std::string(more);
    }

    std::string Notice(int id, std::string_view more = {}) const
    {
        // Notices share one picture name unless `more` changes it, so several of them need a
        // single file, cached as dunes_Note.jpg.
        return Val("Id", id) + Tag("AppId", "thalor") + Tag("Title", fmt::format("Notice {}", id)) +
               Tag("Link", "https://example.com/news") + Tag("ImageName", "dunes.png") +
               Tag("ImageUrl", Server.Url("/picture")) + std::string(more);
    }

    std::string Video(int id, std::string_view more = {}) const
    {
        // The game's own id stands second in AppIds, so a look at the first entry alone would miss
        // the video.
        return Val("Id", id) + Val("Enable", true) + List("AppIds", {"other", "thalorBazaar"}) + Val("ShowCount", 9) +
               Val("Duration", 2) + Tag("VideoFileName", "clip") + Tag("VideoUrl", Server.Url("/clip?a=1&amp;b=2")) +
               Tag("ImageFileName", "banner.png") + Tag("ImageUrl", Server.Url("/picture")) +
               Tag("Link", "https://example.com/video") + std::string(more);
    }

    void ServeApps(const Texts& apps, const Texts& names, std::string_view more = {})
    {
        // `more` lands inside the matching media, which is where a setting such as OnePerRun
        // belongs.
        const std::string media = Tag("AppId", "thalorBazaar") + List("AppNames", names) + std::string(more);
        Server.Serve(AdFeed, Tag("Root", List("Apps", apps) + List("Medias", {Tag("AppId", "thalor"), "", media})));
    }
    void ServeNotices(const Texts& notices) { Server.Serve(NewsFeed, Tag("Root", List("Notifications", notices))); }
    void ServeVideos(const Texts& videos) { Server.Serve(VideoFeed, Tag("Root", List("Videos", videos))); }

    void CacheVideo()
    {
        // Needs a video feed that has been taken in, hence the call after FetchFeeds in
        // CacheEverything.
        ASSERT_TRUE(Own().LoadVideo());
        ASSERT_TRUE(AwaitUntil([] { return Own().IsVideoReadyToShow(); }));
        RunFrames(3);
    }

    /// One of each kind, with its files.
    void CacheEverything()
    {
        ServeApps({App("Racer")}, {"Racer"});
        ServeNotices({Notice(1)});
        ServeVideos({Video(7)});
        FetchFeeds();
        CacheVideo();
    }

    void ExpectEverythingCached()
    {
        // Tied to what CacheEverything serves: the app's title, notice 1 and the video. The
        // picture served as dunes.png is looked up under its name in the cache.
        EXPECT_EQ(Ads().AppTitle(), "Dune & Dust");
        EXPECT_TRUE(Ads().GetAppImage());
        EXPECT_EQ(NoticeIds(), std::vector{1});
        EXPECT_TRUE(Cache::LoadTexture(Cache::GetFilePath("dunes_Note.jpg")));
        EXPECT_TRUE(Own().IsVideoReadyToShow());
    }

    static std::vector<int> NoticeIds()
    {
        std::vector<int> ids;
        for (const auto& notice : News().GetNotifications())
            ids.push_back(notice->Id);
        return ids;
    }

    /// The ad folder's files with their content.
    static std::map<std::string, std::string> Cached()
    {
        // Digests keep the maps small, and a comparison of two of them covers names and bytes
        // alike.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Cache::RooPath()))
            files[entry.path().filename()] = Md5(Files::ReadText(entry.path()));
        return files;
    }

    struct TestMenu {
        Ref<AdvertisementPage> Ad;
        Ref<NotificationPage> News;
        Ref<NotificationButton> Button;
        Ref<SceneObject> Root;
    };

    TestMenu OpenMenu()
    {
        TestMenu made;
        made.Root = SceneObject::Create("Menu", [&](SceneObject& root) {
            auto& menu = Kit::AddMenu(root);
            made.Ad = Content::AddHouseAdPage(menu);
            made.News = Content::AddNewsPage(menu);
            made.Button = Content::AddNewsButton(menu, Kit::At::Center(0, 0, 76, 76), *made.News);
            // Has to be set before the frames below run, or a forced notice would not open the
            // page in time for the caller's checks.
            made.Button->AutoOpenForceNotes = true;
        });
        RunSeconds(0.5);
        return made;
    }

    void Press(Kit::Node within, std::string_view button)
    {
        // A view opened just before has no settled position yet, so frames run before its button's
        // rectangle is read.
        RunFrames();
        Click(RectTransform::Of(within->RequireDescendant(button)).ScreenRect().Center());
    }

    LoopbackServer Server;
    Texts Opened;
};

TEST_F(FeedsTest, WhatArrivedIsStillThereAfterARestartWithTheServerGone)
{
    CacheEverything();
    ExpectEverythingCached();
    EXPECT_EQ(Server.Requests(AdFeed).at(0).Target, AdFeed + "?202561");

    // Deploy restarts the game, so what the second check finds was read from the disk. FetchFeeds
    // then lets the fetches fail, which must not discard the cache either.
    Deploy(LoopbackServer::DeadUrl());
    FetchFeeds();
    ExpectEverythingCached();

    Scenes::Load(Game::SceneNames::InitGame);
    RunFrames(2);
    const UiImage& background = *Scenes::FindFirst<Game::InitializeGame>()->Background;
    EXPECT_TRUE(background.Sprite && background.GetObject().IsActive());
}

TEST_F(FeedsTest, AFeedWithNoAddressIsWarnedOfOnlyWhereTheDeploymentNamesAServer)
{
    // The shipped deployment names no server and plays offline on purpose: a plain start must not look broken.
    for (const bool hasServer : {true, false}) {
        SCOPED_TRACE(hasServer);
        Deploy(hasServer ? Server.Url("") : "");
        // Cleared after Deploy, since that starts a new run with a news manager of its own.
        News().Url.clear();
        RunSeconds(1.5);
        EXPECT_EQ(Logs.Take(LogType::Warning, "Invalid notification address"), hasServer ? 1 : 0);
        EXPECT_EQ(Logs.Take(LogType::Log, "Invalid notification address"), hasServer ? 0 : 1);
    }
    // The loop ends with the deployment that names no server. The further 3 seconds take in the
    // other feeds, which must not warn about an address either.
    RunSeconds(3);
    EXPECT_EQ(Logs.Take(LogType::Warning, "address"), 0);
}

// House ads

TEST_F(FeedsTest, EachRunAdvertisesTheNextReadyAppByPriority)
{
    // Leaves Nine, Five and One, in that order. Unlisted is missing from the names, Ended is over,
    // Endless has a start but no end, Upright has just a portrait picture and Persian is in
    // another language. Several of these rank above Five, so one let through by mistake would show
    // up in the sequence.
    ServeApps({App("Five", 5), "", App("Nine", 9), App("One", 1), App("Unlisted", 8),
               App("Ended", 7, Date("StartDate", 2020) + Date("EndDate", 2021)),
               App("Endless", 6, Date("StartDate", 2020)),
               App("Upright", 4, List("Descriptions", {Tag("PortraitImageUrl", Server.Url("/picture"))})),
               App("Persian", 3, List("Descriptions", {Description(Val("Language", 1))}))},
              {"Five", "Nine", "One", "Ended", "Endless", "Upright", "Persian"});
    EXPECT_FALSE(Ads().IsAvailable());
    FetchFeeds();
    // No fetch happens between the restarts, so the turn is remembered on the disk. The fourth
    // name shows that the sequence wraps round.
    for (const char* name : {"Nine", "Five", "One", "Nine"}) {
        EXPECT_EQ(Ads().GetAppName(), name);
        Relaunch();
    }
    // 3 * 365 + 2 makes 1097 days. Nothing is fetched afterwards, so the verdict falls on the
    // cached apps alone.
    Relaunch(TimeSpan::FromDays(3 * 365 + 2));
    EXPECT_FALSE(Ads().IsAvailable());
}

TEST_F(FeedsTest, AnAppIsPassedOverOnceInstalledOrShownInThisRun)
{
    // Both apps carry the identifier com.example.app, but just Racer asks for the install check.
    // Racer is therefore passed over despite its higher priority, and Chess remains.
    ServeApps({App("Racer", 2, Val("CheckInstall", true)), App("Chess", 1)}, {"Racer", "Chess"},
              Val("OnePerRun", true));
    FakeAndroid::Install().InstalledPackages = {"com.example.app"};
    FetchFeeds();
    EXPECT_EQ(Ads().GetAppName(), "Chess");
    // Asks for another app in the same run. Chess has had its turn and OnePerRun rules out a
    // second one, so nothing is left.
    Ads().LoadAppData();
    EXPECT_FALSE(Ads().IsAvailable());
}

TEST_F(FeedsTest, OnlyAHigherVersionFetchesTheFilesAgain)
{
    Server.Serve("/stub", std::string(1023, 'x'));
    // The request counts add up over the restarts: version 1 fetches once, version 1 again adds
    // nothing, and version 2 brings the total to 2.
    for (const auto& [version, fetches] : {std::pair(1, 1u), {1, 1u}, {2, 2u}}) {
        const std::string more = Val("Version", version) + Tag("MovieUrl", Server.Url("/stub"));
        ServeApps({App("a.b", 0, List("Descriptions", {Description(more)}))}, {"a.b"});
        FetchFeeds();
        EXPECT_EQ(Server.Requests("/picture").size(), fetches);
        // The app is called "a.b", and its file name keeps what stands before the dot.
        EXPECT_TRUE(Cached().contains("a_L_English.jpg"));
        // The 1023 bytes of "x" are not taken for a movie, yet the download counts as completed,
        // so a useless movie does not hold up the ad.
        EXPECT_FALSE(Ads().HasMovie());
        EXPECT_TRUE(Ads().IsDownloadCompleted());
        Relaunch();
    }
}

TEST_F(FeedsTest, AHouseAdIsShownOpenedAndReportedWithoutLosingAView)
{
    const TestMenu menu = OpenMenu();
    // Nothing has been fetched yet, so asking for the page must leave it hidden instead of showing
    // an empty ad.
    menu.Ad->Menu->ShowPage(*menu.Ad);
    EXPECT_FALSE(menu.Ad->IsVisible());

    ServeApps({App("Racer", 0, List("Descriptions", {Description(Tag("MovieUrl", Server.Url("/clip")))}))}, {"Racer"});
    FetchFeeds();
    double played = 0;
    // Presses Escape during the first half second of the movie. A last position beyond 1.5 then
    // proves that the key did not end it.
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

    // This answer does not count as a receipt: the report goes out, but the view is still on the
    // books after the restart below.
    Server.Serve("/report", "success?");
    SkipGameTime(65);
    // The hash covers the result, the media id and the salt, joined in that order without
    // separators.
    const auto fields = Server.Requests("/report").at(0).Fields;
    EXPECT_EQ(fields, (decltype(fields){{"id", Device::Id()},
                                        {"media", "thalorBazaar"},
                                        {"result", "Racer|1"},
                                        {"hash", Md5("Racer|1thalorBazaarsalt")}}));
    Relaunch();
    FetchFeeds();
    EXPECT_EQ(Ads().GetAppViewCount("Racer"), 1);

    // The second view is booked while the first is being reported. One view must remain, 1 + 1 - 1
    // = 1, so the receipt may deduct just what was posted and not clear the count. The next report
    // takes it to 0.
    Server.Serve("/report", "");
    Ads().PostViewedApps();
    Ads().SetAsViewed();
    AwaitTransfers();
    EXPECT_EQ(Ads().GetViewedAppString(), "Racer|1");
    SkipGameTime(65);
    EXPECT_EQ(Ads().GetViewedAppString(), "Racer|0");
    EXPECT_FALSE(Ads().IsViewModified());
}

// Our own videos

TEST_F(FeedsTest, OurOwnVideoPaysWhenItsBannerClosesAndIsReported)
{
    // With a DayInterval of 1, a video seen today is not due again until tomorrow, which the end
    // of the test relies on.
    ServeVideos({Video(7, Val("DayInterval", 1))});
    FetchFeeds();
    InterstitialUI& videos = *InterstitialUI::MyInstance();
    videos.SetActiveService("custom");
    ASSERT_TRUE(AwaitUntil([&] { return videos.IsVideoAvailable(); })) << "Loading in the background fetches it";

    // This menu also reacts to Escape and also stops time, so it competes with the video banner
    // for both.
    auto& pause = Spawn<Framework::UI::PauseMenu>([](auto& menu) { menu.PauseTime = true; });
    BannerAdManager::EnableBanner();
    bool isPaid = false;
    videos.Show([&](bool completed, bool rewarded) { isPaid = completed && rewarded; });
    ASSERT_TRUE(RunUntil(IsBannerUp));
    Press(*Own().BannerView, "HouseAdOpen");
    EXPECT_EQ(Opened, Texts{"https://example.com/video"});
    EXPECT_FALSE(isPaid || BannerAdManager::IsBannerEnable);
    // Neither value is negative, so a sum of 0 means that time stands still and the sound is off.
    EXPECT_EQ(Time::Scale() + AudioListener::Volume(), 0);

    // Closing the banner, not the end of the clip, is what pays and what brings the advertising
    // banner back.
    Tap(Key::Escape);
    EXPECT_TRUE(isPaid && BannerAdManager::IsBannerEnable);
    pause.ShowPage(Kit::AddBlankPage<Framework::UI::MenuPage>(pause, "Page"));
    pause.Back();
    // A product of 1 shows that both values are back to normal although two parties had changed
    // the time scale.
    EXPECT_EQ(Time::Scale() * AudioListener::Volume(), 1) << "The pause menu heard the same key";
    EXPECT_EQ(videos.RewardCount(), 0);

    SkipGameTime(1);
    const std::string hash = Md5("7thalorBazaar" + Plugins::GameSecrets::Instance().CustomInterstitialHash());
    const auto fields = Server.Requests(VideoReport).at(0).Fields;
    EXPECT_EQ(fields,
              (decltype(fields){{"vidid", "7"}, {"devid", Device::Id()}, {"gameid", "thalorBazaar"}, {"hash", hash}}));

    Relaunch();
    FetchFeeds();
    // The feed fetched again carries no count, so the 1 comes from the saved record and was merged
    // into the new feed.
    EXPECT_EQ(Own().FindVideo(7)->SuccessCount, 1);
    EXPECT_FALSE(Own().IsAnyVideoAvailable());
    Relaunch(TimeSpan::FromDays(1));
    EXPECT_TRUE(Own().IsVideoReadyToShow());
    // The report was accepted in the first run, so the two restarts must not send it again.
    EXPECT_EQ(Server.Requests(VideoReport).size(), 1u);
}

TEST_F(FeedsTest, AVideoThatEndsEarlyOrDoesNotPlayIsNotBooked)
{
    Server.Serve("/junk", "no movie");
    // The first video claims 4 seconds, longer than the clip plays. The second asks for 0 seconds,
    // so its length cannot be the reason for the refusal: it has to be the file that does not
    // play.
    for (const std::string& fault : {Val("Duration", 4), Val("Duration", 0) + Tag("VideoFileName", "junk") +
                                                             Tag("VideoUrl", Server.Url("/junk"))}) {
        ServeVideos({Video(7, fault)});
        Own().LoadServerData();
        AwaitTransfers();
        CacheVideo();

        std::vector<bool> answers;
        // The second call comes without a frame in between. Both callbacks have to be answered,
        // each with false.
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
    // Ids 1 to 8 each have one thing against them: disabled, related to an id that the feed lacks,
    // another language, no showings, related to video 4, another game, an installed app, a date
    // with month 0. Video 9 relates to the disabled video 1 and is still due. Video 10 would do as
    // well, so getting 9 shows that the order of the feed decides.
    ServeVideos({"", Video(1, Val("Enable", false)), Video(2, Val("RelateTo", 99)), Video(3, Val("Language", 1)),
                 Video(4, Val("ShowCount", 0)), Video(5, Val("RelateTo", 4)), Video(6, List("AppIds", {"other"})),
                 Video(7, List("Identifiers", {"com.example.app"})), Video(8, Date("LastViewTime", 2020, 0)),
                 Video(9, Val("RelateTo", 1) + Val("ShowCount", 1)), Video(10)});
    FetchFeeds();
    const auto chosen = Own().SelectVideoToShow();
    EXPECT_EQ(chosen->Id, 9);

    Own().LoadServerData();
    AwaitTransfers();
    // `chosen` still refers to the record from before the reload, so the view has to be booked by
    // id. Video 9 may be shown once, which makes 10 the next.
    Own().Success(*chosen);
    EXPECT_EQ(Own().SelectVideoToShow()->Id, 10) << "The view counts although a feed has replaced its record";
}

TEST_F(FeedsTest, PendingReportsOutliveTheRunAndGoOutInHalves)
{
    // Holds one entry per view, so four views of video 7 make four entries.
    const auto pending = [] { return Own().Data().SuccessVidoeIds->size(); };
    ServeVideos({Video(7)});
    Server.Serve(VideoReport, "refused");
    FetchFeeds();
    for (int view = 0; view < 4; ++view)
        Own().Success(*Own().FindVideo(7));
    SkipGameTime(1);
    // Four reports are pending but one request was made: after a refusal the others are not tried.
    EXPECT_EQ(Server.Requests(VideoReport).size(), 1u);

    Server.Serve(VideoReport, "success");
    Relaunch();
    // The server accepts reports by now, but none goes out in the first 2 seconds of a run, so the
    // count shows what was read from the disk.
    RunSeconds(2);
    EXPECT_EQ(pending(), 4u);
    FetchFeeds();
    // Half of the pending reports leave at a time: 4 become 2 here, and 1 after a further 300
    // seconds.
    SkipGameTime(1);
    EXPECT_EQ(pending(), 2u);
    SkipGameTime(300);
    EXPECT_EQ(pending(), 1u);

    // A report is still pending, so a further attempt falls due within 320 seconds. Without a
    // media id it has to end in one logged error.
    Own().MediaId.clear();
    SkipGameTime(320);
    EXPECT_EQ(Logs.Take(LogType::Error, "MediaId is invalid"), 1);
}

TEST_F(FeedsTest, ACutDownloadLeavesNoFileAndStaysQueuedOnce)
{
    const auto queued = [] { return FileDownloader::Instance()->Data().Files->size(); };
    Server.Handle("/file", [](const auto&) { return LoopbackServer::Reply{.Body = "whole", .CutShort = true}; });
    // The second pass adds the same name after the first attempt has reached the server. The queue
    // must still hold one entry. The ampersand is bare here, because this address does not pass
    // through a feed.
    for (size_t pass = 1; pass <= 2; ++pass) {
        FileDownloader::AddFile("nodot", Server.Url("/file?a=1&b=2"));
        ASSERT_TRUE(AwaitUntil([&] { return Server.Requests("/file").size() >= pass; }));
    }
    Relaunch();
    EXPECT_EQ(queued(), 1u);
    EXPECT_FALSE(Cached().contains("nodot"));

    Texts announced;
    // Registered after the restart and before the server answers in full, so the announcement
    // cannot be missed. Nothing is added again: the saved queue alone brings the download about.
    FileDownloader::FileDownloaded.Add([&](std::string_view name) { announced.emplace_back(name); });
    Server.Serve("/file", "whole");
    ASSERT_TRUE(AwaitUntil([&] { return queued() == 0; }));
    RunFrames(2);
    EXPECT_EQ(Files::ReadText(Cache::GetFilePath("nodot")), "whole");
    EXPECT_EQ(announced, Texts{"nodot"});
}

// News

TEST_F(FeedsTest, NoticesAreChosenByGameLanguageAndDatesAndAFailedFeedIsFetchedAgain)
{
    // No news feed is served yet, so this first fetch fails and leaves the manager waiting to try
    // again.
    FetchFeeds();
    // Notices 1 and 8 are due, each under one of the two ids accepted for the game. The others
    // have another app, another language, an end in the past, a start without an end, a start in
    // the future, or a start with month 0.
    const std::string feed = Tag(
        "Root",
        List("Notifications",
             {Notice(1), "", Notice(2, Tag("AppId", "other")), Notice(3, Val("Language", 1) + Tag("Text", "خبر")),
              Notice(4, Date("StartDate", 2020) + Date("EndDate", 2021)), Notice(5, Date("StartDate", 2020)),
              Notice(6, Date("StartDate", 2026) + Date("EndDate", 2027)),
              Notice(7, Date("StartDate", 2020, 0) + Date("EndDate", 2027)), Notice(8, Tag("AppId", "thalorBazaar"))}));
    Server.Serve(NewsFeed, std::string(AsText(Compression::Compress(AsBytes(feed), Compression::Container::Gzip))));
    // Game time stands still, so just the 200 seconds credited as a pause can make the retry due.
    Time::SetScale(0);
    Time::AccountForPause(200);
    RunFrames(2);
    AwaitTransfers();
    EXPECT_EQ(NoticeIds(), (std::vector{1, 8}));
    // A notice in another language is kept though not offered, and its text survives compression
    // and parsing.
    EXPECT_EQ(*News().GetNotById(3)->Text, "خبر");
    // Several notices name the same picture, which is fetched once.
    EXPECT_EQ(Server.Requests("/picture").size(), 1u);

    // 300 days later notice 6 has begun. Notices 1 and 8 carry no dates and yet have run out by
    // then.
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

    // The feed arrives again while the page is open. The rows must go on working, and notice 2
    // must still be unread.
    News().LoadServerData();
    AwaitTransfers();
    const NotificationItem& row = *menu.News->ScrollView->GetObject(1)->Get<NotificationItem>();
    // Bold marks an unread title. The click opens the notice, and the row loses its tags.
    EXPECT_EQ(row.Text->Text, "<b>Notice 2</b>");
    Click(RectTransform::Of(row.GetObject()).ScreenRect().Center());
    EXPECT_EQ(row.Text->Text, "Notice 2");
    // Notice 2 has neither link nor picture, so the button and the image of the notice shown
    // before must be gone.
    EXPECT_FALSE(details.Button->IsActive() || details.Image->IsEnabled());
    menu.News->Back();

    Relaunch();
    FetchFeeds();
    menu = OpenMenu();
    EXPECT_FALSE(menu.News->IsVisible());
    // Of three notices, 1 and 2 were read before the restart, which leaves one.
    EXPECT_EQ(menu.Button->UnreadText->Text, "1");
}

// Hostile feeds

TEST_F(FeedsTest, BrokenFeedsLoseNothingThatWasCached)
{
    CacheEverything();
    const auto before = Cached();

    // One body holds the lists of all three feeds, so the same reply can be served under each
    // path.
    const auto lists = [](std::string_view length) {
        return fmt::format(R"(<Root><Apps Lenght="{0}" /><Videos Lenght="{0}" /><Notifications Lenght="{0}" /></Root>)",
                           length);
    };
    // Three lists that each claim 1000 items and hold none. A hundred medias of this kind ask for
    // 300,000 slots with a small body.
    const std::string padded = R"(<AppNames Lenght="1000" /><AppIds Lenght="1000" /><Markets Lenght="1000" />)";
    // The bodies are cut off, of another format, damaged after the gzip signature, or wrong about
    // their length. The empty lists would be a valid feed if they arrived whole, so there the
    // break in the transfer has to be noticed. The last reply leads to a local file.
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
        // Compares the bytes as well as the names, so a cached file that was rewritten with other
        // content would show.
        EXPECT_EQ(Cached(), before);
    }
}

TEST_F(FeedsTest, AHostileFeedReachesNothingOutsideTheAdFolderAndOpensNothing)
{
    const std::filesystem::path victim = Application::DataDir() / "victim.png";
    Files::Write(victim, SunsetPng(8, 8));
    const std::string local = "file://" + victim.string();
    // Counts names that start with "victim" beside the original, so a file written there under
    // another extension would raise the count above 1.
    const auto countOutside = [] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator(Application::DataDir()),
            [](const auto& entry) { return entry.path().filename().string().starts_with("victim"); });
    };
    Server.Handle("/detour", [&](const auto&) { return LoopbackServer::Reply{.Status = 302, .RedirectTo = local}; });

    // The description keeps its usual landscape picture, so the app can still be advertised and
    // its link be tried.
    const std::string links = Tag("Webpage", local) + Tag("MovieUrl", local) + Tag("PortraitImageUrl", local);
    ServeApps({App("../victim.x", 0, List("Descriptions", {Description(links)}))}, {"../victim.x"});
    ServeNotices({Notice(1, Tag("ImageName", "..\\../victim.png") + Tag("Link", local)),
                  Notice(2, Tag("ImageUrl", Server.Url("/detour")) + Tag("Link", "mailto:a@example.com"))});
    // Videos 1 to 6 each have a file name or a directory that climbs upwards, or that matches one
    // of the cache's own lists but for its case. They account for the six warnings. Video 7 has
    // usable names and is kept, but its addresses lead elsewhere.
    ServeVideos(
        {Video(1, Tag("VideoFileName", "../victim.mp4")), Video(2, Tag("ImageFileName", "../victim.png")),
         Video(3, Tag("ImageFileName", "..")), Video(4, Tag("ImageFileName", "ADV.xml")),
         Video(5, Tag("Directory", "Movies\\..\\..")), Video(6, Tag("VideoFileName", "..\\victim")),
         Video(7, Tag("VideoUrl", local) + Tag("ImageUrl", Server.Url("/detour")) + Tag("Link", "market://x"))});
    FetchFeeds();
    EXPECT_EQ(Logs.Take(LogType::Warning, "Skipped video"), 6);
    Own().LoadVideo();
    // Makes sure that the redirects were really followed up to the server's answer before the
    // files are counted.
    ASSERT_TRUE(AwaitUntil([&] { return Server.Requests("/detour").size() >= 3; }));

    // Four links are tried: one from the house ad, two from the notices and one from the banner.
    // Each must end in a warning.
    Ads().OpenPage();
    for (const auto& notice : News().GetNotifications())
        NotificationManager::OpenLink(notice);
    Own().BannerView->Show(Own().FindVideo(7), false, {});
    Own().BannerView->Click();
    EXPECT_EQ(Logs.Take(LogType::Warning, "is not a web address"), 4);
    EXPECT_EQ(Opened, Texts{});

    Texts names;
    for (const auto& [name, content] : Cached())
        names.push_back(name);
    // The two pictures came from the web address, and their names lost the path in front. Nothing
    // was stored for the redirected pictures or for the movies.
    EXPECT_EQ(names, (Texts{"DownloadList.xml", "NotificationList.xml", "adv.xml", "custominterstitial.xml",
                            "victim_L_English.jpg", "victim_Note.jpg"}));
    EXPECT_EQ(countOutside(), 1);
    EXPECT_EQ(Files::ReadText(victim), SunsetPng(8, 8));
}

TEST_F(FeedsTest, AFullDiskLosesNothingThatWasCached)
{
    CacheEverything();
    const auto before = Cached();
    Server.Serve("/other", SunsetPng(16, 16));
    ServeApps({App("Chess")}, {"Chess"});
    ServeNotices({Notice(2, Tag("ImageName", "other.png") + Tag("ImageUrl", Server.Url("/other")))});
    ServeVideos({Video(8, Tag("VideoFileName", "other"))});
    // Restarts before the disk is full, so the new run has read the old cache and meets the
    // shortage while fetching.
    Relaunch();
    {
        // Lasts to the end of the block, so the checks below run with space available again.
        const FullDisk disk(0);
        FetchFeeds();
        Own().LoadVideo();
        AwaitTransfers();
        RunFrames(3);
    }
    // Failed writes are expected to log, but their number does not matter, so the entries are
    // taken without a count.
    Logs.Take(LogType::Error);
    Logs.Take(LogType::Exception);
    EXPECT_EQ(Cached(), before);

    Deploy(LoopbackServer::DeadUrl());
    FetchFeeds();
    ExpectEverythingCached();
}

TEST_F(FeedsTest, DamagedLocalFilesAreGivenUp)
{
    CacheEverything();
    for (const char* name : {"adv.xml", "NotificationList.xml", "custominterstitial.xml", "DownloadList.xml"})
        Files::Write(Cache::GetFilePath(name), "<Root><");
    // A valid picture of 2 by 2 pixels, which the loader is expected to refuse all the same.
    Files::Write(Cache::GetFilePath("dunes_Note.jpg"), SunsetPng(2, 2));
    Prefs::SetString("QXADVViewedGAMES", "<Root");

    Relaunch();
    EXPECT_EQ(Logs.Take(LogType::Exception), 4);
    EXPECT_FALSE(Cache::LoadTexture(Cache::GetFilePath("dunes_Note.jpg")));
    // The server is still up and replaces the lists and the notice's picture. The clip was not
    // damaged, so the video is ready without another CacheVideo.
    FetchFeeds();
    ExpectEverythingCached();
}

class FeedsPictureTest : public FeedsTest {
protected:
    // Drawing is switched on just for the frames that Photograph reads, while the game itself goes
    // on running.
    FeedsPictureTest() : FeedsTest(Display::Offscreen) { Screen::SuspendDrawing(true); }

    void Photograph(std::string_view name, Kit::Node view)
    {
        // The half second lets the view settle. Frames have to run again once drawing is on, or
        // the screen would not yet show it.
        RunSeconds(0.5);
        Screen::SuspendDrawing(false);
        RunFrames();
        Graphics::ReadScreen().SavePng(
            PicturePath(fmt::format("{}{}", name, NameOf(Localization::SelectedLanguage()))));
        Screen::SuspendDrawing(true);
        // The picture is for looking at; this loop is what fails the test when a text outgrows its
        // box.
        for (const UiText* text : view->GetAllInChildren<UiText>())
            EXPECT_TRUE(text->Layout().Fits()) << name << ": " << text->Text;
    }
};

TEST_F(FeedsPictureTest, TheViewsHoldTheirTextsInBothLanguages)
{
    struct Words {
        Language Tongue;
        std::string Title;
        std::string Text;
    };
    // The Persian sample mixes right-to-left text with Persian digits, a zero-width non-joiner and
    // the Latin "2.1", which have to be laid out together.
    const Words samples[]{
        {Language::English, "Caravan of the Dunes",
         "Lead a caravan over 40 stages of open desert, trade at every oasis and outrun the storm. Version 2.1 is out "
         "now."},
        {Language::Persian, "کاروان کویر",
         "کاروانی را در ۴۰ مرحله از دل کویر بگذرانید، در هر واحه داد و ستد کنید و از طوفان پیشی بگیرید. "
         "نسخه‌ی "
         "2.1 "
         "منتشر شد."},
    };
    Server.Serve("/picture", SunsetPng(640, 360));
    for (const auto& [language, title, text] : samples) {
        const std::string words = Val("Language", int(language)) + Tag("Title", title) + Tag("Text", text);
        ServeApps({App("Racer", 0, List("Descriptions", {Description(words + Tag("Description", text))}))}, {"Racer"});
        // One notice is read and two are unread, so the list shows both kinds of row.
        ServeNotices({Notice(1, words + Val("Read", true)), Notice(2, words), Notice(3, words)});
        ServeVideos({Video(7, words)});
        // Selected before the restart, so the game starts in this language and picks the
        // descriptions served for it.
        Localization::SetSelectedLanguage(language);
        Relaunch();
        Screen::SuspendDrawing(true);
        FetchFeeds();
        CacheVideo();

        const TestMenu menu = OpenMenu();
        menu.Button->Click();
        Photograph("News", *menu.News);
        // The list moves away from the left edge in Persian alone, which shows that the page is
        // mirrored.
        EXPECT_EQ(menu.News->ListView->AnchorMin().x > 0, language == Language::Persian);
        menu.Ad->Menu->ShowPage(*menu.Ad);
        Photograph("HouseAd", *menu.Ad);
        Own().ShowVideo();
        Photograph("VideoBanner", *Own().BannerView);
        // Closes the banner by its icon, so that it is gone before the next language takes its
        // turn.
        Press(*Own().BannerView, "icon_close");
        EXPECT_FALSE(IsBannerUp());
    }
}

}  // namespace
}  // namespace Thalor::Game
