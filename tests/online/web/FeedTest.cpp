/*
 * Runs the version and price managers against a local HTTP server and checks which feeds they
 * apply, keep and fetch again. The fixtures build the feed XML from nested lists, and Boot starts
 * a new run. The server and the stored preferences outlive that restart, so a second Boot can read
 * the copy kept by the first. Tests hand a feed straight to Load where the answers matter, and go
 * through the server where timing or damaged replies do.
 */
#include "engine/core/Compression.h"
#include "engine/storage/Prefs.h"
#include "framework/core/localization/Localization.h"
#include "framework/feeds/AppSetting.h"
#include "framework/feeds/FeedLists.h"
#include "online/servercontrol/AppVersionManager.h"
#include "online/servercontrol/PriceManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Thalor::ServerControl {
namespace {

using Framework::Language;
using Framework::Localization;

// States two items more than it holds: for one item Lenght is 3, counting the placeholder in front
// and a last one that has no element.
std::string List(std::string_view name, const std::vector<std::string>& items)
{
    std::string xml = fmt::format(R"(<{} Lenght="{}">)", name, items.size() + 2);
    xml += "<___NoData___/>";  // With the slot that is missing at the end, every list has two holes.
    for (const std::string& item : items)
        xml += "<I>" + item + "</I>";
    return xml + fmt::format("</{}>", name);
}

const std::string Texts = List("Descriptions", {R"(<Language V="1"/><Description>تیر &amp; کمان &lt;</Description>)"});

class FeedTest : public EngineTest {
protected:
    template <class Manager>
    Manager& Boot()
    {
        Options.VirtualFrameTime = 0.1;
        // Restart comes before the spawns, which belong to the new run. AppId decides which entry
        // of a feed is meant for this app.
        Restart();
        Localization::SetSelectedLanguage(Language::Persian);
        Spawn<Framework::AppSetting>([](auto& app) { app.AppId = "game"; });
        return Spawn<Manager>([this](Manager& manager) { manager.Url = Server.Url("/feed"); });
    }

    LoopbackServer Server;
};

class VersionFeed : public FeedTest {
protected:
    using Versions = AppVersionManager;

    void BootVersion(int code) { Boot<Versions>().VersionCode = code; }

    static std::string App(std::string_view id, int lowest, std::initializer_list<int> codes)
    {
        std::vector<std::string> versions;
        for (const int code : codes)
            versions.push_back(fmt::format(R"(<VersionCode V="{0}"/><Version>1.{0}</Version>{1})", code, Texts));
        return fmt::format(R"(<Id>{}</Id><MinVersion V="{}"/>{})", id, lowest, List("Versions", versions));
    }
    static std::string Feed(const std::vector<std::string>& apps) { return "<Root>" + List("Apps", apps) + "</Root>"; }

