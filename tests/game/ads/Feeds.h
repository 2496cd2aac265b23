/*
 * Runs the game against a loopback server and lets tests write feeds, serve them and watch what
 * the game makes of them. The text builders nest: small elements make up an app, a notice or a
 * video, and the Serve methods wrap lists of these in a root element under the path that the game
 * fetches. A test serves first, then calls FetchFeeds, then asks the managers, the cache folder or
 * the recorded requests. Server and Opened belong to the fixture rather than to the running game,
 * so both keep their content across Relaunch.
 */
#pragma once

#include "ads/AdFolder.h"
#include "ads/CachedPicture.h"
#include "ads/custom/CustomInterstitialBannerView.h"
#include "ads/custom/CustomInterstitialManager.h"
#include "ads/custom/FileDownloader.h"
#include "ads/houseads/AdvertisementPage.h"
#include "ads/news/NotificationButton.h"
#include "ads/news/NotificationManager.h"
#include "ads/news/NotificationPage.h"
#include "content/services/HouseAds.h"
#include "content/services/News.h"
#include "content/ui/Kit.h"
#include "engine/core/Crypto.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Files.h"
#include "engine/tasks/BackgroundWork.h"
#include "framework/core/localization/Localization.h"
#include "framework/feeds/FeedLists.h"
#include "game/ads/ProductsAdvertimentManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace Thalor::Game {

namespace Kit = Content::Kit;
namespace Cache = Advertisement::AdFolder;

