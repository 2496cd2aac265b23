/*
 * Tests the interstitial manager with scripted ad services and a local feed server. Begin starts a
 * run with a TestMediation, whose services are ScriptedService objects built from the offered
 * names and priorities. A test sets how a service answers, calls Show or Watch, and plays the ad's
 * end by calling the service's own callbacks. Overlays and Results then tell what the player sees
 * and what the game was told. Preferences last from one Begin to the next, which the tests of
 * daily limits and stored tuning rely on.
 */
#include "ads/mediation/InterstitialRecords.h"
#include "engine/core/Calendar.h"
#include "engine/storage/Prefs.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/SaveUtil.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/RefusedGzip.h"

#include <gmock/gmock.h>

namespace Thalor::Advertisement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace SaveUtil = Framework::IO::SaveUtil;

// Never leaves a load unanswered, to test time limits; Throw lets an exception escape from Load.
enum class Answer { Never, Succeed, Fail, Throw };

/// Answers a load inside the call, and leaves the end of a show to the test.
class ScriptedService final : public InterstitialService {
public:
    ScriptedService(std::string name, int priority) : InterstitialService(priority), m_Name(std::move(name)) {}

    Answer OnLoad = Answer::Succeed;
    bool HasAd = false;
    int Loads = 0;
    int Shows = 0;
    std::string Zone;

    std::string_view Name() const override { return m_Name; }
    bool IsVideoAvailable() override { return HasAd; }
    // A service named "custom" plays the game's own videos, which are exempt from the daily
    // limits.
    bool DailyLimited() const override { return m_Name != "custom"; }
    void SetZone(std::string_view zone) override { Zone = zone; }
    void Load() override
    {
        ++Loads;
        // Set before the callback, so a manager that asks for the ad from inside OnLoadSuccess
        // finds it.
        HasAd = OnLoad == Answer::Succeed;
        if (HasAd)
            OnLoadSuccess();
        else if (OnLoad == Answer::Fail)
            OnLoadFailed(InterstitialError::NoAdAvailable, "none");
        else if (OnLoad == Answer::Throw)
            throw std::runtime_error("broken SDK");
    }
    void Show() override
    {
        ++Shows;
        // A show uses up the ad, so the next one needs a new load.
        HasAd = false;
    }

    using InterstitialService::OnLoadFailed;
    using InterstitialService::OnShowCompleted;
    using InterstitialService::OnShowFailed;
    using InterstitialService::OnShowUncompleted;

private:
    std::string m_Name;
};

using Priorities = std::vector<std::pair<std::string, int>>;

class TestMediation : public InterstitialManager {
public:
    Priorities Offered;
    std::vector<bool> BusyWhenFetched;  ///< Whether the manager was busy as each fetched feed was handed over.

protected:
    void OnFeedFetched(Parsed feed) override
    {
        // Noted before the base class handles the feed, so the value is that of the moment of
        // handover.
        BusyWhenFetched.push_back(IsServerLoading());
        InterstitialManager::OnFeedFetched(std::move(feed));
    }
    ServiceList CreateServices() override
    {
        ServiceList services;
        for (const auto& [name, priority] : Offered)
            services.push_back(std::make_unique<ScriptedService>(name, priority));
        return services;
    }
};

class MediationTest : public EngineTest {
protected:
    /// Begins a new run on the same preferences.
    void Begin(Priorities offered = {{"first", 3}, {"second", 1}}, TimeSpan later = {})
    {
        RestartLater(later);
        Spawn<Framework::AppSetting>([](Framework::AppSetting& app) { app.AppId = "shooter"; });
        SceneObject::Create("Mediation", [&](SceneObject& object) {
            auto& videos = object.Add<TestMediation>();
            videos.Offered = offered;
            videos.Url = Url;
            // "Limited" allows two uses a day. The 0 of "Free" means no limit.
            videos.Zones = {{"Limited", 2}, {"Free", 0}};
            videos.Loading = object.AddChild("Loading");
            videos.Showing = object.AddChild("Showing");
            videos.NotAvailable = object.AddChild("NotAvailable");
            videos.NotComplete = object.AddChild("NotComplete");
            videos.ZoneNotAvailable = object.AddChild("ZoneNotAvailable");
        });
        RunFrames();
    }

