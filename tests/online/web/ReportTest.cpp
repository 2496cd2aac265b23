/*
 * Tests the logger, the Piwik tracker and the score board against a loopback HTTP server, and the
 * tracker's URL generator by its text alone. A network test starts its component, logs or tracks
 * something, lets frames pass and compares the requests the server recorded with the expected
 * ones. Boot starts with Restart, so a second Boot in one test plays the next start of the game,
 * with what the earlier run left on disk. A logger or tracker that has emptied its queue disables
 * itself, and the tests wait for that as the sign that all was delivered.
 */
#include "engine/storage/Files.h"
#include "engine/tasks/WorkThread.h"
#include "online/analytics/PiwikTracker.h"
#include "online/logging/Logger.h"
#include "online/logging/LoggerPostData.h"
#include "online/scoreboard/Scoreboard.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/LoopbackScoreboard.h"
#include "support/LoopbackServer.h"
#include "support/SlowSync.h"

#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace Thalor {
namespace {

using namespace Piwik;
using Framework::Logger;
using Framework::Scoreboard;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class Reports : public EngineTest {
protected:
    // A frame counts as 0.1 s of game time, so the tolerance of 0.2 s in the back-off test is two
    // frames.
    Reports() { Options.VirtualFrameTime = 0.1; }

    // A second call for the same path changes the reply for later requests, which lets one run
    // meet several bad answers in turn.
    void Answer(const std::string& path, LoopbackServer::Reply reply)
    {
        Server.Handle(path, [reply](const auto&) { return reply; });
    }
    // The count covers every path and earlier requests too, so callers pass a running total.
    bool AwaitRequests(size_t count)
    {
        return AwaitUntil([&] { return Server.Requests().size() >= count; });
    }
    std::vector<std::string> Sent(const std::string& path, const std::string& field)
    {
        std::vector<std::string> values;
        for (auto& request : Server.Requests(path))
            values.push_back(request.Fields[field]);
        return values;
    }

    LoopbackServer Server;
};

// The logger

class RemoteLog : public Reports {
protected:
    // MaxLogMemory of 3 is what the queue tests count on: when a fourth message waits to be
    // posted, the oldest is dropped.
    template <class T = Logger>
    T& Boot(std::string url)
    {
        Restart();
        return Spawn<T>([&](Logger& logger) {
            logger.AppId = "game";
            logger.AppVersion = 7;
            logger.PostUrl = url;
            logger.PostLogs = true;
            logger.MaxFileCount = 3;
            logger.MaxLogMemory = 3;
        });
    }
};

TEST_F(RemoteLog, RunsTakeTurnsInTheFiles)
{
    for (const char* file : {"Log1.txt", "Log2.txt", "Log1.txt"}) {
        Boot("");
        Log::Write(LogType::Log, "Hello", "here");
        // Comparing the whole text also shows that the third run, back at Log1.txt, emptied it
        // first: otherwise the entry would stand there twice.
        EXPECT_EQ(Files::ReadText(DataDir.Path() / file), "Log\n     condition : Hello\n       stackTrace : here\n");
    }
    // Without a PostUrl nothing is queued, even though PostLogs is on.
    EXPECT_FALSE(Files::Exists(Logger::PostFilename()));
}

// Four messages are posted in all, since the warning does not count. With room for three, "oldest"
// falls out when the thread's message arrives, and the other three reach the next run.
TEST_F(RemoteLog, TheNewestPostsOutliveABadServerAndARestartAndGoOutInOrder)
{
    // Holds what could break a file format or a form: a CDATA end, markup, a line break, a control
    // character, non-Latin text and a byte that is not valid UTF-8. It must arrive unchanged.
    const std::string awkward = " a]]>b <&\n\x01 خطا \xFF";
    Logger& first = Boot(Server.Url("/bad"));
    Log::Info("oldest");
    Log::Info("{}", awkward);
    first.HandleLogMessage("not posted", "", LogType::Warning);
    first.HandleLogMessage("broken", "there", LogType::Exception);
    size_t attempts = 0;
    // None of these counts as accepted: the body must be exactly "success", come with a good
    // status, be complete and arrive in time. The delayed one stands last, as its request is still
    // open when the run ends.
    for (const LoopbackServer::Reply& bad :
         std::initializer_list<LoopbackServer::Reply>{{"success "},
                                                      {"success", 500},
                                                      {"\x1F rubbish"},
                                                      {.Body = "successsuccess", .CutShort = true},
                                                      {.Body = "success", .Delay = 60}}) {
        Answer("/bad", bad);
        ASSERT_TRUE(AwaitRequests(++attempts));
    }
    std::jthread([] { Log::Info("from a thread"); }).join();
    RunFrames(2);
    // The head of the queue is tried again until it is accepted, so no later message overtakes it.
    EXPECT_THAT(Sent("/bad", "condition"), testing::Each("oldest"));

    Server.Serve("/log", "success");
    Logger& second = Boot(Server.Url("/log"));
    ASSERT_TRUE(AwaitUntil([&] { return !second.IsEnabled(); }));
    EXPECT_THAT(Sent("/log", "condition"), ElementsAre(awkward, "broken", "from a thread"));
    EXPECT_THAT(Server.Requests("/log").at(1).Body,
                testing::StartsWith("gameid=game&type=Exception&version=7&condition=broken&stacktrace=there&device="));
    // A third run finds the queue empty at once, so delivered messages were also removed from the
    // file.
    EXPECT_FALSE(Boot(Server.Url("/log")).IsEnabled());
}

/// Counts the files of a folder that are renamed into place, each of which is one whole write of Files::Write.
class RenameWatch {
public:
    // Non-blocking, so that Count can drain what is there and return instead of waiting for the
    // next rename.
    explicit RenameWatch(const std::filesystem::path& folder) : m_Descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Both ends of each rename, since the system joins an event to the same one unread before it.
        if (m_Descriptor < 0 || inotify_add_watch(m_Descriptor, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
            throw std::system_error(errno, std::generic_category(), "Cannot watch " + folder.string());
    }
    ~RenameWatch() { close(m_Descriptor); }
    // The object owns its descriptor; a copy would close it a second time.
    RenameWatch(const RenameWatch&) = delete;
    RenameWatch& operator=(const RenameWatch&) = delete;

    /// So far.
    int Count(std::string_view name)
    {
        // The buffer is read as inotify_event below, so it needs that type's alignment.
        alignas(inotify_event) std::array<char, 4096> events{};
        // Ends when read fails because no event is left. Events read once are gone from the
        // descriptor, which is why the totals are kept in m_Counts between calls.
        for (ssize_t size; (size = read(m_Descriptor, events.data(), events.size())) > 0;)
            for (ssize_t at = 0; at < size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(events.data() + at);
                if (event.mask & IN_MOVED_TO)
                    m_Counts[event.len ? event.name : ""]++;
                // Events vary in length: the header is followed by len bytes of name with its
                // padding, and len is 0 when there is no name.
                at += ssize_t(sizeof(inotify_event) + event.len);
            }
        return m_Counts[std::string(name)];
    }

private:
    int m_Descriptor;
    std::map<std::string, int> m_Counts;
};

TEST_F(RemoteLog, TheMessagesOfAFrameRewriteTheQueueFileOnceBehindTheGame)
{
    Boot(Server.Url("/log"));
    // Made after Boot, so that files written during the start are not counted.
    RenameWatch renames(DataDir.Path());
    for (const char* message : {"one", "two", "three", "four", "five"})
        Log::Info("{}", message);
    RunFrames();
    ASSERT_TRUE(AwaitUntil([&] { return renames.Count("PostExp.txt") > 0; }));
    // Two more frames give a second, needless write the chance to show up before the count is
    // checked.
    RunFrames(2);
    EXPECT_EQ(renames.Count("PostExp.txt"), 1);
}

// The first run lasts one frame, too short for the first post, which comes after about a second.
// The last three messages see no frame at all, so the quit itself has to store them; "a frame
// before" is the fourth and drops out.
TEST_F(RemoteLog, WhatWasLoggedJustBeforeAQuitIsSentAfterTheNextStart)
{
    Boot(Server.Url("/log"));
    Log::Info("a frame before");
    RunFrames();
    for (const char* message : {"oldest", "in the last frame", "just before the quit"})
        Log::Info("{}", message);
    Server.Serve("/log", "success");
    const Logger& second = Boot(Server.Url("/log"));
    ASSERT_TRUE(AwaitUntil([&] { return !second.IsEnabled(); }));
    EXPECT_THAT(Sent("/log", "condition"), ElementsAre("oldest", "in the last frame", "just before the quit"));
}

// Replaces the network by an immediate answer and notes the game time of each try. SendDone is
// called from within the send, so a try is over when SendToServer returns.
class TimedLogger : public Logger {
public:
    bool Accepts = false;
    std::vector<double> Times;

