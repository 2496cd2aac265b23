/*
 * Tests the video ad adapter, the ad network plugins and the market links against fakes.
 * HeldNetwork takes the place of the real video network and keeps the handlers of each request and
 * show, so a test decides when and how the network answers. Calls lists what reached the network
 * and Heard lists what the adapter raised, both in order. The plugin tests send native messages by
 * hand, and the market tests compare the calls recorded by FakeAndroid.
 */
#include "ads/houseads/MarketUtility.h"
#include "ads/mediation/TapsellPlusInterstitialService.h"
#include "ads/mediation/networks/NetworkPlugins.h"
#include "ads/mediation/networks/NetworkSettings.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/settings/SettingsManager.h"
#include "support/EngineTest.h"
#include "support/FakeAndroid.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Thalor::Advertisement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the handlers, for the test to answer with.
struct HeldNetwork final : VideoNetwork {
    void Start(const std::string&, TextHandler, TextHandler) override { Calls.push_back("start"); }
    void SetConsent(bool) override { Calls.push_back("consent"); }
    void Request(const std::string& zoneId, AdHandler loaded, TextHandler error) override
    {
        Calls.push_back("request " + zoneId);
        // A later request replaces these handlers, so a test can answer only the latest one.
        Loaded = loaded;
        Error = error;
    }
    void Show(const std::string& responseId, ShowHandlers handlers) override
    {
        Calls.push_back("show " + responseId);
        Shown = handlers;
    }

    std::vector<std::string> Calls;
    AdHandler Loaded;
    TextHandler Error;
    ShowHandlers Shown;
};

class VideoAdapterTest : public EngineTest {
protected:
    VideoAdapterTest()
    {
        Services::Get().Videos = std::make_unique<HeldNetwork>();
        // Zones "a" and "b" have the same network id, so they share ads; "c" stands alone.
        MakeAdapter({{"a", "shared"}, {"b", "shared"}, {"c", "own"}});
    }

    void MakeAdapter(std::vector<AdZone> zones)
    {
        TapsellSettings::Instance().SetZones(std::move(zones));
        // Destroys the adapter before it, but the network, its held handlers and Heard carry on.
        // The zones are stored first, for the new adapter to find.
        Adapter.emplace(3, AdOrientation::LandscapeLeft);
        Adapter->LoadFailed.Add([this] { Heard.push_back("load failed"); });
        Adapter->ShowCompleted.Add([this] { Heard.push_back("completed"); });
        Adapter->ShowUncompleted.Add([this] { Heard.push_back("uncompleted"); });
        Adapter->ShowFailed.Add([this] { Heard.push_back("show failed"); });
        Adapter->Initialize();
    }

    static HeldNetwork& Network() { return static_cast<HeldNetwork&>(*Services::Get().Videos); }

    void LoadIn(std::string_view zone)
    {
        Adapter->SetZone(zone);
        Adapter->Load();
        // Answers through the latest handler, so Load must really have sent a request.
        Network().Loaded(Ad);
    }

    bool HasAdIn(std::string_view zone)
    {
        // Changes the active zone as a side effect; a later Load or Show uses the zone asked about
        // last.
        Adapter->SetZone(zone);
        return Adapter->IsVideoAvailable();
    }

    const VideoAd Ad{"17", "shared"};
    std::optional<TapsellPlusInterstitialService> Adapter;
    std::vector<std::string> Heard;
};

TEST_F(VideoAdapterTest, OneRequestRunsAtATimeAndItsAdGoesToTheZoneActiveOnArrival)
{
    Adapter->SetZone("unknown");
    Adapter->Load();
    // Sends nothing, as the first request is still open. The error then ends that request without
    // a LoadFailed, and the next Load goes out.
    Adapter->Load();
    Network().Error("no fill");
    EXPECT_THAT(Heard, IsEmpty());

    Adapter->Load();
    Adapter->SetZone("c");
    // Requested while "a" was active, the ad belongs to "c", the active zone when it arrives.
    Network().Loaded(Ad);
    EXPECT_FALSE(HasAdIn("a"));
    EXPECT_TRUE(HasAdIn("c"));

    MakeAdapter({});
    // This handler came from the adapter that was just replaced, so the answer must have no
    // effect. Without zones, the Load and Show below fail without reaching the network.
    Network().Loaded(Ad);
    Adapter->Load();
    Adapter->Show();
    EXPECT_THAT(Heard, ElementsAre("load failed", "show failed"));
    EXPECT_THAT(Network().Calls, ElementsAre("start", "consent", "request shared", "request shared"));
}