    static InterstitialManager& Videos() { return *InterstitialManager::Instance(); }
    static ScriptedService& Service(std::string_view name)
    {
        // The cast holds because CreateServices makes nothing but ScriptedService. The name must
        // be one that was offered, and the reference must not be kept across Begin, which makes
        // new services.
        return static_cast<ScriptedService&>(*Videos().FindService(name));
    }

    static std::string Overlays()
    {
        // The names are joined without a separator, so comparing with "Showing" also proves that
        // no other overlay is active. An empty string means that none is.
        std::string names;
        for (const SceneObject* overlay : Videos().GetObject().Children())
            if (overlay->IsActive())
                names += overlay->Name;
        return names;
    }

    void Show()
    {
        Videos().Show([this](bool completed, bool rewarded) {
            // Rewarded outranks completed; "nothing" stands for a show that was neither.
            Results.push_back(rewarded ? "rewarded" : completed ? "completed" : "nothing");
        });
    }

    void Watch()
    {
        Show();
        // The service is looked up after Show, since a failed load can change the selection. It
        // must answer its load inside the call, or there is no show to complete yet.
        Service(Videos().Service()->Name()).OnShowCompleted(true);
    }

    // Nothing answers here, so runs have no feed unless a test sets another address before Begin.
    std::string Url = LoopbackServer::DeadUrl();
    std::vector<std::string> Results;
};

TEST_F(MediationTest, EveryShowThatStartsReportsExactlyOnce)
{
    Begin();
    Videos().SetActiveZone("Free");
    EXPECT_EQ(Service("second").Zone, "Free");

    Show();
    // Asked while the first ad is showing, this call reaches no service and gets no result. That
    // is why four calls leave three results.
    Show();
    EXPECT_EQ(Overlays(), "Showing");
    EXPECT_EQ(Service("first").Shows, 1);
    Service("first").OnShowCompleted(false);
    EXPECT_FALSE(InterstitialManager::IsOnTop());

    Show();
    Service("first").OnShowFailed(InterstitialError::Unkown, "broke off");
    EXPECT_EQ(Overlays(), "");

    Show();
    Service("first").OnShowUncompleted();
    EXPECT_EQ(Overlays(), "NotComplete");
    // Cancel closes the notice; the uncompleted show still counts for a single "nothing".
    Videos().Cancel();
    EXPECT_FALSE(InterstitialManager::IsOnTop());
    EXPECT_THAT(Results, ElementsAre("completed", "nothing", "nothing"));
}

TEST_F(MediationTest, AResultIsDroppedWithItsOwner)
{
    Begin();
    SceneObject& screen = SceneObject::Create("Screen");
    Videos().Show(&screen, [](bool, bool) { ADD_FAILURE(); });
    screen.Destroy();
    // Lets the destruction take effect before the service answers. The show must still end, though
    // its callback has lost its owner.
    RunFrames();
    Service("first").OnShowCompleted(true);
    EXPECT_FALSE(Videos().IsShowing);
}

TEST_F(MediationTest, ASilentServiceTimesOutAndTheNextShowsOnce)
{
    Begin();
    Service("first").OnLoad = Answer::Never;
    Show();
    // The load is still awaited after 7.9 seconds and given up by 27.9. The long second wait also
    // shows that no leftover timer starts the second service again.
    RunSeconds(7.9);
    EXPECT_EQ(Overlays(), "Loading");

    RunSeconds(20);
    EXPECT_EQ(Overlays(), "Showing");
    EXPECT_EQ(Service("second").Shows, 1);
    EXPECT_FALSE(Service("second").Failed);
}

