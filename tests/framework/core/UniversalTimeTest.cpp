/*
 * Has a clock ask a local server for the time and checks what it accepts, what it falls back on
 * and when it asks again. Servers are tried in the order of their list until one gives a usable
 * answer; if none does, the device's time stands in and a later attempt follows. Tests wait for
 * answers with AwaitUntil and move the engine's time with RunSeconds, and the number of requests
 * the server has recorded shows whether the clock asked more than it should.
 */
#include "framework/core/time/UniversalTime.h"

#include "engine/core/Compression.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Thalor::Framework {
namespace {

class UniversalTimeTest : public EngineTest {
protected:
    // Empties the clock's own list first, so that the given addresses are the ones asked, in their
    // order. An empty list makes a clock with no server.
    UniversalTime& MakeClock(const std::vector<std::string>& urls)
    {
        return Spawn<UniversalTime>([&](UniversalTime& clock) {
            clock.Servers.clear();
            for (const std::string& url : urls)
                clock.Servers.push_back({.Url = url});
        });
    }

    LoopbackServer Server;
};

TEST_F(UniversalTimeTest, TakesTheFirstUsableAnswerToTheMillisecond)
{
    // The time is in microseconds: 1700000000 seconds and 123 milliseconds. The uptime attribute
    // before it also ends in time="5", which must not be mistaken for the answer.
    const std::string reply = R"(<timestamp uptime="5" time="1700000000123000" delay="0"/>)";
    Server.Serve("/time", std::string(AsText(Compression::Compress(AsBytes(reply), Compression::Container::Gzip))));
    auto& clock = MakeClock({LoopbackServer::DeadUrl(), Server.Url("/missing"), Server.Url("/time")});
    ASSERT_TRUE(AwaitUntil([&] { return clock.IsSynced(); }));
    EXPECT_EQ(clock.SyncTime(), CalendarTime(2023, 11, 14, 22, 13, 20, 123));
    EXPECT_FALSE(clock.IsFailed() || clock.IsBusy());

    // The clock goes on by ten seconds although game time stands still, and it does so without
    // asking again.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_NEAR((UniversalTime::Now() - clock.SyncTime()).TotalSeconds(), 10, 0.05);
    EXPECT_EQ(Server.Requests("/time").size(), 1u);
}

TEST_F(UniversalTimeTest, KeepsTheDevicesTimeAndRetriesWhileServersLie)
{
    // Covers an empty answer, one without a time, a time that is no number, numbers that fit 64
    // bits but no calendar date, one too large for 64 bits, and the first byte of a gzip header
    // with no archive behind it.
    const std::string lies[] = {"",
                                "<html/>",
                                "time=\"soon\"",
                                "time=\"9000000000000000000\"",
                                "time=\"-9000000000000000000\"",
                                "time=\"99999999999999999999\"",
                                "\x1F not gzip"};
    std::vector<std::string> urls;
    for (const std::string& lie : lies) {
        const std::string path = fmt::format("/{}", urls.size());
        Server.Serve(path, lie);
        urls.push_back(Server.Url(path));
    }
    auto& clock = MakeClock(urls);
    ASSERT_TRUE(AwaitUntil([&] { return clock.IsFailed(); }));
    EXPECT_FALSE(clock.IsSynced());
    EXPECT_NEAR((UniversalTime::Now() - Calendar::UtcNow()).TotalSeconds(), 0, 0.01);
    RunSeconds(1.9);
    EXPECT_FALSE(clock.IsBusy());

    // The last second of the year 9999 is accepted. Two seconds later the time must stay within
    // that year and not run over the calendar's end.
    Server.Serve("/0", "time=\"253402300799000000\"");
    ASSERT_TRUE(AwaitUntil([&] { return clock.IsSynced(); }));
    RunSeconds(2);
    EXPECT_EQ(UniversalTime::Now().Year(), 9999);
}

TEST_F(UniversalTimeTest, AFailedAttemptIsRetriedOnlyAsGameTimeGoesOn)
{
    Server.Serve("/time", "<html/>");
    auto& clock = MakeClock({Server.Url("/time")});
    ASSERT_TRUE(AwaitUntil([&] { return clock.IsFailed(); }));
    // The wait before another attempt counts in game time, so ten seconds at a scale of 0 bring no
    // second request.
    Time::SetScale(0);
    RunSeconds(10);
    EXPECT_FALSE(clock.IsBusy());
    EXPECT_EQ(Server.Requests("/time").size(), 1u);

    Time::SetScale(1);
    EXPECT_TRUE(AwaitUntil([&] { return Server.Requests("/time").size() == 2; }));
    EXPECT_FALSE(clock.IsSynced());
}

TEST_F(UniversalTimeTest, TheDeploymentNamesTheServiceThatTheClockLeavesOpen)
{
    Server.Serve("/time", R"(<t time="1700000000123000"/>)");
    Options.ConfigFile = DataDir.Path() / "deployment.toml";
    Files::Write(Options.ConfigFile,
                 AsBytes(fmt::format("[ThalorSettings]\nTimeServerUrl = '{}'\n", Server.Url("/time"))));
    // The settings file has to be written before the restart, which is what makes the engine take
    // it up.
    Restart();
    // Spawned without MakeClock, so that its servers stay as they are and the address comes from
    // the settings.
    auto& clock = Spawn<UniversalTime>();
    ASSERT_TRUE(AwaitUntil([&] { return clock.IsSynced(); }));
    EXPECT_EQ(clock.SyncTime(), CalendarTime(2023, 11, 14, 22, 13, 20, 123));
}

TEST_F(UniversalTimeTest, ASilentServerIsAskedOnceAndHoldsNothingUp)
{
    // The delay outlasts the test, which keeps the first request open throughout.
    Server.Handle("/time", [](const auto&) { return LoopbackServer::Reply{.Delay = 60}; });
    auto& clock = MakeClock({Server.Url("/time")});
    // A second clock on an object of its own is removed, which empties this reference. The one
    // added to a child further down stays but does not replace the first as the instance.
    const Ref<UniversalTime> duplicate = MakeClock({});
    ASSERT_TRUE(AwaitUntil([&] { return !Server.Requests().empty(); }));
    clock.Sync();
    RunSeconds(5);
    EXPECT_TRUE(clock.IsBusy());
    EXPECT_FALSE(duplicate);
    const Ref<UniversalTime> held = SceneObject::Create("Holder").AddChild("Clock").Add<UniversalTime>();
    RunFrames();
    EXPECT_TRUE(held && UniversalTime::Instance() == &clock);

    // A time given by hand is taken even while a request is open, and no further request follows.
    clock.Sync(CalendarTime(2030, 1, 1));
    RunSeconds(5);
    EXPECT_TRUE(clock.IsSynced());
    EXPECT_EQ(UniversalTime::Now().Year(), 2030);
    EXPECT_EQ(Server.Requests().size(), 1u);
}

}  // namespace

}  // namespace Thalor::Framework
