#include "bench/FeedLoad.h"

#include "ads/custom/CustomInterstitialManager.h"
#include "ads/mediation/InterstitialManager.h"
#include "ads/news/NotificationManager.h"
#include "bench/Measure.h"
#include "common/Memory.h"
#include "engine/Runtime.h"
#include "engine/core/FreedMemory.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/localization/Localization.h"
#include "framework/feeds/AppSetting.h"
#include "framework/io/SaveUtil.h"
#include "game/ads/ProductsAdvertimentManager.h"
#include "online/servercontrol/AppVersionData.h"
#include "online/servercontrol/AppVersionManager.h"
#include "online/servercontrol/PriceCollection.h"
#include "online/servercontrol/PriceManager.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <thread>

namespace Thalor::Bench {
namespace {

using Json = nlohmann::ordered_json;
using Clock = Stopwatch::Clock;
using Framework::IO::SaveUtil::LoadFromXmlContent;

/// Keeps the compiler from dropping a question whose answer nobody reads.
template <class T>
void Keep(const T& answer)
{
    asm volatile("" : : "g"(&answer) : "memory");
}

/// Frames after the feed's arrival, at least: the managers take a feed in over several.
constexpr int LaterFrames = 60;
/// At most, for a manager that never settles: the feed is parsed and written on the engine's worker meanwhile, on the
/// wall clock, while the frames go by as a display would pace them.
constexpr auto LongestWait = std::chrono::seconds(60);
constexpr auto FrameLength = std::chrono::milliseconds(16);
/// After the manager is done, before what stays held is read.
constexpr auto SettleTime = std::chrono::milliseconds(500);

// Feeds as the game-data server writes them.

std::string Tag(std::string_view name, std::string_view content)
{
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

std::string Val(std::string_view name, const auto& value)
{
    return fmt::format("<{} V=\"{}\" />", name, value);
}

std::string List(std::string_view name, const std::vector<std::string>& items)
{
    std::string children;
    for (const std::string& item : items)
        children += Tag("I", item);
    return fmt::format("<{0} Lenght=\"{1}\">{2}</{0}>", name, items.size(), children);
}

std::string Date(std::string_view name, int year)
{
    return Tag(name, Val("Y", year) + Val("MT", 1) + Val("D", 1));
}

/// A feed's text, and how many entries its list has.
struct Filled {
    std::string Text;
    int Entries = 0;
};

/// A list of as many entries as fit in `bytes` with what `wrap` puts around the list.
Filled Fill(size_t bytes, std::string_view listName, const std::function<std::string(int)>& entry,
            const std::function<std::string(const std::string& list, int count)>& wrap)
{
    std::string items;
    int count = 0;
    const size_t room = bytes - wrap(List(listName, {}), 0).size() - 64;
    for (std::string next = Tag("I", entry(0)); items.size() + next.size() <= room; next = Tag("I", entry(count))) {
        items += next;
        ++count;
    }
    const std::string list = fmt::format("<{0} Lenght=\"{1}\">{2}</{0}>", listName, count, items);
    return {wrap(list, count), count};
}

/// The feeds are written in the language that the player chose, so that every entry is one to show.
int Language()
{
    return int(Framework::Localization::SelectedLanguage());
}

std::string Name(std::string_view kind, int index)
{
    return fmt::format("{}{:06}", kind, index);
}

/// Every app is listed for this game, in priority order as a server that keeps them so would list them, and none has
/// its pictures yet, so that choosing one looks at them all.
Filled HouseAdFeed(size_t bytes, const std::string& mediaId)
{
    // The media's list of names takes about a tenth of the room.
    const auto app = [](int index) {
        const std::string description = Val("Language", Language()) + Tag("Title", Name("Title", index)) +
                                        Tag("Description", "A game of sand and wind.") + Val("Version", 1);
        return Tag("Name", Name("App", index)) + Val("Priority", 1'000'000 - index) +
               List("Descriptions", {description}) +
               List("Identifiers", {Tag("Id", "com.example." + Name("app", index)) + Val("Market", 2)});
    };
    const auto wrap = [&](const std::string& apps, int count) {
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index)
            names.push_back(Name("App", index));
        const std::string media = Tag("AppId", mediaId) + List("AppNames", names);
        return Tag("Root", apps + List("Medias", {Tag("AppId", "other"), media}));
    };
    return Fill(bytes - bytes / 10, "Apps", app, wrap);
}

/// Notices of this game, each with its own id and a picture of its own that has not arrived, and that names no address,
/// so that the manager looks for every picture on the disk and fetches none.
Filled NewsFeed(size_t bytes, const std::string& appId)
{
    const auto notice = [&](int index) {
        return Val("Id", index) + Tag("AppId", appId) + Tag("Title", Name("Notice", index)) +
               Tag("ImageName", Name("picture", index) + ".png") + Tag("Text", "The winds have changed.") +
               Tag("Link", "https://example.com/news") + Date("StartDate", 2020) + Date("EndDate", 2200) +
               Val("Language", Language());
    };
    return Fill(bytes, "Notifications", notice, [](const std::string& list, int) { return Tag("Root", list); });
}

/// Videos for this game that each wait for one that the feed does not list, so that choosing one looks at them all.
Filled OwnVideoFeed(size_t bytes, const std::string& marketId)
{
    const auto video = [&](int index) {
        return Val("Id", index + 1) + Val("RelateTo", 1 << 30) + Val("Enable", true) + Val("Language", Language()) +
               List("AppIds", {marketId}) + Val("ShowCount", 3) + Val("Duration", 10) +
               Tag("VideoFileName", Name("clip", index) + ".mp4") +
               Tag("ImageFileName", Name("banner", index) + ".jpg");
    };
    return Fill(bytes, "Videos", video, [](const std::string& list, int) { return Tag("Root", list); });
}

/// The entries of other builds, then this build's `own`, as many as fit in `bytes`.
Filled WithOwnLast(size_t bytes, std::string_view listName, const std::function<std::string(int)>& other,
                   const std::string& own)
{
    const std::string end = fmt::format("</{}>", listName);
    const auto wrap = [&](const std::string& list, int) {
        std::string text = Tag("Root", list);
        text.insert(text.rfind(end), Tag("I", own));
        return text;
    };
    Filled filled = Fill(bytes, listName, other, wrap);
    // The list's count is the first in the text.
    const std::string count = fmt::format("Lenght=\"{}\"", filled.Entries);
    filled.Text.replace(filled.Text.find(count), count.size(), fmt::format("Lenght=\"{}\"", ++filled.Entries));
    return filled;
}

/// Other builds' entries, and this build's last with its services and zones.
Filled MediationFeed(size_t bytes, const std::string& marketId, const std::string& zone)
{
    const auto game = [](int index) {
        return Tag("Name", Name("Game", index)) + Tag("Id", Name("other", index)) +
               List("Services", {Tag("Name", "custom") + Val("Priority", 2)}) +
               List("Zones", {Tag("Name", "zone") + Val("MaxDaily", 5) + Val("IsEnable", true)});
    };
    const std::string own = Tag("Id", marketId) + List("Services", {Tag("Name", "custom") + Val("Priority", 4)}) +
                            List("Zones", {Tag("Name", zone) + Val("MaxDaily", 9) + Val("IsEnable", true)});
    return WithOwnLast(bytes, "Games", game, own);
}

/// Other builds' entries, and this build's last with one running offer.
Filled PriceFeed(size_t bytes, const std::string& marketId)
{
    const auto package = [](int index) {
        return Tag("ID", Name("pack", index)) + Val("CS", 100) + Val("PR", 1000) + Val("EX", 0);
    };
    const auto game = [&](int index) {
        return Tag("NM", Name("Game", index)) + Tag("ID", Name("other", index)) + List("PS", {package(index)});
    };
    const std::string offer = Tag("Name", "Spring") +
                              List("PKS", {Tag("N", "pack000000") + Val("PR", 500) + Val("PE", 50)}) + Date("S", 2020) +
                              Date("E", 2200) +
                              List("Descriptions", {Val("Language", Language()) + Tag("Description", "Half price")});
    const std::string own =
        Tag("NM", "Thalor") + Tag("ID", marketId) + List("OS", {offer}) + List("PS", {package(0), package(1)});
    return WithOwnLast(bytes, "GS", game, own);
}

/// Other builds' entries, and this build's last with a newer version.
Filled VersionFeed(size_t bytes, const std::string& marketId)
{
    const auto version = [](int code) {
        return Val("VersionCode", code) + Tag("Version", fmt::format("1.{}", code)) +
               List("Descriptions", {Val("Language", Language()) + Tag("Description", "Faster sandstorms")});
    };
    const auto app = [&](int index) {
        return Tag("Id", Name("other", index)) + Val("MinVersion", 1) + List("Versions", {version(2)});
    };
    const std::string own = Tag("Id", marketId) + Val("MinVersion", 1) + List("Versions", {version(1), version(2)});
    return WithOwnLast(bytes, "Apps", app, own);
}

// Measuring

/// One manager's feed: how the game takes it in, and what it asks the manager in every frame.
struct FeedCase {
    std::string Name;
    std::function<Filled()> Make;
    /// Parses the reply into the feed's records, and nothing else.
    std::function<void(const std::string&)> Parse;
    /// What the game does in the frame in which the reply arrives: it hands the reply to the manager, which parses it
    /// off the main thread and takes it in over the next frames.
    std::function<void(std::string)> Arrive;
    /// What the game asks it in every frame.
    std::function<void()> Ask;
    std::function<bool()> IsBusy = [] { return false; };
    /// A feed that arrives again is merged with the one before; every manager of a list keeps one.
    int Arrivals = 1;
    /// The next start of the game, which reads the copy that the feed left.
    std::function<void()> Restart;
    /// Given the reply, readies the manager's look-ups over all of its entries, without the reading and writing of
    /// texts that come with them in a frame.
    std::function<std::function<void()>(const std::string&)> LookUps;
    /// What the manager holds once the feed is in, which shows that it took it.
    std::function<Json()> Took;
    /// Points the manager at `url` and fetches the feed from there, as its timer would: the whole way of a reply, from
    /// the transfer to the records in use.
    std::function<void(const std::string& url)> Fetch;
};

/// Points a manager of the game-data server at another address, and fetches its feed from there.
std::function<void(const std::string&)> FetchFrom(ServerControl::GameDataFeedManager& manager)
{
    return [&manager](const std::string& url) {
        manager.Url = url;
        manager.LoadServerData();
    };
}

/// Thread time: the main thread's work, which is what holds a frame back.
double TimeOf(const std::function<void()>& work)
{
    const Stopwatch thread(Clock::Thread);
    work();
    return thread.Elapsed();
}

/// Lets the worker end what it does after the manager is done, such as handing freed memory back, as the frames of a
/// display would.
void Settle(Runtime& runtime)
{
    for (auto end = std::chrono::steady_clock::now() + SettleTime; std::chrono::steady_clock::now() < end;) {
        runtime.RunFrame();
        std::this_thread::sleep_for(FrameLength);
    }
}

/// The longest of at least `frames` frames, and of those after while the manager is busy.
double FramesWhileBusy(Runtime& runtime, FeedCase& feed, int frames)
{
    double longest = 0;
    const auto giveUp = std::chrono::steady_clock::now() + LongestWait;
    for (int frame = 0; frame < frames || (feed.IsBusy() && std::chrono::steady_clock::now() < giveUp); ++frame) {
        longest = std::max(longest, TimeOf([&] {
                               feed.Ask();
                               runtime.RunFrame();
                           }));
        if (feed.IsBusy())
            std::this_thread::sleep_for(FrameLength);
    }
    return longest;
}

Json Measure(Runtime& runtime, FeedCase& feed)
{
    const Filled made = feed.Make();
    Json result{{"entries", made.Entries}, {"bytes", made.Text.size()}};
    // On a thread of its own, as the worker parses, so that what the parse made and freed is left in that thread's
    // heap and not in the main thread's, where the frames below would find it.
    double parseMs = 0;
    std::thread([&] { parseMs = TimeOf([&] { feed.Parse(made.Text); }); }).join();
    result["parse_ms"] = Rounded(parseMs);
    // What the parse freed is handed back, and the peak starts at the reply's arrival. What the manager before left
    // resident stays in it, and so does the reply's text.
    ReturnFreedMemory();
    ResetPeakResident();

    double longestArrival = 0, longestLater = 0;
    for (int arrival = 0; arrival < feed.Arrivals; ++arrival) {
        // The transfer's own text, which the frame of arrival moves, and does not copy.
        std::string reply = made.Text;
        const double arrived = TimeOf([&] {
            feed.Arrive(std::move(reply));
            feed.Ask();
            runtime.RunFrame();
        });
        longestArrival = std::max(longestArrival, arrived);
        longestLater = std::max(longestLater, FramesWhileBusy(runtime, feed, LaterFrames));
    }
    // The parse is on the worker: the frame of arrival only hands the reply over, and the later frames take it in.
    result["arrival_frame_ms"] = Rounded(longestArrival);
    result["later_frames_max_ms"] = Rounded(longestLater);
    // The feed is in, and its copy stored.
    Settle(runtime);
    result["peak_rss_mb"] = int(PeakSinceResetMegabytes());
    result["held_rss_mb"] = int(ResidentMegabytes());
    result["took"] = feed.Took();
    for (const auto& [what, value] : result["took"].items())
        if (value == false || value == 0)
            throw std::runtime_error(fmt::format("The {} took no {} from its feed", feed.Name, what));
    if (feed.LookUps) {
        const std::function<void()> lookUps = feed.LookUps(made.Text);
        result["look_ups_ms"] = Rounded(TimeOf(lookUps));
    }
    if (feed.Fetch) {
        // From a server on the loopback, as fast as it can send.
        LoopbackServer server;
        server.Serve("/feed", made.Text);
        const double fetched = TimeOf([&] {
            feed.Fetch(server.Url("/feed"));
            runtime.RunFrame();
        });
        result["fetch_frames_max_ms"] = Rounded(std::max(fetched, FramesWhileBusy(runtime, feed, 0)));
        if (server.Requests("/feed").empty())
            throw std::runtime_error(fmt::format("The {} fetched nothing", feed.Name));
        Settle(runtime);
    }
    if (feed.Restart) {
        ResetPeakResident();
        // A large copy is read on the worker, and taken in over the frames after.
        double longestRestart = TimeOf([&] {
            feed.Restart();
            feed.Ask();
            runtime.RunFrame();
        });
        longestRestart = std::max(longestRestart, FramesWhileBusy(runtime, feed, 0));
        result["restart_frame_ms"] = Rounded(longestRestart);
        Settle(runtime);
        result["restart_peak_rss_mb"] = int(PeakSinceResetMegabytes());
        result["restart_held_rss_mb"] = int(ResidentMegabytes());
    }
    return result;
}

std::vector<FeedCase> Cases(size_t bytes)
{
    const Framework::AppSetting& setting = *Framework::AppSetting::Instance();
    const std::string marketId = setting.MarketAppId();
    std::vector<FeedCase> cases;

    Game::ProductsAdvertimentManager& ads = *Game::ProductsAdvertimentManager::Instance();
    cases.push_back({.Name = "house_ads",
                     .Make = [bytes, &ads] { return HouseAdFeed(bytes, ads.MarketMediaId()); },
                     .Parse = [](const std::string& text) { Advertisement::AdvertisementManager::Load(text); },
                     .Arrive = [&ads](std::string text) { ads.TakeReply(std::move(text)); },
                     .Ask = [&ads] { Keep(ads.GetAppName()); },
                     .IsBusy = [&ads] { return ads.IsServerLoading(); },
                     .Arrivals = 2,
                     .Restart = [&ads] { ads.LoadAppData(); },
                     // None is ready, so the rotation asks of every app.
                     .LookUps = [&ads](const std::string&) { return std::function<void()>([&ads] { ads.Next(); }); },
                     .Took =
                         [&ads] {
                             return Json{{"apps", ads.LocalAdData().Apps->size()}};
                         }});

    Advertisement::NotificationManager& news = *Advertisement::NotificationManager::Instance();
    cases.push_back({.Name = "news",
                     .Make = [bytes, &setting] { return NewsFeed(bytes, setting.AppId); },
                     .Parse = [](const std::string& text) { Advertisement::NotificationManager::Load(text); },
                     .Arrive = [&news](std::string text) { news.TakeReply(std::move(text)); },
                     .Ask = [&news] { Keep(news.GetNotById(-1)); },
                     .IsBusy = [&news] { return news.IsServerLoading(); },
                     .Arrivals = 2,
                     .Restart = [&news] { news.LoadNotificationList(); },
                     .LookUps =
                         [&news](const std::string& text) {
                             const auto copy = news.Load(text);
                             return std::function<void()>([&news, copy] { news.MergeNotifications(*copy); });
                         },
                     .Took =
                         [&news] {
                             return Json{{"shown", news.GetNotifications().size()}};
                         }});

    Advertisement::CustomInterstitialManager& own = *Advertisement::CustomInterstitialManager::Instance();
    cases.push_back({.Name = "own_videos",
                     .Make = [bytes, marketId] { return OwnVideoFeed(bytes, marketId); },
                     .Parse = [](const std::string& text) { Advertisement::CustomInterstitialManager::Load(text); },
                     .Arrive = [&own](std::string text) { own.TakeReply(std::move(text)); },
                     .Ask = [&own] { Keep(own.IsVideoReadyToShow()); },
                     .IsBusy = [&own] { return own.IsServerLoading(); },
                     .Arrivals = 2,
                     .Restart = [&own] { own.LoadData(); },
                     .LookUps =
                         [&own](const std::string& text) {
                             const auto copy = own.Load(text);
                             return std::function<void()>([&own, copy] {
                                 own.MergeInterstitials(*copy);
                                 Keep(own.SelectVideoToShow());
                             });
                         },
                     .Took =
                         [&own] {
                             return Json{{"videos", own.Data().Videos->size()}};
                         }});

    Advertisement::InterstitialManager& mediation = *Advertisement::InterstitialManager::Instance();
    const std::string zone = mediation.Zones.at(0).Name;
    cases.push_back({.Name = "mediation",
                     .Make = [bytes, marketId, zone] { return MediationFeed(bytes, marketId, zone); },
                     .Parse =
                         [](const std::string& text) {
                             Advertisement::InterstitialData data;
                             LoadFromXmlContent(data, text);
                         },
                     .Arrive = [&mediation](std::string text) { mediation.TakeReply(std::move(text)); },
                     .Ask = [&mediation, zone] { Keep(mediation.IsZoneAvailable(zone)); },
                     .IsBusy = [&mediation] { return mediation.IsServerLoading(); },
                     .Took =
                         [&mediation] {
                             return Json{{"custom_priority", mediation.FindService("custom")->Priority}};
                         }});

    // The game has no sale signs yet; the manager is made as a menu would make it.
    ServerControl::PriceManager& prices = SceneObject::Create("Prices").Add<ServerControl::PriceManager>();
    cases.push_back({.Name = "sale_offers",
                     .Make = [bytes, marketId] { return PriceFeed(bytes, marketId); },
                     .Parse =
                         [](const std::string& text) {
                             ServerControl::PriceCollection data;
                             LoadFromXmlContent(data, text);
                         },
                     .Arrive = [&prices](std::string text) { prices.TakeReply(std::move(text)); },
                     .Ask =
                         [] {
                             using ServerControl::PriceManager;
                             Keep(PriceManager::HasOff() + PriceManager::GetOffDescription().size() +
                                  PriceManager::GetPrice("pack000001", true) + PriceManager::GetOffPercent("missing"));
                         },
                     .IsBusy = [&prices] { return prices.IsServerLoading(); },
                     .Restart = [&prices] { prices.Load(); },
                     .Took =
                         [] {
                             return Json{{"has_off", ServerControl::PriceManager::HasOff()}};
                         },
                     .Fetch = FetchFrom(prices)});

    ServerControl::AppVersionManager& versions = *ServerControl::AppVersionManager::Instance();
    cases.push_back({.Name = "version_notice",
                     .Make = [bytes, marketId] { return VersionFeed(bytes, marketId); },
                     .Parse =
                         [](const std::string& text) {
                             ServerControl::AppVersionData data;
                             LoadFromXmlContent(data, text);
                         },
                     .Arrive = [&versions](std::string text) { versions.TakeReply(std::move(text)); },
                     .Ask =
                         [] {
                             using ServerControl::AppVersionManager;
                             Keep(AppVersionManager::HasNewVersion() + AppVersionManager::ForceUpgradeToThisVersion() +
                                  AppVersionManager::GetDescription().Version.size());
                         },
                     .IsBusy = [] { return ServerControl::AppVersionManager::IsServerLoading(); },
                     .Restart = [&versions] { versions.LoadData(); },
                     .Took =
                         [] {
                             return Json{{"has_new_version", ServerControl::AppVersionManager::HasNewVersion()}};
                         },
                     .Fetch = FetchFrom(versions)});
    return cases;
}

}  // namespace

Json MeasureFeeds(Runtime& runtime, size_t bytes, const std::string& only)
{
    Json line;
    int peak = 0;
    for (FeedCase& feed : Cases(bytes)) {
        if (only.empty() || feed.Name == only) {
            line[feed.Name] = Measure(runtime, feed);
            peak = std::max(
                {peak, line[feed.Name]["peak_rss_mb"].get<int>(), line[feed.Name].value("restart_peak_rss_mb", 0)});
        }
    }
    // Of the feeds' arrivals and the next starts: the bench's own parse, which the game does not make, is not in it.
    line["peak_rss_mb"] = peak;
    return line;
}

}  // namespace Thalor::Bench