TEST_F(MediationTest, WhenNoSelectableServiceIsLeftTheShowWaitsForCancel)
{
    // A negative priority takes "retired" out of the choice, so it isn't even asked to load when
    // the other two have failed.
    Begin({{"first", 3}, {"second", 1}, {"retired", -1}});
    Service("first").OnLoad = Answer::Fail;
    Service("second").OnLoad = Answer::Throw;
    Show();

    EXPECT_EQ(Logs.Take(LogType::Exception, "broken SDK"), 1);
    EXPECT_EQ(Overlays(), "NotAvailable");
    EXPECT_EQ(Service("retired").Loads, 0);
    // Once no candidate is left, the service that failed carries no mark.
    EXPECT_FALSE(Service("first").Failed);
    EXPECT_THAT(Results, IsEmpty());
    Videos().Cancel();
    EXPECT_THAT(Results, ElementsAre("nothing"));
}

TEST_F(MediationTest, TheSecondSwitchOffClearsALateCloseButSparesANewShow)
{
    Begin();
    Watch();
    // The close arrives after the completed show has ended. The delayed switch-off must clear
    // whatever overlay it brings up.
    Service("first").OnShowUncompleted();
    RunSeconds(1.1);
    EXPECT_EQ(Overlays(), "");

    // "Limited" would refuse the third show: the two calls of Watch use up its two. "Free" keeps
    // that limit out of this test.
    Videos().SetActiveZone("Free");
    Watch();
    Service("first").OnLoad = Answer::Never;
    // Starts while the switch-off of the show before is still due; its Loading overlay must
    // outlive that moment.
    Show();
    RunSeconds(1.1);
    EXPECT_EQ(Overlays(), "Loading");
}

TEST_F(MediationTest, BackgroundLoadingAsksEveryTenSecondsAndFailsOverUnseen)
{
    Begin();
    Service("first").OnLoad = Answer::Never;
    Service("first").CacheEnable = true;
    RunSeconds(25);
    // Requests at about 0, 10 and 20 seconds make three; the next is due at about 30.
    EXPECT_EQ(Service("first").Loads, 3);

    // A download in progress is no failure, so the selection stays. A missing network moves it to
    // the next service, without an overlay because no show was asked for.
    Service("first").OnLoadFailed(InterstitialError::DownloadInProgress, "");
    EXPECT_EQ(Videos().Service()->Name(), "first");
    Service("first").OnLoadFailed(InterstitialError::NoNetwork, "");
    EXPECT_EQ(Videos().Service()->Name(), "second");
    EXPECT_EQ(Overlays(), "");
}

TEST_F(MediationTest, OwnVideosWinTiesAndCountAgainstNoLimit)
{
    Begin({{"network", 2}, {"custom", 1}});
    EXPECT_EQ(Videos().Service()->Name(), "network");
    // With 1 against 2 the own videos lose, and the service isn't even initialized.
    EXPECT_FALSE(Service("custom").IsInitialized());

    Begin({{"network", 2}, {"custom", 2}});
    // At equal priority "custom" wins although it was offered second.
    EXPECT_EQ(Videos().Service()->Name(), "custom");
    Watch();
    EXPECT_EQ(Videos().FindZone("Limited")->DailyUseCount, 0);
    EXPECT_EQ(Videos().RewardCount(), 0);
}

TEST_F(MediationTest, ChanceDrawsInProportionToPriority)
{
    Begin({{"often", 3}, {"seldom", 1}, {"never", 0}});
    InterstitialData::Game tuning;
    tuning.UsePriorityAsChance = true;
    Videos().Load(tuning);

    std::map<std::string_view, int> draws;
    for (int i = 0; i < 400; ++i) {
        // The failure report makes the manager draw again. Clearing the mark afterwards gives each
        // round the same candidates.
        Service("never").OnLoadFailed(InterstitialError::Unkown, "");
        Service("never").Failed = false;
        ++draws[Videos().Service()->Name()];
    }
    // The weights 3, 1 and 0 give "often" three quarters of 400 draws, or 300. The standard
    // deviation is about 8.7, so a margin of 30 is roughly three and a half of them.
    EXPECT_NEAR(draws["often"], 300, 30);
    EXPECT_EQ(draws["never"], 0);
}