TEST_F(VideoAdapterTest, AnAdExpiresAfterHalfAnHourOfGameTime)
{
    LoadIn("a");
    // At 600 times the speed, 2.9 seconds make 29 minutes of game time and 3.1 seconds make 31, on
    // either side of the half hour.
    Time::SetScale(600);
    RunSeconds(2.9);
    EXPECT_TRUE(HasAdIn("a"));
    RunSeconds(0.2);
    EXPECT_FALSE(HasAdIn("a"));
}

TEST_F(VideoAdapterTest, ARewardUsesUpSharedAdsAndExcusesOnePromptClose)
{
    LoadIn("b");
    LoadIn("a");
    Adapter->Show();
    EXPECT_EQ(Network().Calls.back(), "show 17");
    Network().Shown.Rewarded(Ad);
    // A close right after the reward belongs to the same show and raises nothing. The reward also
    // uses up the ad of "b", which has the same network id.
    Network().Shown.Closed(Ad);
    EXPECT_FALSE(HasAdIn("b"));

    LoadIn("a");
    Adapter->Show();
    // No reward came in this show, and the excuse from the one before is spent, so it counts as
    // uncompleted.
    Network().Shown.Closed(Ad);

    LoadIn("a");
    Adapter->Show();
    Network().Shown.Rewarded(Ad);
    // After 0.6 seconds the close is no longer prompt, so "uncompleted" follows "completed".
    RunSeconds(0.6);
    Network().Shown.Closed(Ad);
    EXPECT_THAT(Heard, ElementsAre("completed", "uncompleted", "completed", "uncompleted"));
}

TEST(AdZoneTest, TheListFormIsJsonJoinedWithBars)
{
    // The first name contains a bar and a quote, so the text can't simply be cut at each bar.
    const std::vector<AdZone> zones{{"a|\"b", "1"}, {"c", "2"}};
    EXPECT_EQ(AdZone::Deserialize(AdZone::Serialize(zones)), zones);
    // A bar at the end yields one more, empty zone, whereas an empty text yields none. JSON that
    // is no object is refused.
    EXPECT_THAT(AdZone::Deserialize(R"({"_Name":"a","_Id":"1"}|)"), ElementsAre(AdZone{"a", "1"}, AdZone{}));
    EXPECT_THAT(AdZone::Deserialize(""), IsEmpty());
    EXPECT_THROW(AdZone::Deserialize("[1]"), std::invalid_argument);
}

using NetworkPluginTest = EngineTest;

TEST_F(NetworkPluginTest, MagnetReadsItsMessagesAndVerifiesTheLastReward)
{
    LoopbackServer server;
    server.Serve("/api/verify/conversion", "OK");
    MagnetSettings::Instance().SetServer(server.Url(""));

    auto& magnet = Spawn<MagnetPlugin>();
    std::vector<std::string> heard;
    magnet.RewardSuccessful.Add([&] { heard.push_back("reward"); });
    magnet.RewardUnsuccessful.Add([&] { heard.push_back("no reward"); });
    magnet.LoadFailed.Add([&] { heard.push_back("load failed"); });
    magnet.AdVerified.Add([&] { heard.push_back("verified"); });
    magnet.AdVerifyError.Add([&](std::string_view error) { heard.emplace_back(error); });

    magnet.onMagnetEventReceived("REWARDFAILED");
    // The token is missing, so the message counts as a failed load and leaves nothing to verify.
    magnet.onMagnetEventReceived("REWARDSUCCESSFUL|short");
    magnet.VerifyLastAd();
    // Delivered by method name, as a message from native code would be. It has both id and token,
    // which the request body must repeat.
    magnet.Call("onMagnetEventReceived", std::string("REWARDSUCCESSFUL|id|token"));
    magnet.VerifyLastAd();
    // Refused because the verification started just above is still waiting for its reply.
    magnet.VerifyLastAd();
    ASSERT_TRUE(AwaitUntil([&] { return heard.back() == "verified"; }));

    EXPECT_THAT(heard, ElementsAre("no reward", "load failed", "no valid ad found to verify", "reward",
                                   "already verifing another ad", "verified"));
    EXPECT_EQ(server.Requests().at(0).Body, "TrackingId=id&VerificationToken=token");
}