    // Waits for a download to begin within the given time, then for it to end, whether it
    // succeeded or not. A failed ASSERT leaves just this helper, and the test goes on.
    void AwaitDownload(double seconds)
    {
        ASSERT_TRUE(RunUntil(Versions::IsServerLoading, seconds));
        ASSERT_TRUE(AwaitUntil([] { return !Versions::IsServerLoading(); }));
    }
};

TEST_F(VersionFeed, AnswersForThisBuildAndKeepsOnlyAFeedWithNews)
{
    EXPECT_EQ(Versions::LastVersion(), 1);
    EXPECT_TRUE(Versions::IsServerLoaded());
    EXPECT_FALSE(Versions::HasNewVersion());

    // The running build is 7, so a lowest version of 7 does not force an upgrade and 8 does.
    // Versions may come in any order: 9 before 5 is still news. In the last row gameBazaar is
    // preferred to game, whose own entry would give neither answer.
    const struct {
        std::vector<std::string> Apps;
        bool IsNew, IsForced;
    } cases[] = {
        {{App("game", 7, {5, 7})}, false, false},
        {{App("other", 9, {9})}, false, false},
        {{App("game", 7, {9, 5})}, true, false},
        {{App("game", 0, {7}), App("gameBazaar", 8, {8})}, true, true},
    };
    BootVersion(7);
    for (const auto& feed : cases) {
        Versions::Instance()->Load(Feed(feed.Apps));
        EXPECT_EQ(Versions::HasNewVersion(), feed.IsNew);
        EXPECT_EQ(Versions::ForceUpgradeToThisVersion(), feed.IsForced);
        EXPECT_EQ(Prefs::Has("APPVSKS"), feed.IsNew);
    }
    // A network's sign-in page can arrive in place of the feed. It is ignored, and the lowest
    // version 8 from the last row stays.
    Versions::Instance()->Load("<html>Sign in to this network</html>");
    EXPECT_EQ(Versions::MinVersion(), 8);
}

TEST_F(VersionFeed, AnEntryOrVersionListedTwiceIsAnsweredByTheFirst)
{
    BootVersion(7);
    const std::string twice = List("Versions", {R"(<VersionCode V="7"/><Version>first</Version>)",
                                                R"(<VersionCode V="7"/><Version>second</Version>)"});
    Versions::Instance()->Load(
        Feed({R"(<Id>game</Id><MinVersion V="8"/>)" + twice, App("game", 0, {9}), App("gameBazaar", 0, {7})}));
    EXPECT_EQ(Versions::GetDescription().Version, "1.7") << "The market's own entry comes first";
    Versions::Instance()->Load(Feed({R"(<Id>game</Id><MinVersion V="8"/>)" + twice, App("game", 0, {9})}));
    EXPECT_EQ(Versions::GetDescription().Version, "first");
    EXPECT_TRUE(Versions::ForceUpgradeToThisVersion());
    // The second game entry offers 9, but the first one is used, and it lists nothing above 7.
    EXPECT_FALSE(Versions::HasNewVersion());
}

/// Tells whether it was busy as each fetched feed was applied.
template <class Manager>
class Watched : public Manager {
public:
    std::vector<bool> BusyWhenApplied;

protected:
    void Apply(typename Manager::Parsed feed) override
    {
        // Noted before the base class applies the feed, so it shows the state that Apply itself
        // meets.
        BusyWhenApplied.push_back(Manager::FeedManager::IsServerLoading());
        Manager::Apply(std::move(feed));
    }
};

TEST_F(VersionFeed, AFetchedFeedIsAppliedOnceTheFetchIsNoLongerBusy)
{
    Server.Serve("/feed", Feed({App("game", 0, {7, 9})}));
    auto& versions = Boot<Watched<Versions>>();
    ASSERT_TRUE(AwaitUntil([&] { return !versions.BusyWhenApplied.empty(); }, 5));
    EXPECT_EQ(versions.BusyWhenApplied, std::vector{false});
    EXPECT_EQ(Versions::LastVersion(), 9);

    Server.Serve("/feed", "<Root>" + List("GS", {}) + "</Root>");
    auto& prices = Boot<Watched<PriceManager>>();
    ASSERT_TRUE(AwaitUntil([&] { return !prices.BusyWhenApplied.empty(); }, 5));
    EXPECT_EQ(prices.BusyWhenApplied, std::vector{false});
}

TEST_F(VersionFeed, RetriesEachMinuteUntilOneArrivesAndReadsItBackAtTheNextStart)
{
    const std::string feed = Feed({App("game", 0, {7, 9})});
    const std::string gzip(AsText(Compression::Compress(AsBytes(feed), Compression::Container::Gzip)));
    BootVersion(7);
    // Nothing is served yet, so the first attempt fails and the wait for a retry begins.
    AwaitDownload(2.5);
    // An empty body, a gzip stream that stops after 30 bytes and a reply cut off in transit must
    // all count as failures.
    for (const LoopbackServer::Reply& broken :
         std::initializer_list<LoopbackServer::Reply>{{""}, {gzip.substr(0, 30)}, {.Body = feed, .CutShort = true}}) {
        // Captured by value, because the handler outlives this list of replies.
        Server.Handle("/feed", [broken](const auto&) { return broken; });
        // No attempt within 59 seconds, then one within the next 2, puts the retry about a minute
        // after the failure.
        EXPECT_FALSE(RunUntil(Versions::IsServerLoading, 59));
        AwaitDownload(2);
        EXPECT_FALSE(Versions::IsServerLoaded());
    }
    Server.Serve("/feed", gzip);
    AwaitDownload(61);
    EXPECT_TRUE(Versions::IsServerLoaded());
    EXPECT_FALSE(RunUntil(Versions::IsServerLoading, 130));
    EXPECT_EQ(Server.Requests().back().Target, "/feed?202561");

    // No frames are run before the checks, so 9 comes from the kept copy and not from a download.
    // GetDescription speaks of the running build 7, not of the newest version.
    BootVersion(7);
    EXPECT_EQ(Versions::LastVersion(), 9);
    EXPECT_EQ(Versions::GetDescription().Version, "1.7");
    EXPECT_EQ(Versions::GetDescription().Description, "تیر & کمان <");
}

TEST_F(VersionFeed, ALargeKeptCopyIsReadOnTheWorkerWhileTheDownloadWaits)
{
    // The 3000 entries for another app bring the feed up to LargeList, the size checked below. The
    // entry for game comes last, so the reader has to get through the whole list to find it.
    std::vector<std::string> apps(3000, App("other", 0, {1, 2}));
    apps.push_back(App("game", 0, {7, 9}));
    const std::string feed = Feed(apps);
    ASSERT_GE(feed.size(), Framework::FeedLists::LargeList);
    BootVersion(7);
    Versions::Instance()->Load(feed);
    ASSERT_TRUE(Prefs::Has("APPVSKS"));

    // The kept copy says 9 and the server says 8, so LastVersion tells which of the two was
    // applied.
    Server.Serve("/feed", Feed({App("game", 0, {7, 8})}));
    BootVersion(7);
    EXPECT_TRUE(Versions::IsServerLoading()) << "The copy is read off the main thread, and holds back the download";
    EXPECT_FALSE(Versions::HasNewVersion());
    ASSERT_TRUE(AwaitUntil([] { return !Versions::IsServerLoading(); }));
    EXPECT_EQ(Versions::LastVersion(), 9);
    AwaitDownload(2.5);
    EXPECT_EQ(Versions::LastVersion(), 8) << "The download that waited comes after the copy";
}

class OfferFeed : public FeedTest {
protected:
    /// So many minutes past the noon at which a run starts.
    static std::string At(std::string_view bound, int minute, int month = 6)
    {
        return fmt::format(R"(<{0}><Y V="2025"/><MT V="{1}"/><D V="1"/><H V="12"/><MN V="{2}"/></{0}>)", bound, month,
                           minute);
    }
    static std::string Offer(int percent, const std::string& window)
    {
        return List("PKS", {fmt::format(R"(<N>gems</N><PR V="{}"/><PE V="{}"/>)", 100 - percent, percent)}) + window +
               Texts;
    }
    static std::string Feed(const std::vector<std::string>& offers)
    {
        const std::string packages = List("PS", {R"(<ID>gems</ID><CS V="5"/><PR V="100"/>)"});
        return "<Root>" + List("GS", {"<ID>game</ID>" + List("OS", offers) + packages}) + "</Root>";
    }
};

TEST_F(OfferFeed, RunsTheFirstOfferWhoseWindowHoldsNow)
{
    // The feeds are loaded without running frames between them, so the time stays at noon. An end
    // at minute 0 therefore still holds, and a start at minute 1 does not yet. An offer may lack a
    // start, but without an end it does not run. An end in month 13 is no date, so that offer is
    // passed over for the next.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{Offer(10, At("S", 0) + At("E", 5)), Offer(20, At("S", 0) + At("E", 9))}, 10},
        {{Offer(10, At("E", 0))}, 10},
        {{Offer(10, At("S", 0))}, 0},
        {{Offer(10, At("S", 1) + At("E", 5))}, 0},
        {{Offer(10, At("E", 5, 13)), Offer(20, At("E", 5))}, 20},
    };
    auto& prices = Boot<PriceManager>();
    for (const auto& [offers, percent] : cases) {
        prices.Load(Feed(offers));
        EXPECT_EQ(PriceManager::GetOffPercent("gems"), percent) << offers.front();
        EXPECT_EQ(PriceManager::HasOff("gems"), percent > 0);
        EXPECT_EQ(PriceManager::GetPrice("gems", true), 100 - percent);
        EXPECT_EQ(PriceManager::GetPrice("gems", false), 100);
        EXPECT_EQ(PriceManager::GetPrice("swords", true), 0);
    }
}