TEST_F(MediationTest, ADailyLimitHoldsUntilTheGameStartsOnALaterDay)
{
    const TimeSpan sevenHours = TimeSpan::FromSeconds(7 * 3600);
    Begin();
    // An unknown name leaves the active zone as it was, so the shows below count against
    // "Limited".
    Videos().SetActiveZone("No such zone");
    Watch();
    Watch();
    // The third show of the day is refused before it starts, so no result is added to the two.
    Show();
    EXPECT_EQ(Overlays(), "ZoneNotAvailable");
    EXPECT_FALSE(Videos().IsShowing);
    EXPECT_THAT(Results, ElementsAre("rewarded", "rewarded"));

    // Seven hours on it is still the same day, and the limit holds. The next seven pass midnight
    // and free the zone, while the total of rewards stays at 2.
    Begin({}, sevenHours);
    EXPECT_FALSE(Videos().IsZoneAvailable("Limited"));
    Begin({}, sevenHours);
    EXPECT_TRUE(Videos().IsZoneAvailable("Limited"));
    EXPECT_EQ(Videos().RewardCount(), 2);
}

TEST_F(MediationTest, DamagedPreferencesFallBackAndHeal)
{
    // Written before Begin, because the manager reads them as it starts.
    for (const auto key :
         {InterstitialManager::ZONESKEY, InterstitialManager::SERVICEKEY, InterstitialManager::LASTDAYKEY})
        Prefs::SetString(key, "<damaged");
    Begin();
    // Three values are damaged but two exceptions are logged. The stored day is replaced by the
    // current one.
    EXPECT_EQ(Logs.Take(LogType::Exception), 2);
    EXPECT_EQ(Prefs::GetString(InterstitialManager::LASTDAYKEY), "2025-06-01");
    Watch();
    EXPECT_THAT(Results, ElementsAre("rewarded"));
}

// The entry that applies is the one with the market id "shooterBazaar", not the plain "shooter".
// Some lengths exceed the entries present, and "stranger" matches no service, so its priority of 9
// must not matter. "Free" has no IsEnable and becomes unavailable, which the tests use as the sign
// that the feed has arrived.
constexpr const char* Feed = R"(<Root><Games Lenght="4">
  <I0>___NoData___</I0>
  <I1><Id>shooter</Id><Zones Lenght="1"><I0><Name>Limited</Name></I0></Zones></I1>
  <I2><Id>shooterBazaar</Id>
    <Services Lenght="3">
      <I0><Name>first</Name><Priority V="2.5"/><CacheEnable Value="false"/></I0>
      <I1><Name>stranger</Name><Priority V="9"/></I1>
    </Services>
    <Zones Lenght="2">
      <I0><Name>Limited</Name><MaxDaily V="7"/><IsEnable V="True"/></I0>
      <I1><Name>Free</Name></I1>
    </Zones>
  </I2>
</Games></Root>)";

TEST_F(MediationTest, TheFeedIsRetriedUntilItComesAndItsTuningOutlastsTheRun)
{
    LoopbackServer server;
    // The counter is shared, so copies of the handler count together. The first reply is empty and
    // the second is the feed.
    server.Handle("/feed", [asked = std::make_shared<int>()](const auto&) {
        return LoopbackServer::Reply{.Body = ++*asked > 1 ? Feed : "", .RedirectTo = {}};
    });
    Url = server.Url("/feed");
    Begin();
    const double start = Time::RealNow();
    const auto isTuned = [] {
        // Each poll moves the real-time clock on by a second, so the pause of over 300 seconds
        // before the retry passes quickly.
        Time::AccountForPause(1);
        return !Videos().IsZoneAvailable("Free");
    };
    ASSERT_TRUE(AwaitUntil(isTuned));
    EXPECT_GT(Time::RealNow() - start, 300);
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(Videos().Service()->Name(), "first");

    Begin();
    Videos().Load("<Root><Games>");
    EXPECT_EQ(Videos().Service()->Name(), "second");
    EXPECT_EQ(Service("first").Priority, 0);
    // The zones still have the feed's values after a restart and a text that breaks off: seven a
    // day for "Limited", and "Free" closed.
    EXPECT_EQ(Videos().FindZone("Limited")->MaxDaily, 7);
    EXPECT_TRUE(Videos().IsZoneAvailable("Limited"));
    EXPECT_FALSE(Videos().IsZoneAvailable("Free"));
}

