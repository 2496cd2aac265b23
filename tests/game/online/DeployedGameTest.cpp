/*
 * Boots the whole game through its real startup with a configuration that points at a loopback
 * server, then runs it until a scene, a request or a dialog turns up. The tests cover the user id,
 * the posting of logged errors and the notice about a newer version. User id and unposted errors
 * are kept from one launch to the next, and several tests rely on that. The configuration must be
 * written before the launch that reads it, and replies should be in place before the game asks for
 * them.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Files.h"
#include "framework/core/localization/Localization.h"
#include "framework/io/SecurePrefs.h"
#include "framework/io/settings/GameSecrets.h"
#include "game/core/SceneNames.h"
#include "game/startup/InitializeGame.h"
#include "online/logging/Logger.h"
#include "online/servercontrol/AppVersionManager.h"
#include "support/FakeAndroid.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace Thalor::Game {
namespace {

using Framework::Language;
using Framework::Localization;
using Framework::UI::DialogResult;

/// The whole game from its splash screen, with a deployment file that names a loopback server.
class DeployedGame : public EngineTest {
protected:
    explicit DeployedGame(Display output = Display::None) : EngineTest(output)
    {
        App::StartServices();
        Profile().FingerPrint = true;
        // Saved at once, because Launch() restarts the game and the profile is read from storage
        // again.
        SaveGame::Instance()->Save();
        Options.VirtualFrameTime = 0.05;
        Deploy(Server.Url("/"));
    }

    // Starts from the shipped file on each call, so a second call can fill in the same keys with
    // another server. Only a key whose value is still blank is replaced; others are left as they
    // are without an error. The server's address must end in a slash, since the paths are simply
    // appended.
    void Deploy(const std::string& server)
    {
        // Only the address for requesting a user id is stored enciphered; the other two are
        // written as plain text.
        const std::string passPhrase = Plugins::GameSecrets::Instance().EncryptionKey();
        std::string deployment = Files::ReadText(Assets::Path("deployment.toml"));
        for (const auto& [key, value] : std::map<std::string, std::string>{
                 {"GS_RQUSERID", Framework::IO::SecurePrefs::Encrypt(server + "id", passPhrase)},
                 {"GameDataServer", server},
                 {"LogUrl", server + "log"}})
            deployment = Strings::Replace(deployment, key + R"( = "")", fmt::format(R"({} = "{}")", key, value));
        Options.ConfigFile = DataDir.Path() / "deployment.toml";
        Files::Write(Options.ConfigFile, deployment);
    }

    // Language and suspended drawing are set after the restart and before the boot, so they hold
    // for the new run from its first scene.
    void Launch(Language language = Language::English)
    {
        Restart();
        Screen::SuspendDrawing(true);
        Localization::SetSelectedLanguage(language);
        App::Boot();
    }

    static Game::Profile& Profile() { return SaveGame::MyInstance()->GetProfile(); }

    bool ReachesMenu()
    {
        return RunUntil([] { return Scenes::Active().Name() == SceneNames::MainMenu; }, 20);
    }

    LoopbackServer Server;
};

TEST_F(DeployedGame, GetsAUserIdOnceAndPostsWhatGoesWrong)
{
    Server.Serve("/id", "success|4711");
    Server.Serve("/log", "success");
    Launch();
    ASSERT_TRUE(ReachesMenu());
    // Waited for separately, since the menu does not wait for the answer about the id.
    ASSERT_TRUE(AwaitUntil([] { return !Profile().UserId->empty(); }));

    Log::Error("The gate is stuck");
    EXPECT_EQ(Logs.Take(LogType::Error, "The gate is stuck"), 1);
    // The logger switches itself off when it has nothing left to post, which makes this the sign
    // that the post is complete and can be counted.
    ASSERT_TRUE(AwaitUntil([] { return !Framework::Logger::Instance()->IsEnabled(); }));
    ASSERT_EQ(Server.Requests("/log").size(), 1u);
    auto post = Server.Requests("/log").front().Fields;
    EXPECT_EQ(post["gameid"] + " " + post["version"] + " " + post["condition"], "thalor 1 The gate is stuck");

    // The id is already stored, so the second run asks for none and the count of requests stays at
    // 1.
    Launch();
    ASSERT_TRUE(ReachesMenu());
    EXPECT_EQ(*Profile().UserId, "4711");
    EXPECT_EQ(Server.Requests("/id").size(), 1u);
}

TEST_F(DeployedGame, ReachesTheMenuWhateverTheServerDoesAndPostsItsErrorsLater)
{
    std::vector<std::string> errors;
    const auto playWithAnError = [&] {
        Launch();
        // The text is formatted before it is appended, so numbering starts at 0. Five launches
        // leave "Trouble 0" to "Trouble 4" waiting to be posted.
        Log::Error("{}", errors.emplace_back(fmt::format("Trouble {}", errors.size())));
        EXPECT_EQ(Logs.Take(LogType::Error, "Trouble"), 1);
        EXPECT_TRUE(ReachesMenu());
        EXPECT_EQ(*Profile().UserId, "");
    };
    Deploy(LoopbackServer::DeadUrl());
    playWithAnError();

    Deploy(Server.Url("/"));
    // The bodies of the first and last reply are well-formed: the one must not hold up the menu by
    // its delay, the other must be refused for its status 503. The third announces two billion
    // entries and contains none.
    for (const LoopbackServer::Reply& bad :
         std::initializer_list<LoopbackServer::Reply>{{.Body = "success|1", .Delay = 600},
                                                      {.Body = "success|100000000000", .CutShort = true},
                                                      {"<Root><Apps Lenght=\"2000000000\"/></Root>\xFF"},
                                                      {"success|1", 503}}) {
        for (const char* path : {"/id", "/log", "/gamedata/appversion.xml"})
            Server.Handle(path, [bad](const auto&) { return bad; });
        playWithAnError();
    }

    Launch();
    // A path of its own, so the requests recorded there are only those made after the repair. They
    // must carry the errors of the five earlier runs, once each and in order.
    Server.Serve("/repaired", "success");
    Framework::Logger::Instance()->PostUrl = Server.Url("/repaired");
    ASSERT_TRUE(AwaitUntil([] { return !Framework::Logger::Instance()->IsEnabled(); }));
    std::vector<std::string> posted;
    for (const auto& request : Server.Requests("/repaired"))
        posted.push_back(request.Fields.at("condition"));
    EXPECT_EQ(posted, errors);
}

class UpdateNotice : public DeployedGame {
protected:
    UpdateNotice() : DeployedGame(Display::Offscreen) {}

    // Returns null until the start scene exists and its dialog is open, so it also serves as the
    // condition to wait for. Inspect() and Press() use the result unchecked and need
    // LaunchToNotice() first.
    static Framework::UI::Dialog* Notice()
    {
        const auto* start = Scenes::FindFirst<InitializeGame>();
        return start && start->AskDialog->IsBusy() ? start->AskDialog.Get() : nullptr;
    }

    /// Version 2 is out.
    void LaunchToNotice(int lowestAllowed, Language language)
    {
        // The running game is version 1. A lowest allowed version of 1 makes the update optional,
        // and 2 makes it compulsory.
        Server.Serve("/gamedata/appversion.xml",
                     fmt::format(R"(<Root><Apps Lenght="1"><I0><Id>thalorBazaar</Id><MinVersion V="{}"/>)"
                                 R"(<Versions Lenght="1"><I0><VersionCode V="2"/></I0></Versions></I0></Apps></Root>)",
                                 lowestAllowed));
        Launch(language);
        // Installed after the restart inside Launch(), so that the calls counted later belong to
        // this run.
        m_Android = &FakeAndroid::Install();
        // The game's time stands still meanwhile, so a slow machine cannot outrun the feed.
        ASSERT_TRUE(RunUntil(ServerControl::AppVersionManager::IsServerLoading));
        Time::SetScale(0);
        ASSERT_TRUE(AwaitUntil(ServerControl::AppVersionManager::IsServerLoaded));
        Time::SetScale(1);
        ASSERT_TRUE(RunUntil(Notice));
        RunSeconds(1);
    }

    void Inspect(std::string_view name, std::string_view messageKey)
    {
        Snapshot().SavePng(PicturePath(fmt::format("update-{}-{}", name, NameOf(Localization::SelectedLanguage()))));
        EXPECT_EQ(Notice()->Message->Text, Localization::GetText(messageKey));
        EXPECT_TRUE(Notice()->Message->Layout().Fits());
    }

    // Clicks on the screen at the middle of the button's label instead of calling its handler, so
    // the button must really be reachable. The answer has to be one that the dialog offers, as the
    // search result is not checked.
    void Press(DialogResult answer)
    {
        const auto button = std::ranges::find(Notice()->Buttons, answer, &Framework::UI::Dialog::ButtonLink::Link);
        Click(RectTransform::Of(button->Text->GetObject()).ScreenRect().Center());
    }

    // Demands exactly one call, so opening the store twice also counts as a failure.
    bool HasOpenedStore() const
    {
        return std::ranges::count(m_Android->Calls, "OpenRatePage bazaar://details?id=native.answer") == 1;
    }

private:
    // Null until LaunchToNotice() has run.
    FakeAndroid* m_Android = nullptr;
};

TEST_F(UpdateNotice, AnOptionalOneLetsThePlayerGoOn)
{
    for (const auto& [language, answer] :
         {std::pair{Language::English, DialogResult::No}, {Language::Persian, DialogResult::Yes}}) {
        // A failed assertion leaves only the helper it stands in; without this wrapper the test
        // would go on and use a dialog that is not there.
        ASSERT_NO_FATAL_FAILURE(LaunchToNotice(1, language));
        Inspect("optional", "NewVersionMSG");
        Press(answer);
        EXPECT_TRUE(ReachesMenu());
        EXPECT_EQ(HasOpenedStore(), answer == DialogResult::Yes);
    }
}

// Either answer ends the game in its first scene. They differ only in whether the store is opened
// on the way out.
TEST_F(UpdateNotice, AForcedOneEndsTheRun)
{
    for (const auto& [language, answer] :
         {std::pair{Language::English, DialogResult::No}, {Language::Persian, DialogResult::Yes}}) {
        ASSERT_NO_FATAL_FAILURE(LaunchToNotice(2, language));
        Inspect("forced", "NewVersionForceMSG");
        Press(answer);
        EXPECT_TRUE(RunUntil(Application::IsQuitting));
        EXPECT_EQ(Scenes::Active().Name(), SceneNames::InitGame);
        EXPECT_EQ(HasOpenedStore(), answer == DialogResult::Yes);
    }
}

}  // namespace
}  // namespace Thalor::Game
