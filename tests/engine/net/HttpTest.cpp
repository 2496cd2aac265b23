/*
 * Sends HTTP requests to a server that the test itself hosts, then checks the text, the error and
 * the requests that the server recorded. A test registers its paths first, starts a request and
 * passes it to Finish, which waits for the end. The last test has a component's coroutine await
 * the request instead.
 */
#include "engine/net/Http.h"

#include "support/EngineTest.h"
#include "support/LargestAllocation.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Thalor {
namespace {

/// The README tells a deployment that a chain of redirects ends after so many.
constexpr long PromisedRedirects = 5;

class Http : public EngineTest {
protected:
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value; a request that
    // never ends is reported and still returned.
    HttpRequest Finish(HttpRequest request)
    {
        EXPECT_TRUE(AwaitUntil([&] { return request.IsDone(); }));
        return request;
    }

    void Answer(const std::string& path, LoopbackServer::Reply reply)
    {
        // The handler runs after Answer has returned, so it holds its own copy of the reply.
        Server.Handle(path, [reply](const auto&) { return reply; });
    }

    LoopbackServer Server;
};

TEST_F(Http, PostsAFormInOrderAndFollowsRedirects)
{
    Server.Serve("/form", "thanks");
    EXPECT_EQ(Finish(HttpRequest::Post(Server.Url("/form"), {{"z", "a&b =س"}, {"a", ""}})).Text(), "thanks");
    // The order is z before a, as given and not sorted. A space becomes %20, the Arabic letter its
    // two UTF-8 bytes D8 B3, and an empty value keeps its "a=".
    EXPECT_EQ(Server.Requests().at(0).Body, "z=a%26b%20%3D%D8%B3&a=");

    Answer("/moved", {.RedirectTo = "/form"});
    EXPECT_EQ(Finish(HttpRequest::Get(Server.Url("/moved"))).Text(), "thanks");
}

TEST_F(Http, EveryWayOfFailingIsAnOrdinaryResult)
{
    Answer("/slow", {.Delay = 60});
    Answer("/large", {.Body = std::string(2000, 'x')});
    // Half of these 13 characters, rounded down, is the 6 of "half a" that the case below expects.
    Answer("/cut", {.Body = "half and half", .CutShort = true});
    Answer("/bad", {.Body = "why", .Status = 400});
    Answer("/file", {.RedirectTo = "file:///etc/passwd"});
    Answer("/ftp", {.RedirectTo = "ftp://127.0.0.1:1/passwd"});
    Answer("/loop", {.RedirectTo = "/loop"});

    const struct {
        std::string Url;
        const char* Error;
        const char* Body = "";
        double Timeout = 30;
    } cases[] = {
        {"", "Invalid address"},
        {LoopbackServer::DeadUrl(), "connect"},
        {"file:///etc/passwd", "protocol"},
        {Server.Url("/file"), "protocol"},
        {Server.Url("/ftp"), "protocol"},
        {Server.Url("/loop"), "redirects"},
        {Server.Url("/slow"), "Timeout", "", 0.1},
        {Server.Url("/large"), "too large"},
        {Server.Url("/cut"), "partial", "half a"},
        {Server.Url("/bad"), "400 Bad Request", "why"},
        {Server.Url("/missing"), "404", "Nothing here"},
    };
    for (const auto& [url, error, body, timeout] : cases) {
        // The limit of 1000 is half of the /large body, which must leave no text behind, while a
        // cut or refused reply keeps what came.
        const HttpRequest request = Finish(HttpRequest::Get(url, {.Timeout = timeout, .SizeLimit = 1000}));
        EXPECT_THAT(request.Error(), testing::HasSubstr(error)) << url;
        EXPECT_EQ(request.Text(), body) << url;
    }
    // The first request and five followed redirects make six; the sixth answer's redirect is not
    // followed.
    EXPECT_EQ(Server.Requests("/loop").size(), size_t(PromisedRedirects + 1));
    EXPECT_TRUE(Server.Requests("/ftp").size() == 1 && Server.Requests("/file").size() == 1);
}

TEST_F(Http, ABodyWhoseLengthTheServerNamesArrivesInOneBufferOfThatSize)
{
    // Grown as it arrives, a body would be copied again each time it outgrew its buffer, into one of up to twice its
    // size: the frame of the last copy would take half of the largest reply.
    const std::string body(3'000'000, 'x');
    Server.Serve("/body", body);
    const LargestAllocation largest;
    EXPECT_EQ(Finish(HttpRequest::Get(Server.Url("/body"))).Text(), body);
    // The server's own copy of the text is the largest block, with its terminating zero.
    EXPECT_LT(largest.Size(), body.size() + body.size() / 4);
}

TEST_F(Http, FollowsOnlyAFewRedirects)
{
    // /hop/N sends the request on to /hop/N-1, and /hop/0 answers.
    Server.Serve("/hop/0", "arrived");
    for (long hop = 1; hop <= PromisedRedirects + 1; ++hop)
        Answer(fmt::format("/hop/{}", hop), {.RedirectTo = fmt::format("/hop/{}", hop - 1)});

    // Starts at /hop/5, so the fifth redirect just reaches /hop/0. From /hop/6 the fifth ends at
    // /hop/1, which is why /hop/0 is asked only once.
    const HttpRequest few = Finish(HttpRequest::Get(Server.Url(fmt::format("/hop/{}", PromisedRedirects))));
    EXPECT_EQ(few.Text(), "arrived");
    const HttpRequest many = Finish(HttpRequest::Get(Server.Url(fmt::format("/hop/{}", PromisedRedirects + 1))));
    EXPECT_THAT(many.Error(), testing::HasSubstr("redirects"));
    EXPECT_EQ(Server.Requests("/hop/0").size(), 1u);
}

class Fetcher : public Component {
public:
    // The address is taken by value because the coroutine outlives the caller's temporary string.
    // The reply must outlive the task.
    Coroutine Fetch(std::string url, std::string* reply)
    {
        const HttpRequest request = HttpRequest::Get(url);
        co_await request;
        *reply = request.Text();
    }
};

TEST_F(Http, ATaskAwaitsItsRequestAndCancelsItWhenItEnds)
{
    Server.Serve("/quick", "quick");
    Answer("/slow", {.Body = "slow", .Delay = 60});
    std::string reply;
    Fetcher& doomed = Spawn<Fetcher>();
    doomed.StartTask(doomed.Fetch(Server.Url("/slow"), &reply));
    // Waits until the slow request has reached the server, so that the object is destroyed with
    // the request under way.
    ASSERT_TRUE(AwaitUntil([&] { return !Server.Requests().empty(); }));
    doomed.GetObject().Destroy();

    Fetcher& patient = Spawn<Fetcher>();
    patient.StartTask(patient.Fetch(Server.Url("/quick"), &reply));
    EXPECT_TRUE(AwaitUntil([&] { return reply == "quick"; }));
}

}  // namespace
}  // namespace Thalor
