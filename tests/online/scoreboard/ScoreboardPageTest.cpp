/*
 * Drives a scoreboard page through a menu against a loopback HTTP server and checks when it
 * fetches, posts, draws and reports errors. LeaguePage records the calls that the base page makes
 * to its overrides, and the server keeps the requests it received, so each test compares both
 * sides. Requests are answered over several frames; a test therefore waits for the board to be
 * idle before it reads the records.
 */
#include "framework/ui/ScoreboardPage.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/ui/MenuManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackScoreboard.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <atomic>

namespace Thalor {
namespace {

using Framework::UI::IScoreboard;
using Framework::UI::MenuManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// Records what the page asks of a concrete page.
class LeaguePage : public Framework::UI::ScoreboardPage {
public:
    // An empty optional, unlike an empty list, tells the page that there is nothing to post.
    std::optional<std::vector<IScoreboard::Field>> Fields = std::vector<IScoreboard::Field>{{"score", "12", true}};
    std::vector<bool> Enabled;
    std::vector<std::string> Lists;
    std::vector<std::string> Errors;

protected:
    void EnablePage(bool enable) override { Enabled.push_back(enable); }
    void UpdateList(const std::string& data) override { Lists.push_back(data); }
    std::string Id() const override { return "abc"; }
    std::optional<std::vector<IScoreboard::Field>> GetPostFields() override { return Fields; }
    void ShowError(const std::string& error) override { Errors.push_back(error); }
};

class ScoreboardPages : public EngineTest {
protected:
    ScoreboardPages()
    {
        Server.Handle("/list", [this](const auto&) {
            // Replies are numbered, so "rows 1" in a page's records also proves which fetch it was
            // drawn from.
            return LoopbackServer::Reply{.Body = "rows " + std::to_string(++Lists), .Delay = ListDelay};
        });
        Server.Serve("/post", "ok");
        Board.Url = Server.Url("/");
    }

    // The page is left inactive, so that Menu.ShowPage() gives it its first show. The configure
    // callback runs after the defaults are set and can replace them.
    LeaguePage& AddPage(const std::function<void(LeaguePage&)>& configure = {})
    {
        SceneObject& object = Menu.GetObject().AddChild("League");
        object.Add<CanvasGroup>();
        LeaguePage& page = object.Add<LeaguePage>([&](LeaguePage& made) {
            made.Scoreboard = Board;
            made.LoadingIndicator = Indicator;
            if (configure)
                configure(made);
        });
        object.SetActive(false);
        return page;
    }

    /// Runs frames until the board has answered and told its listeners.
    bool AwaitIdle()
    {
        // The two extra frames run only if the board became idle; on a timeout the result is false
        // at once.
        return AwaitUntil([&] { return !Board.IsBusy(); }) && (RunFrames(2), true);
    }

    size_t Sent(const std::string& path) const { return Server.Requests(path).size(); }