TEST_F(OfferFeed, AnEntryOrPackageListedTwiceIsAnsweredByTheFirst)
{
    const std::string offer =
        List("PKS", {R"(<N>gems</N><PR V="80"/><PE V="20"/>)", R"(<N>gems</N><PR V="50"/><PE V="50"/>)"}) + At("E", 5);
    const std::string packages = List("PS", {R"(<ID>gems</ID><PR V="100"/>)", R"(<ID>gems</ID><PR V="90"/>)"});
    Boot<PriceManager>().Load("<Root>" +
                              List("GS", {"<ID>game</ID>" + List("OS", {offer}) + packages,
                                          "<ID>game</ID>" + List("OS", {Offer(30, At("E", 5))})}) +
                              "</Root>");
    EXPECT_EQ(PriceManager::GetOffPercent("gems"), 20);
    EXPECT_EQ(PriceManager::GetPrice("gems", true), 80);
    EXPECT_EQ(PriceManager::GetPrice("gems", false), 100);
}

TEST_F(OfferFeed, DropsAnEndedOfferAndFindsTheNextWithTheNextDownload)
{
    Server.Serve("/feed", Feed({Offer(10, At("E", 1)), Offer(20, At("S", 5) + At("E", 59))}));
    // This run just leaves a kept copy, whose offer the next run shows before its first download.
    Boot<PriceManager>().Load(Feed({Offer(10, At("E", 1))}));
    auto& prices = Boot<PriceManager>();
    RunFrames();
    EXPECT_NEAR(PriceManager::TimeUntilEndOfCurrentOff(), 60, 0.2);
    EXPECT_EQ(PriceManager::GetOffDescription(), "تیر & کمان <");
    Localization::SetSelectedLanguage(Language::English);
    EXPECT_EQ(PriceManager::GetOffDescription(), "");

    const auto isLoading = [&] { return prices.IsServerLoading(); };
    // Held across the download that replaces the feed, to show that it can still be read
    // afterwards.
    const auto package = PriceManager::GetPackage("gems");
    ASSERT_TRUE(RunUntil(isLoading, 3.5));
    ASSERT_TRUE(AwaitUntil(std::not_fn(isLoading)));
    EXPECT_EQ(package->Credits, 5);
    // The next download comes about ten minutes after the last. By now the first offer has ended,
    // and the window of the second has been open since minute 5, yet it is not taken up until that
    // download.
    EXPECT_FALSE(RunUntil(isLoading, 599));
    EXPECT_FALSE(PriceManager::HasOff());
    ASSERT_TRUE(RunUntil(isLoading, 2));
    ASSERT_TRUE(AwaitUntil(std::not_fn(isLoading)));
    EXPECT_EQ(PriceManager::GetOffPercent("gems"), 20);
}

}  // namespace
}  // namespace Thalor::ServerControl