    void SendToServer(const Framework::LoggerPostData&) override
    {
        Times.push_back(Time::Now());
        SendDone(Accepts, "");
    }
};

// Tries 0 to 19 fail. The wait before try 19 is 30 s and the one after it 60 s; try 20 delivers
// "first", and "second" follows after 1 s, because one success resets the delay.
TEST_F(RemoteLog, BacksOffWhileSendsFailAndRecoversWithOneSuccess)
{
    auto& logger = Boot<TimedLogger>("anywhere");
    Log::Info("first");
    // Even with 30 s between all tries, twenty would take 1 + 19 × 30 = 571 s, which fits into the
    // 600 allowed.
    ASSERT_TRUE(RunUntil([&] { return logger.Times.size() == 20; }, 600));
    Log::Info("second");
    logger.Accepts = true;
    ASSERT_TRUE(RunUntil([&] { return !logger.IsEnabled(); }, 70));

    ASSERT_EQ(logger.Times.size(), 22u);
    EXPECT_NEAR(logger.Times[0], 1, 0.2);
    EXPECT_NEAR(logger.Times[19] - logger.Times[18], 30, 0.2);
    EXPECT_NEAR(logger.Times[20] - logger.Times[19], 60, 0.2);
    EXPECT_NEAR(logger.Times[21] - logger.Times[20], 1, 0.2);
}

TEST_F(RemoteLog, FilesThatCannotBeWrittenAreReportedOnceAndNeverQueued)
{
    auto& logger = Boot<TimedLogger>("anywhere");
    logger.Accepts = true;
    // A folder that is not empty stands where the queue file belongs, so no file can be renamed
    // over it.
    std::filesystem::create_directories(Logger::PostFilename() / "in the way");
    // Game time stands still until the failed write is reported, so that no post is sent, and written, meanwhile.
    Time::SetScale(0);
    Log::Info("first");
    int reports = 0;
    ASSERT_TRUE(AwaitUntil([&] { return (reports += Logs.Take(LogType::Exception)) > 0; }));
    RunFrames(2);
    EXPECT_EQ(reports + Logs.Take(LogType::Exception), 1);
    Time::SetScale(1);
    EXPECT_THAT(Files::ReadText(Logger::GetFileName()), HasSubstr("PostExp.txt"));

    std::filesystem::remove_all(Logger::PostFilename());
    std::filesystem::remove(Logger::GetFileName());
    std::filesystem::create_directory(Logger::GetFileName());
    Log::Info("second");
    // No frame runs before this check: the log file is written within the logging call, unlike the
    // queue file, whose failure had to be waited for.
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
    RunSeconds(10);
    // Just "first" and "second". The failure reports are exceptions too, and posting them would
    // make new failures feed the queue.
    EXPECT_EQ(logger.Times.size(), 2u);
    // Told once while the disk refuses the file, and again once it has taken it and refuses it anew.
    Log::Info("third");
    EXPECT_EQ(Logs.Take(LogType::Exception), 0);
    std::filesystem::remove(Logger::GetFileName());
    Log::Info("fourth");
    std::filesystem::remove(Logger::GetFileName());
    std::filesystem::create_directory(Logger::GetFileName());
    Log::Info("fifth");
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
}

// A failed rewrite must leave the earlier file whole. The message that met the full disk is lost
// with its run, while "stored" is still sent by the next one.
TEST_F(RemoteLog, AQueueFileThatCannotBeRewrittenKeepsWhatItHeld)
{
    // The first run posts elsewhere, so that its own tries while it waits for the full disk are not counted.
    Boot(Server.Url("/unanswered"));
    Log::Info("stored");
    ASSERT_TRUE(AwaitUntil([] { return Files::Exists(Logger::PostFilename()); }));
    {
        const FullDisk disk(0);
        Log::Info("kept in memory only");
        ASSERT_TRUE(AwaitUntil([&] { return Logs.Take(LogType::Exception, "PostExp.txt") > 0; }));
    }
    EXPECT_GE(Logs.Take(LogType::Exception), 1);

    Server.Serve("/log", "success");
    const Logger& second = Boot(Server.Url("/log"));
    ASSERT_TRUE(AwaitUntil([&] { return !second.IsEnabled(); }));
    EXPECT_THAT(Sent("/log", "condition"), ElementsAre("stored"));
}

TEST_F(RemoteLog, AQuitsDeadlineCutsTheLastWaitForTheQueueFile)
{
    using namespace std::chrono_literals;
    using Clock = WorkThread::Clock;
    Logger& logger = Boot(Server.Url("/unanswered"));
    SlowSync disk(20s);
    Log::Info("held by the disk");
    RunFrames();
    // The deadline is set once the write hangs in the sync, so that the logger's end really has
    // something to wait for.
    ASSERT_TRUE(disk.AwaitBegun(1));
    WorkThread::EndAllBy(Clock::now() + 100ms);
    const Clock::time_point began = Clock::now();
    logger.GetObject().Destroy();
    RunFrames();
    EXPECT_LT(Clock::now() - began, 1s) << "The logger waited its own bound past the quit's deadline";
    EXPECT_EQ(Logs.Take(LogType::Warning, "PostExp.txt"), 1);
    // The thread left behind must be released before it is awaited: the 20 s hold would outlast
    // the 10 s allowed below. The deadline is cleared so that it does not cut later waits.
    disk.LetThrough();
    WorkThread::ClearEndDeadline();
    EXPECT_TRUE(WorkThread::AwaitLeftBehind(10s));
}

// The tracker

class Tracking : public Reports {
protected:
    PiwikTracker& Boot(const std::string& folder)
    {
        Restart();
        return Spawn<PiwikTracker>([&](PiwikTracker& tracker) { tracker.PiwikBaseUrl = Server.Url(folder); });
    }
};

// An unserved path leaves a hit in the queue for another try, while a 400 drops it, so that "last"
// can follow "rejected".
TEST_F(Tracking, HitsWaitForTheirServerAndARejectedOneHoldsNothingUp)
{
    PiwikTracker::TrackGoal(1);
    EXPECT_EQ(Logs.Take(LogType::Log, "Can not find any instance"), 1);

    Boot("/old");
    PiwikTracker::TrackPageView("for another server");
    // The stray slashes, space and backslash are trimmed: the hits go to /stats/piwik.php and
    // still belong to the same server when the next run names it "/stats".
    Boot("/stats// \\");
    for (const char* title : {"a&b #c", "rejected", "last"})
        PiwikTracker::TrackPageView(title);
    ASSERT_TRUE(AwaitRequests(2));

    Server.Handle("/stats/piwik.php", [](LoopbackServer::Request request) {
        return LoopbackServer::Reply{"", request.Fields["action_name"] == "rejected" ? 400 : 200};
    });
    const PiwikTracker& tracker = Boot("/stats");
    ASSERT_TRUE(AwaitUntil([&] { return !tracker.IsEnabled(); }));
    // "a&b #c" appears twice for the unserved tries and once for the accepted one. The hit for
    // /old is not sent to this server folder.
    EXPECT_THAT(Sent("", "action_name"), ElementsAre("a&b #c", "a&b #c", "a&b #c", "rejected", "last"));
}

TEST_F(Tracking, TakesHitsFromManyThreadsWhileItSends)
{
    constexpr size_t ThreadCount = 4, HitsEach = 3;
    Server.Serve("/piwik.php", "");
    Boot("/");
    std::vector<std::jthread> threads;
    // Four threads with three hits each. The URL is built in the capture, on the test's own
    // thread, so that Post alone runs concurrently.
    for (size_t i = 0; i < ThreadCount * HitsEach; i += HitsEach)
        threads.emplace_back([url = PiwikTracker::Create()->GetUrlTrackPageView()] {
            for (size_t hit = 0; hit < HitsEach; ++hit)
                PiwikTracker::Post(url);
        });
    EXPECT_TRUE(AwaitRequests(ThreadCount * HitsEach));
}

TEST_F(Tracking, ARequestHasItsParametersInOrderAndOnlyTheVisitCarriesOver)
{
    PiwikUrlGenerator builder(3, "http://host/piwik/");
    EXPECT_THAT(builder.GetUrlTrackPageView(),
                MatchesRegex(R"(http://host/piwik/piwik\.php\?idsite=3&rec=1&apiv=1&r=[0-9]{6})"
                             "&_idts=1748779200&_idvc=0&_viewts=&_id=[0-9a-f]{16}"));

    // Half past three at an offset of 3.5 hours is 00:00:01.5 UTC: h, m and s below use the local
    // time, _refts the 1.5 seconds since 1970.
    const ZonedTime time{{1970, 1, 1, 3, 30, 1, 500}, TimeSpan::FromSeconds(3.5 * 3600)};
    builder.SetLocalTime(time);
    builder.SetResolution(1280, 720);
    builder.SetCustomVariable(1, "v", "1");
    builder.SetCustomVariable(2, "p", "2", Scopes::Page);
    builder.SetGenerationTime(9);
    builder.SetVisitorId("0123456789abcDEF");
    builder.SetPageCharset("UTF-8");
    builder.SetAttributionInfo(AttributionInfo{"spring", "", time, "a/b"});
    builder.SetCity("قم");
    builder.SetLatitude(35.7f);
    builder.SetCustomTrackingParameter("z z", "old");
    builder.SetCustomDimension(4, "d");
    builder.SetCustomTrackingParameter("z z", "new");
    builder.SetDebugStringAppend("raw=1&x");
    // The refused calls must change nothing: the event below still carries the page variable and
    // custom parameters, and the visitor id stays the valid one.
    EXPECT_THROW(builder.GetUrlTrackEvent("", "click"), ArgumentException);
    EXPECT_THROW(builder.GetUrlTrackContentInteraction("tap", " "), ArgumentException);
    EXPECT_THROW(builder.SetVisitorId("0123456789abcdeg"), ArgumentException);

    const std::string device = "&_viewts=&h=3&m=30&s=1&res=1280x720&_cvar=" + HttpRequest::Escape(R"({"1":["v","1"]})");
    const std::string visit = "&gt_ms=9&cid=0123456789abcDEF&cs=UTF-8&_rcn=spring&_refts=1.5&_ref=a%2Fb"
                              "&city=%D9%82%D9%85&lat=35.7";
    // Setting "z z" again replaced its value but kept its place before the dimension. The debug
    // text is appended unescaped.
    EXPECT_THAT(builder.GetUrlTrackEvent("ui", "click"),
                EndsWith(device + "&cvar=" + HttpRequest::Escape(R"({"2":["p","2"]})") + visit +
                         "&z%20z=new&dimension4=d&raw=1&x&e_c=ui&e_a=click"));
    // Building the event URL used up the page variable, the custom parameter and the dimension;
    // device, visit and debug text stay.
    EXPECT_THAT(builder.GetUrlTrackGoal(2), EndsWith(device + visit + "&raw=1&x&idgoal=2"));
    EXPECT_THAT(builder.GetUrlTrackGoal(2, 12.5), EndsWith("&idgoal=2&revenue=12.5"));
    EXPECT_THAT(builder.GetUrlTrackAction("A", ActionType::Link), EndsWith("&link=A"));
    // A blank category is left out, but an empty keyword and a count of 0 are sent.
    EXPECT_THAT(builder.GetUrlTrackSiteSearch("", " ", 0), EndsWith("&search=&search_count=0"));
}

TEST_F(Tracking, AnOrderTakesTheItemsAndDatesLaterRequests)
{
    PiwikUrlGenerator builder(3, "http://host/proxy-piwik.php");
    builder.AddEcommerceItem("bow", "old");
    // The same "bow" replaces the first item. Its price becomes 1.01 although the double 1.005
    // lies slightly below that value, so rounding goes by the decimal digits.
    builder.AddEcommerceItem("bow", "Bow", {"arms"}, 1.005, 2);
    const std::string order = builder.GetUrlTrackEcommerceOrder("o1", 1200, 0, 0.125);
    EXPECT_THAT(order, EndsWith("&idgoal=0&revenue=1200&ec_tx=0.13&ec_items=" +
                                HttpRequest::Escape(R"([["bow","Bow",["arms"],"1.01",2]])") + "&ec_id=o1"));
    EXPECT_THAT(order, Not(HasSubstr("_ects")));

    // The order emptied the item list, so the cart has no ec_items, and its time appears as _ects
    // from now on. The categories are JSON text inside JSON, hence the escaped quotes.
    builder.SetEcommerceView("bow", "", std::vector<std::string>{"arms"});
    const std::string cart = builder.DoTrackEcommerceCartUpdate(0);
    EXPECT_THAT(cart,
                HasSubstr("&_ects=1748779200&cvar=" +
                          HttpRequest::Escape(R"({"3":["_pks","bow"],"4":["_pkn",""],"5":["_pkc","[\"arms\"]"]})")));
    EXPECT_THAT(cart, EndsWith("&idgoal=0&revenue=0"));
}

// The score board

TEST_F(Reports, TheScoreBoardSignsItsPostAndRunsOneRequestAtATime)
{
    Server.Serve("/list", "ada 9");
    auto& board = Spawn<LoopbackScoreboard>();
    board.Url = Server.Url("/");
    std::string heard;
    board.GetError.Add([&] { heard += board.Error() + ", "; });
    // Raised after a failed post as well, and late enough that the board accepts a new request
    // from within the handler.
    board.PostCompleted.Add([&] { board.Get("abc"); });
    board.GetCompleted.Add([&] { heard += board.Error() + board.GetResult(); });

    const std::vector<Scoreboard::Field> fields{{"n", "a", true}, {"x", "y"}, {"s", "b", true}};
    board.Post(fields);
    // Ignored, as the first post is still running: the server sees one post and one get.
    board.Post(fields);
    ASSERT_TRUE(AwaitUntil([&] { return heard.ends_with("9"); }));
    EXPECT_EQ(heard, "404 Not Found, ada 9");
    ASSERT_EQ(Server.Requests().size(), 2u);
    EXPECT_EQ(Server.Requests()[0].Body, "n=a&x=y&s=b&hash=900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Server.Requests()[1].Body, "limit=10&id=abc");
}

}  // namespace
}  // namespace Thalor