TEST_F(MediationTest, AFeedThatCannotBeReadCountsAsTheRunsFetch)
{
    std::vector<RefusedGzip> replies = RefusedGzip::All();
    replies.push_back({"not a feed", "<Root><Games>"});
    for (const auto& [kind, reply] : replies) {
        SCOPED_TRACE(kind);
        LoopbackServer server;
        server.Serve("/feed", reply);
        Url = server.Url("/feed");
        Begin();
        // Both conditions are needed: the manager could also be idle because the request has not
        // gone out yet.
        ASSERT_TRUE(AwaitUntil([&] { return server.Requests().size() == 1 && !Videos().IsServerLoading(); }));
        // The server is at fault, and no fault of the game's goes to the error server.
        EXPECT_EQ(Logs.Take(LogType::Warning, "Refused the reply"), reply.starts_with('\x1F') ? 1 : 0);
        // Passes the pause after which an empty reply would be asked for again, so a second
        // request would show up.
        Time::AccountForPause(400);
        RunFrames(3);
        ASSERT_TRUE(AwaitUntil([] { return !Videos().IsServerLoading(); }));
        EXPECT_EQ(server.Requests().size(), 1u) << "Not fetched again";
    }
}

TEST_F(MediationTest, AFetchedFeedIsHandedOverOnceTheFetchIsNoLongerBusy)
{
    LoopbackServer server;
    server.Serve("/feed", Feed);
    Url = server.Url("/feed");
    Begin();
    ASSERT_TRUE(AwaitUntil([] { return !Videos().IsZoneAvailable("Free"); }));
    // One element means one handover, and false means that the fetch had already ended by then.
    EXPECT_EQ(static_cast<TestMediation&>(Videos()).BusyWhenFetched, std::vector{false});
    EXPECT_FALSE(Videos().IsServerLoading());
}

TEST_F(MediationTest, ADownloadStoppedWithItsObjectHoldsBackNoLaterFeed)
{
    LoopbackServer server;
    server.Handle("/feed", [](const auto&) { return LoopbackServer::Reply{.Body = Feed, .Delay = 30}; });
    Url = server.Url("/feed");
    Begin();
    ASSERT_TRUE(AwaitUntil([&] { return server.Requests().size() == 1; }));

    // Deactivated, the object stops the download halfway.
    SceneObject& object = Videos().GetObject();
    object.SetActive(false);
    RunFrames();
    object.SetActive(true);
    // Handed in directly while the server still holds back its own reply. If the stopped download
    // still counted as running, this text would never be taken.
    Videos().TakeReply(Feed);
    EXPECT_TRUE(AwaitUntil([] { return !Videos().IsZoneAvailable("Free"); }, 5));
}

TEST(MediationRecordsTest, ServicesStoreTheirFlagLastInXmlAndFirstInBinary)
{
    InterstitialManager::ServiceCollection saved, loaded;
    saved.UsePriorityAsChance = true;
    saved.Services.Edit().resize(2);
    saved.Services.Edit()[1].Priority = 1.5f;

    const std::string xml = SaveUtil::SaveToXmlContent(saved);
    EXPECT_LT(xml.find("<Services"), xml.find("<UsePriorityAsChance"));
    const Bytes bytes = SaveUtil::SaveToBinaryContent(saved);
    // The leading 1 is the flag, which in XML comes after the services.
    EXPECT_THAT(std::span(bytes).first(3), ElementsAre(1, 1, 2));

    SaveUtil::LoadFromBinaryContent(bytes, loaded);
    // Comparing the XML of both compares their stored values. Loading must not count as an edit,
    // hence the last check.
    EXPECT_EQ(SaveUtil::SaveToXmlContent(loaded), xml);
    EXPECT_FALSE(loaded.IsDirty());
}

}  // namespace
}  // namespace Thalor::Advertisement