    LoopbackServer Server;
    std::atomic<int> Lists = 0;
    std::atomic<double> ListDelay = 0;
    SceneObject& Root = Spawn<Canvas>().GetObject();
    MenuManager& Menu = Root.Add<MenuManager>();
    SceneObject& Indicator = Root.AddChild("Loading");
    LoopbackScoreboard& Board = Spawn<LoopbackScoreboard>();
};

TEST_F(ScoreboardPages, FetchesOnTheFirstShowOnlyAndDrawsTheListInTheNextStep)
{
    LeaguePage& page = AddPage();
    Menu.ShowPage(page);
    EXPECT_TRUE(Indicator.IsActive());
    // A fetch disables the page as it starts and enables it when the answer comes, so one complete
    // fetch records false, true.
    EXPECT_THAT(page.Enabled, ElementsAre(false));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_THAT(page.Lists, ElementsAre("rows 1"));
    EXPECT_THAT(page.Enabled, ElementsAre(false, true));
    EXPECT_FALSE(Indicator.IsActive());
    ASSERT_EQ(Sent("/list"), 1u);
    EXPECT_EQ(Server.Requests("/list")[0].Body, "limit=10&id=abc");

    page.Back();
    Menu.ShowPage(page);
    RunFrames(10);
    EXPECT_FALSE(Board.IsBusy()) << "only the first show fetches by itself";
    EXPECT_EQ(Sent("/list"), 1u);

    LeaguePage& quiet = AddPage([](LeaguePage& made) { made.GetOnFirstShow = false; });
    Menu.ShowPage(quiet);
    RunFrames(10);
    EXPECT_EQ(Sent("/list"), 1u);
    EXPECT_THAT(quiet.Enabled, IsEmpty());
}

TEST_F(ScoreboardPages, PostsAndFetchesAgainUnlessToldNot)
{
    LeaguePage& page = AddPage([](LeaguePage& made) { made.GetOnFirstShow = false; });
    Menu.ShowPage(page);
    page.Submit();
    EXPECT_THAT(page.Enabled, IsEmpty()) << "a post leaves the page enabled";
    // Post and fetch are separate requests. Waiting for the second to reach the server first keeps
    // AwaitIdle from returning between the two.
    ASSERT_TRUE(AwaitUntil([&] { return Sent("/list") == 1; }));
    ASSERT_TRUE(AwaitIdle());
    ASSERT_EQ(Sent("/post"), 1u);
    EXPECT_EQ(Server.Requests("/post")[0].Fields.at("score"), "12");
    // The first true comes from the post's answer, the pair after it from the fetch that follows.
    EXPECT_THAT(page.Enabled, ElementsAre(true, false, true));
    EXPECT_THAT(page.Lists, ElementsAre("rows 1"));

    page.GetAfterPost = false;
    page.Submit();
    ASSERT_TRUE(AwaitUntil([&] { return Sent("/post") == 2; }));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_FALSE(Board.IsBusy());
    EXPECT_EQ(Sent("/list"), 1u);
    EXPECT_THAT(page.Lists, ElementsAre("rows 1"));

    page.Fields.reset();
    page.Enabled.clear();
    page.Submit();
    RunFrames(5);
    EXPECT_EQ(Sent("/post"), 2u) << "nothing to post";
    // With no fields nothing is sent, yet the page is still enabled once, so a page that was
    // disabled before submitting does not stay so.
    EXPECT_THAT(page.Enabled, ElementsAre(true));
    EXPECT_THAT(page.Errors, IsEmpty());
}

TEST_F(ScoreboardPages, ShowsErrorsAndKeepsTheListAsDrawn)
{
    LeaguePage& page = AddPage();
    Menu.ShowPage(page);
    ASSERT_TRUE(AwaitIdle());
    ASSERT_THAT(page.Lists, ElementsAre("rows 1"));

    Board.Url = LoopbackServer::DeadUrl();
    page.Submit();
    ASSERT_TRUE(AwaitIdle());
    page.Get();
    ASSERT_TRUE(AwaitIdle());
    ASSERT_EQ(page.Errors.size(), 2u);
    EXPECT_FALSE(page.Errors[0].empty());
    EXPECT_EQ(page.Errors[1], page.Errors[0]);
    EXPECT_THAT(page.Lists, ElementsAre("rows 1"));
    // False, true from the first show; true from the failed post, which does not disable the page;
    // false, true from the failed fetch. A failure thus enables the page just as a success does.
    EXPECT_THAT(page.Enabled, ElementsAre(false, true, true, false, true));
    EXPECT_FALSE(Indicator.IsActive());
    EXPECT_EQ(Sent("/list"), 1u) << "a failed post fetches nothing";

    Board.Url = Server.Url("/");
    Server.Serve("/list", "");
    page.Get();
    ASSERT_TRUE(AwaitIdle());
    EXPECT_THAT(page.Lists, ElementsAre("rows 1")) << "an empty reply draws nothing";
}

TEST_F(ScoreboardPages, IgnoresAFetchWhileBusyAndDrawsAReplyThatCameWhileHiddenOnceShown)
{
    ListDelay = 0.5;
    LeaguePage& page = AddPage();
    Menu.ShowPage(page);
    ASSERT_TRUE(Board.IsBusy());
    // Hidden by hand although the first fetch is still running, so that a second fetch showing it
    // again would be noticed.
    Indicator.SetActive(false);
    page.Get();
    EXPECT_THAT(page.Enabled, ElementsAre(false)) << "a fetch while busy neither disables nor shows the indicator";
    EXPECT_FALSE(Indicator.IsActive());

    page.Back();
    ASSERT_FALSE(page.GetObject().IsActive());
    ASSERT_TRUE(AwaitIdle());
    // Enabling happens as the reply arrives, even on an inactive page, but drawing waits for a
    // frame in which the page is active. The reply is kept until then and no new request is made.
    EXPECT_THAT(page.Enabled, ElementsAre(false, true)) << "the page hears the reply while hidden";
    EXPECT_THAT(page.Lists, IsEmpty());

    Menu.ShowPage(page);
    RunFrames(1);
    EXPECT_THAT(page.Lists, ElementsAre("rows 1"));
    EXPECT_EQ(Sent("/list"), 1u);
}

TEST_F(ScoreboardPages, ABoardOutlivesItsPageAndAPageItsBoard)
{
    ListDelay = 0.3;
    LeaguePage& page = AddPage();
    Menu.ShowPage(page);
    // Destroyed while its fetch is still under way, so the reply arrives with no page left to take
    // it.
    page.GetObject().Destroy();
    ASSERT_TRUE(AwaitIdle());

    // Without a fetch on the first show, the page makes no request of its own before the board is
    // gone, and the explicit Get() is the first to need it.
    LeaguePage& other = AddPage([](LeaguePage& made) { made.GetOnFirstShow = false; });
    Menu.ShowPage(other);
    Board.GetObject().Destroy();
    RunFrames(2);
    EXPECT_THROW(other.Get(), std::logic_error) << "a page without its board is misused";
}

}  // namespace
}  // namespace Thalor