TEST_F(NetworkPluginTest, AdadListenersReachTheirOwnEventsAndItsBannerFollowsTheSettings)
{
    auto& adad = Spawn<AdadPlugin>();
    std::vector<std::string> heard;
    adad.BannerEvents.MessageReceived.Add([&](std::string_view text) { heard.emplace_back(text); });
    adad.InterstitialEvents.AdClosed.Add([&] { heard.push_back("closed"); });

    AdadPlugin::AdListener(adad).OnMessageReceived("banner");
    // Goes to the interstitial's events, where no one listens for messages. It must not turn up
    // among the banner's.
    AdadPlugin::InterstitialAdListener(adad).OnMessageReceived("unheard");
    AdadPlugin::InterstitialAdListener(adad).OnInterstitialClosed();
    EXPECT_THAT(heard, ElementsAre("banner", "closed"));

    BannerAdManager::ChangePosition(BannerHorizontalPosition::Right, BannerVerticalPosition::Bottom);
    // The plugin takes over the position from the shared banner settings when it is told to.
    adad.ChangePosition();
    EXPECT_EQ(adad.HorizontalPosition(), BannerHorizontalPosition::Right);
}

using MarketTest = EngineTest;

TEST_F(MarketTest, LinksAreEscapedAndOpenedAsEachMarketWants)
{
    using namespace MarketUtility;
    // This market's web host comes from the settings. The market without a host, further down,
    // opens nothing.
    Plugins::SettingsManager::Instance().Set("GooglePlayHost", "play.example");
    FakeAndroid& android = FakeAndroid::Install();

    OpenPageGlobal("com.example.game");
    // Without an id the package name is asked of the native side, which answers "native.answer"
    // here.
    OpenRatePage(MarketType::Bazaar);
    // The ampersand and equals sign become %26 and %3D, so the id can't add a parameter of its own
    // to the link.
    OpenRatePage("a&r=1", MarketType::IranApps);
    OpenDeveloperPage("Our Name", MarketType::GooglePlay);
    OpenDeveloperPage("no host is set", MarketType::Myket);
    // A value outside the enumeration falls back to the general market link.
    OpenPage("a", MarketType(-3));

    EXPECT_THAT(android.Calls, ElementsAre("new", "OpenRatePage market://details?id=com.example.game", "GetPackageName",
                                           "OpenRatePageEdit bazaar://details?id=native.answer",
                                           "OpenRatePage iranapps://app/a%26r%3D1?a=comment&r=5",
                                           "OpenRatePage http://play.example/store/search?q=pub:Our%20Name",
                                           "OpenRatePage market://details?id=a"));
}

TEST_F(MarketTest, TheFirstAppSettingStays)
{
    Spawn<Framework::AppSetting>([](Framework::AppSetting& app) { app.AppId = "shooter"; });
    const Ref<Framework::AppSetting> second = Spawn<Framework::AppSetting>();
    RunFrames();
    // The second setting is gone after the frames have run, so its Ref tests false. The first
    // still provides the market id, made from "shooter".
    EXPECT_FALSE(second);
    EXPECT_EQ(Framework::AppSetting::Instance()->MarketAppId(), "shooterBazaar");
}

}  // namespace
}  // namespace Thalor::Advertisement