/// The game, deployed against a loopback server, in English.
class FeedsTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;
    using Language = Framework::Language;
    using Localization = Framework::Localization;
    using CustomInterstitialManager = Advertisement::CustomInterstitialManager;
    using NotificationItem = Advertisement::NotificationItem;
    using NotificationItemView = Advertisement::NotificationItemView;
    using NotificationManager = Advertisement::NotificationManager;
    using AdvertisementPage = Advertisement::AdvertisementPage;
    using NotificationButton = Advertisement::NotificationButton;
    using NotificationPage = Advertisement::NotificationPage;

    static inline const std::string AdFeed = "/gamedata/adv.xml";
    static inline const std::string NewsFeed = "/gamedata/notification.xml";
    static inline const std::string VideoFeed = "/gamedata/videoadvs/custominterstitial.xml";
    static inline const std::string VideoReport = "/gamedata/videoadvs/postcustomintresult.php";

    // Feeds are spelled out here as the server writes them. Of two equal elements the later holds, so `more` overrides.

    static std::string Tag(std::string_view name, std::string_view content)
    {
        // The content goes in unescaped, so elements can be nested, and plain text has to arrive
        // with its ampersands already written as entities.
        return fmt::format("<{0}>{1}</{0}>", name, content);
    }

    static std::string Val(std::string_view name, const auto& value)
    {
        return fmt::format("<{} V=\"{}\" />", name, value);
    }

    /// An empty text stands for an empty slot.
    static std::string List(std::string_view name, const Texts& items)
    {
        std::string children;
        for (const std::string& item : items)
            children += item.empty() ? "<___NoData___ />" : Tag("I", item);
        // The count includes empty slots: two items of which one is empty give a length of 2, with
        // one placeholder and one filled child.
        return fmt::format("<{0} Lenght=\"{1}\">{2}</{0}>", name, items.size(), children);
    }

    static std::string Date(std::string_view name, int year, int month = 1)
    {
        return Tag(name, Val("Y", year) + Val("MT", month) + Val("D", 1));
    }

    static std::string Md5(std::string_view text) { return Crypto::ToHex(Crypto::Md5(AsBytes(text))); }

    static std::string SunsetPng(int width, int height)
    {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Both axes are divided by the height, which keeps the sun round. At 256 by 144
                // its centre lies near pixel (173, 79) with a radius of about 22. At 8 by 8, x
                // ends at 0.875, short of the sun's edge at 1.05, so no sun appears.
                const Vector2 at = Vector2(x, y) / float(height);
                const bool isDune = at.y < 0.3f + 0.06f * std::sin(5 * at.x);
                const bool isSun = glm::distance(at, Vector2(1.2f, 0.55f)) < 0.15f;
                picture.SetPixel(x, y,
                                 isDune ? Color::Hex(0x7A5A48) : Color(1, isSun ? 0.95f : 0.9f - 0.6f * at.y, 0.4f, 1));
            }
        }
        return std::string(AsText(picture.EncodePng()));
    }

    explicit FeedsTest(Display output = Display::None) : GameTest(output)
    {
        // The answers and the language are in place before Deploy, which comes last because it
        // starts the game.
        Server.Serve("/picture", SunsetPng(256, 144));
        Server.Serve("/clip", Files::ReadText(TestData("clip.mp4")));
        Server.Serve("/report", "success");
        Server.Serve(VideoReport, "success, thanks");
        Localization::SetSelectedLanguage(Language::English);
        Deploy(Server.Url(""));
    }

    static ProductsAdvertimentManager& Ads() { return *ProductsAdvertimentManager::Instance(); }
    static NotificationManager& News() { return *NotificationManager::Instance(); }
    static CustomInterstitialManager& Own() { return *CustomInterstitialManager::Instance(); }
    static bool IsBannerUp() { return Own().BannerView->GetObject().IsActive(); }

    void Deploy(const std::string& server)
    {
        // The address is inserted directly behind the opening quote, in a copy under the test's
        // data folder, so the shipped file stays as it is. An empty server leaves GameDataServer
        // unchanged.
        const std::string shipped = Files::ReadText(Assets::Path("deployment.toml"));
        std::string filled = Strings::Replace(shipped, "GameDataServer = \"", "GameDataServer = \"" + server);
        filled = Strings::Replace(filled, "HouseAdReportUrl = \"", "HouseAdReportUrl = \"" + server + "/report");
        Options.ConfigFile = Application::DataDir() / "deployment.toml";
        Files::Write(Options.ConfigFile, filled);
        Relaunch();
    }

    void Relaunch(TimeSpan absence = {})
    {
        // The salt and the listener are set on the running game, so they go in again after each
        // restart. The salt has to be there before a report is posted, since the report's hash
        // includes it.
        RestartGame(absence);
        Ads().HashSecurity = "salt";
        Device::UrlOpened.Add([this](std::string_view url) { Opened.emplace_back(url); });
    }

    /// Also until the files that they wrote are on the disk.
    void AwaitTransfers()
    {
        // A failed ASSERT leaves just this function, so the caller carries on with the failure
        // recorded. The flags must be clear at the same check. Files fetched by the downloader are
        // not covered; CacheVideo waits for those.
        ASSERT_TRUE(AwaitUntil([] {
            return !Ads().IsServerLoading() && !Ads().IsPostingViewedApps() && !News().IsServerLoading() &&
                   !Own().IsServerLoading();
        }));
        // Comes second, because a transfer that ends can still hand a file to the writer.
        AwaitWriter();
    }

    /// Waits, without running a frame, until the engine's worker has done all that it was handed: it works in order.
    static void AwaitWorker()
    {
        // The marker queues behind what was handed over earlier, so once it is done, that work is
        // done too. The deadline turns a stuck worker into a failed test instead of a hang.
        const BackgroundWork<bool> marker([] { return true; });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!marker.IsDone() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        ASSERT_TRUE(marker.IsDone());
    }
    /// The same for the file writer.
    static void AwaitWriter() { ASSERT_TRUE(FileWriter::Wait(std::chrono::seconds(20))); }

    /// Holds the engine's worker, from when it is done with what it was handed, until the flag given is cleared.
    static std::shared_ptr<std::atomic<bool>> HoldWorker()
    {
        // Caller and job share the flag, so it outlives whichever of them lets go first. The
        // caller stores false to release the worker.
        auto isHeld = std::make_shared<std::atomic<bool>>(true);
        // Hold returns nothing, so the comma supplies the bool that the work has to yield.
        const BackgroundWork<bool> hold([isHeld] { return Hold(*isHeld), true; });
        return isHeld;
    }
    /// The same for the file writer, which does the hold even when the run ends meanwhile: with a write that is
    /// given up once the hold ends, so that it leaves no file.
    static std::shared_ptr<std::atomic<bool>> HoldWriter()
    {
        auto isHeld = std::make_shared<std::atomic<bool>>(true);
        // Blocks first and throws afterwards, so the writes queued behind it wait for the whole
        // hold.
        const auto hold = [isHeld](const auto&) {
            Hold(*isHeld);
            throw std::runtime_error("held");
        };
        FileWriter::Write(Application::DataDir() / "held", hold, nullptr);
        return isHeld;
    }
    // Ends when the flag is cleared or after 20 seconds, whichever comes first, so a forgotten
    // flag cannot block a thread for good.
    static void Hold(const std::atomic<bool>& isHeld)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (isHeld && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
    }

    /// Runs until the fetches that follow a start are over.
    void FetchFeeds()
    {
        // Time has to pass first: straight after a start no fetch need be under way, and
        // AwaitTransfers would then return at once.
        RunSeconds(3.1);
        AwaitTransfers();
    }

    void SkipGameTime(float seconds)
    {
        // Game time runs 200 times as fast, so 65 seconds take about a third of a second. The
        // scale then goes to 1, whatever it was before.
        const double end = Time::Now() + seconds;
        Time::SetScale(200);
        RunUntil([&] { return Time::Now() >= end; }, seconds);
        Time::SetScale(1);
        RunFrames();
        AwaitTransfers();
    }

    std::string Description(std::string_view more = {}) const
    {
        return Tag("Title", "Dune &amp; Dust") + Tag("Webpage", "https://example.com/?a=1&amp;b=2") +
               Tag("LandscapeImageUrl", Server.Url("/picture")) + std::string(more);
    }

    std::string App(std::string_view name, int priority = 0, std::string_view more = {}) const
    {
        return Tag("Name", name) + Val("Priority", priority) + List("Descriptions", {"", Description()}) +
               List("Identifiers", {Tag("Id", "com.example.app") + Val("Market", 2)}) + std::string(more);
    }

    std::string Notice(int id, std::string_view more = {}) const
    {
        return Val("Id", id) + Tag("AppId", "thalor") + Tag("Title", fmt::format("Notice {}", id)) +
               Tag("Link", "https://example.com/news") + Tag("ImageName", "dunes.png") +
               Tag("ImageUrl", Server.Url("/picture")) + std::string(more);
    }

    std::string Video(int id, std::string_view more = {}) const
    {
        return Val("Id", id) + Val("Enable", true) + List("AppIds", {"other", "thalorBazaar"}) + Val("ShowCount", 9) +
               Val("Duration", 2) + Tag("VideoFileName", "clip") + Tag("VideoUrl", Server.Url("/clip?a=1&amp;b=2")) +
               Tag("ImageFileName", "banner.png") + Tag("ImageUrl", Server.Url("/picture")) +
               Tag("Link", "https://example.com/video") + std::string(more);
    }

    void ServeApps(const Texts& apps, const Texts& names, std::string_view more = {})
    {
        // To be advertised, an app has to be in the Apps list and be named here as well. The
        // matching media stands last, behind another id and an empty slot, so a reader has to
        // search for it.
        const std::string media = Tag("AppId", "thalorBazaar") + List("AppNames", names) + std::string(more);
        Server.Serve(AdFeed, Tag("Root", List("Apps", apps) + List("Medias", {Tag("AppId", "thalor"), "", media})));
    }
    void ServeNotices(const Texts& notices) { Server.Serve(NewsFeed, Tag("Root", List("Notifications", notices))); }
    /// Serves and takes in enough notices that the worker takes a while with them, and gives their feed.
    std::string FetchManyNotices(int count = 2000)
    {
        // The empty ImageName overrides the default one, so these notices bring no pictures. The
        // returned text is built as ServeNotices builds it and equals the body served.
        Texts notices;
        for (int id = 1; id <= count; ++id)
            notices.push_back(Notice(id, Tag("ImageName", "")));
        ServeNotices(notices);
        FetchFeeds();
        return Tag("Root", List("Notifications", notices));
    }
    void ServeVideos(const Texts& videos) { Server.Serve(VideoFeed, Tag("Root", List("Videos", videos))); }

    void CacheVideo()
    {
        ASSERT_TRUE(Own().LoadVideo());
        ASSERT_TRUE(AwaitUntil([] { return Own().IsVideoReadyToShow(); }));
        // The downloader's queue is written once it has let go of what it fetched.
        ASSERT_TRUE(AwaitUntil([] { return Advertisement::FileDownloader::Instance()->Data().Files->empty(); }));
        // The frames come before the wait, so that files they hand to the writer are waited for as
        // well.
        RunFrames(3);
        AwaitWriter();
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
        // These values mirror the defaults that CacheEverything serves, so the check fails once a
        // test has got other content cached.
        EXPECT_EQ(Ads().AppTitle(), "Dune & Dust");
        EXPECT_TRUE(Ads().GetAppImage());
        EXPECT_EQ(NoticeIds(), std::vector{1});
        EXPECT_TRUE(Advertisement::LoadTexture(Cache::GetFilePath("dunes_Note.jpg")));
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
        // Sorted by name with a digest for each, so comparing two results reveals an added,
        // missing or changed file.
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
            // Set while the menu is being built, before the half second below runs, so that an
            // unread forced notice can have opened the page when this returns.
            made.Button->AutoOpenForceNotes = true;
        });
        RunSeconds(0.5);
        return made;
    }

    void Press(Kit::Node within, std::string_view button)
    {
        // The frames bring the layout up to date. The click then goes to the button's place on the
        // screen instead of calling its handler.
        RunFrames();
        Click(RectTransform::Of(within->RequireDescendant(button)).ScreenRect().Center());
    }

    LoopbackServer Server;
    Texts Opened;
};

}  // namespace Thalor::Game
