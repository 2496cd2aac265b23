/*
 * Runs the cloud account code against a loopback server: a test puts a reply behind a path, starts
 * an operation, and waits for the outcome that the fixture's listeners write into one shared slot.
 * The requests the server recorded are then compared with hashes built by the same helpers and
 * secrets the game uses. Profile contents, log lines and stored preferences show what an operation
 * changed or left alone. Tests that restart the game call Connect() again before their next cloud
 * operation, and a new operation should start only when the previous outcome has been taken.
 */
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "framework/core/Utility.h"
#include "framework/io/SaveUtil.h"
#include "framework/io/SecurePrefs.h"
#include "framework/io/settings/GameSecrets.h"
#include "online/servercontrol/CloudInterface.h"
#include "online/servercontrol/GiftChecker.h"
#include "online/servercontrol/UserId.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Thalor::ServerControl {
namespace {

using Plugins::GameSecrets;
using Reply = LoopbackServer::Reply;
namespace IO = Framework::IO;

class AccountService : public GameTest {
protected:
    static constexpr const char* Email = "ada@example.com";

    AccountService() { Connect(); }

    void Connect()
    {
        GameSecrets& secrets = GameSecrets::Instance();
        secrets.SetRequestUserIdUrl(Server.Url("/id"));
        secrets.SetLoadGameUrl(Server.Url("/load"));
        secrets.SetSaveGameUrl(Server.Url("/save"));
        secrets.SetRequestEmailUrl(Server.Url("/mail"));
        secrets.SetVerifyEmailUrl(Server.Url("/verify"));
        secrets.SetFreeUserIdUrl(Server.Url("/free"));
        secrets.SetGiftCheckUrl(Server.Url("/gift"));

        Cloud().RequestIdResult.Add([this](bool success, const std::string&) { m_Result = success; });
        // This event delivers text, not a verdict, so the listener applies the text itself. After
        // a load, Result() therefore means "received and accepted by LoadGame()"; an absent text
        // gives false without calling it.
        Cloud().LoadFromCloudByIdResult.Add([this](const auto& text) { m_Result = text && Cloud().LoadGame(text); });
        for (auto* event : {&Cloud().SaveCloudByIdResult, &Cloud().SendVerificationResult, &Cloud().VerifyCodeResult})
            event->Add([this](bool success) { m_Result = success; });
    }

    static CloudInterface& Cloud() { return *CloudInterface::Instance(); }

    /// Of the operation that was started last.
    bool Result()
    {
        EXPECT_TRUE(AwaitUntil([&] { return m_Result.has_value(); }));
        // The exchange empties the slot, so the next call waits for a new outcome instead of
        // reading this one again. After a timeout the expectation above has already failed and
        // false is returned.
        return std::exchange(m_Result, {}).value_or(false);
    }

    static std::string Hash(const std::string& values)
    {
        return Strings::ToLower(Framework::Utility::GenerateMD5(values + GameSecrets::Instance().MD5()));
    }
    // Needs at least one recorded request for the path, because back() has no meaning on an empty
    // list.
    std::string LastBody(const std::string& path) { return Server.Requests(path).back().Body; }
    static std::string Encipher(std::string_view text)
    {
        return IO::SecurePrefs::Encrypt(text, GameSecrets::Instance().SaveSecretKey());
    }

    LoopbackServer Server;

private:
    // Empty means that no outcome has arrived yet, while false is a failure that was delivered.
    std::optional<bool> m_Result;
};

TEST_F(AccountService, TakesAUserIdOnlyFromAWholeAndWellFormedReply)
{
    // The last two bodies would parse, so only the status 500 or the broken-off transfer can give
    // them away. "success|4711|" fails for its extra separator, which the reply to a verification
    // may have.
    for (const Reply& bad : std::initializer_list<Reply>{{""},
                                                         {"success"},
                                                         {"success|4711|"},
                                                         {"failed|4711"},
                                                         {"\x1F\x8B rubbish"},
                                                         {"success|4711", 500},
                                                         {.Body = "success|471100000000", .CutShort = true}}) {
        // The reply is copied into the handler, which stays installed after the loop and its list
        // are gone.
        Server.Handle("/id", [bad](const auto&) { return bad; });
        Cloud().RequestId();
        EXPECT_FALSE(Result()) << bad.Body;
    }

    // The blank and the line break around the id are trimmed before it is stored.
    Server.Serve("/id", "success| 4711\n");
    Cloud().RequestId();
    // The first request is still running here, so this one is turned away with a single "is busy"
    // error and the result below belongs to the first.
    Cloud().RequestId();
    EXPECT_EQ(Logs.Take(LogType::Error, "is busy"), 1);
    EXPECT_TRUE(Result());
    EXPECT_EQ(*Profile().UserId, "4711");
    // The market is sent but not hashed: only the device id and the model go into the hash.
    EXPECT_THAT(LastBody("/id"), testing::EndsWith("&market=Bazaar&hash=" + Hash(Device::Id() + Device::Model())));
}

TEST_F(AccountService, AnIdThatTheServiceCannotHaveGivenIsRefusedAndTheOldOneKept)
{
    // Eight MiB of digits, so nothing but the length can be the reason for refusing it.
    const std::string huge(size_t(8) << 20, '7');
    // The rows mark the limits: 128 characters pass and 129 do not; a blank, a control character
    // and bytes outside ASCII are refused, while '-', '+', '/' and '=' are allowed. The literal
    // with \x01 is split because a hex escape would otherwise swallow the digits after it.
    const std::pair<std::string, bool> ids[]{
        {huge, false},
        {std::string(129, 'a'), false},
        {"47 11", false},
        {"47\x01"
         "11",
         false},
        {"\xD8\xB3\xD9\x84", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"Zm9vYmFy+/==", true},
        {std::string(128, 'a'), true},
        {"4711", true},
    };
    for (const auto& [id, isSound] : ids) {
        SCOPED_TRACE(id.substr(0, 20));
        // Cleared for each row, so an id accepted earlier cannot pass for the outcome of this one.
        Profile().UserId = "";
        Server.Serve("/id", "success|" + id);
        Cloud().RequestId();
        EXPECT_EQ(Result(), isSound);
        EXPECT_EQ(*Profile().UserId, isSound ? id : "");
        EXPECT_EQ(Logs.Take(LogType::Warning, "Refused a user id"), isSound ? 0 : 1);
    }

    Server.Serve("/verify", "success|" + huge);
    Cloud().VerifyCode(Email, "99");
    EXPECT_FALSE(Result());
    // The same id now comes inside a saved profile. LoadGame() still returns true and takes the
    // play time, as 100 seconds are enough of a lead; only the id is refused. Together with the
    // verification above that makes two warnings, and the id stays "4711" from the table's last
    // row.
    Game::Profile cloud;
    cloud.UserId = huge;
    cloud.TotalPlayTime = Profile().TotalPlayTime + 100;
    EXPECT_TRUE(Cloud().LoadGame(Encipher(IO::SaveUtil::SaveToXmlContent(cloud))));
    EXPECT_EQ(Logs.Take(LogType::Warning, "Refused a user id of 8388608 bytes"), 2);
    EXPECT_EQ(*Profile().UserId, "4711");
    EXPECT_NEAR(Profile().TotalPlayTime, cloud.TotalPlayTime, 1);

    // The file size says something only once the profile has been saved, flushed and written out,
    // hence the three steps in this order. A file below one MiB cannot hold the eight MiB id.
    Saves().Save();
    Prefs::Flush();
    ASSERT_TRUE(PrefsStore::Get().Wait());
    EXPECT_LT(std::filesystem::file_size(Application::DataDir() / "prefs.db"), size_t(1) << 20);
}

TEST_F(AccountService, AProfileGoesUpAndComesDownWholeOnAnotherDevice)
{
    Profile().UserId = "4711";
    Profile().Email = "آدا & <co>";
    Profile().AttackNumber = 23;
    Profile().TotalPlayTime = 5000;
    Database().AddCurrency(Game::CurrencyType::Coin, 777);
    Saves().Save();
    const std::string economy = Profile().Database;

    Cloud().SaveCloudById(Profile());
    EXPECT_FALSE(Result()) << "Nothing may go up before the service's copy has been seen";
    // "empty" is how the service says that it holds no copy. The load counts as a success, and
    // after it uploads are let through.
    Server.Serve("/load", "success|empty");
    Cloud().LoadFromCloudById();
    EXPECT_TRUE(Result());
    // Unlike the reply with a user id, this one must match exactly, and a trailing line break
    // spoils it. The accepted upload comes last, so back() finds it below.
    for (const auto& [reply, isAccepted] : {std::pair{"success\n", false}, {"success", true}}) {
        Server.Serve("/save", reply);
        Cloud().SaveCloudById(Profile());
        EXPECT_EQ(Result(), isAccepted);
    }
    auto upload = Server.Requests("/save").back().Fields;
    EXPECT_EQ(upload["hash"], Hash("4711"));
    // The service now returns exactly what was uploaded, so the rest of the test reads the game's
    // own output.
    Server.Serve("/load", "success|" + upload["content"]);

    // Wiping the preferences and restarting makes this a fresh device. The 2000 coins asserted
    // below are the starting amount and prove that nothing was left over.
    Prefs::DeleteAll();
    RestartGame();
    Connect();
    ASSERT_EQ(Coins(), 2000u);
    Profile().UserId = "4711";
    Cloud().LoadFromCloudById();
    EXPECT_TRUE(Result());
    EXPECT_EQ(LastBody("/load"), "userid=4711&hash=" + Hash("4711"));
    EXPECT_EQ(*Profile().Database, economy);

    // The restart builds the economy from the profile just loaded: 2000 starting coins plus the
    // 777 added earlier make 2777.
    RestartGame();
    EXPECT_EQ(Coins(), 2777u);
    EXPECT_EQ(Profile().AttackNumber, 23);
    EXPECT_EQ(*Profile().Email, "آدا & <co>");
    EXPECT_NEAR(Profile().TotalPlayTime, 5000, 1);
}

// Declines to replace the local profile. LoadGame() then still takes over the cloud's user id, but
// leaves the attack number alone.
class Homebody : public CloudInterface {
    bool ReplaceConflictedProfile(const IProfile&, const IProfile&) override { return false; }
};

TEST_F(AccountService, OnlyASoundProfileThatIsWellAheadReplacesTheLocalOne)
{
    // The lead is measured from the local play time at the moment of the call. The limit lies just
    // above 30 seconds: 30 changes nothing, 30.5 replaces the profile.
    const auto aheadBy = [](double seconds) {
        Game::Profile cloud;
        cloud.UserId = "cloud";
        cloud.AttackNumber = 9;
        cloud.TotalPlayTime = Profile().TotalPlayTime + seconds;
        return Encipher(IO::SaveUtil::SaveToXmlContent(cloud));
    };
    EXPECT_FALSE(Cloud().LoadGame(std::nullopt));
    EXPECT_EQ(Logs.Take(LogType::Error, "Invalid load data"), 1);
    EXPECT_FALSE(Cloud().LoadGame("rubbish"));
    // This text deciphers properly but has the wrong root element. It and the unenciphered text
    // before it are both rejected, with one logged exception between them.
    EXPECT_FALSE(Cloud().LoadGame(Encipher("<Other/>")));
    EXPECT_EQ(Logs.Take(LogType::Exception), 1);
    EXPECT_TRUE(Cloud().LoadGame(Encipher("empty")));
    // True means that the data was understood, not that it was used: a lead of 30 seconds is too
    // small, and the user id stays as it was.
    EXPECT_TRUE(Cloud().LoadGame(aheadBy(30)));
    EXPECT_EQ(*Profile().UserId, "");

    EXPECT_TRUE(SceneObject::Create("Parent").AddChild("Account").Add<Homebody>().LoadGame(aheadBy(31)));
    EXPECT_EQ(*Profile().UserId, "cloud");
    EXPECT_EQ(Profile().AttackNumber, 1);

    EXPECT_TRUE(Cloud().LoadGame(aheadBy(30.5)));
    EXPECT_EQ(Profile().AttackNumber, 9);
}

TEST_F(AccountService, EveryFailedVerificationIsAnsweredAndChangesNothing)
{
    Profile().UserId = "1";
    Cloud().SendVerification("nobody");
    EXPECT_FALSE(Result());
    Cloud().VerifyCode(Email, "");
    EXPECT_FALSE(Result());
    EXPECT_EQ(Logs.Take(LogType::Error, "invalid"), 2);
    // Malformed input is answered locally with a failure, and no request leaves the game.
    EXPECT_TRUE(Server.Requests().empty());

    // The two services read the same replies differently. Sending a mail needs only a leading
    // "success", so the last two pass; a verification needs exactly one id after it, so all five
    // fail.
    for (const std::string reply : {"", "failed", "what?", "success|\n", "success|2|3"}) {
        Server.Serve("/mail", reply);
        Cloud().SendVerification(Email);
        EXPECT_EQ(Result(), reply.starts_with("success"));
        Server.Serve("/verify", reply);
        Cloud().VerifyCode(Email, "99");
        EXPECT_FALSE(Result()) << reply;
    }
    EXPECT_EQ(LastBody("/mail"), "email=ada%40example.com&lang=persian&hash=" + Hash(Email));
    EXPECT_EQ(*Profile().UserId, "1");
    EXPECT_EQ(CloudInterface::UserIdToFree(), "");
}

TEST_F(AccountService, AVerifiedIdDisplacesTheOldOneWhichIsReleasedAtEveryStartUntilConfirmed)
{
    Profile().UserId = "1";
    Server.Serve("/verify", "success|2|");
    Cloud().VerifyCode(Email, "99");
    EXPECT_TRUE(Result());
    EXPECT_EQ(Server.Requests("/verify").back().Fields.at("hash"), Hash(std::string(Email) + "991"));
    ASSERT_TRUE(AwaitUntil([&] { return Server.Requests("/free").size() == 1; }));

    // Served only after the first release request has arrived, so that request went unconfirmed
    // and the old id has to outlive the restart.
    Server.Serve("/free", "success");
    Restart();
    App::StartServices();
    Connect();
    EXPECT_EQ(*Profile().UserId, "2");
    EXPECT_EQ(*Profile().GoogleId, Email);
    // Read before waiting: the id stays stored until the confirmation has come in, which the next
    // line sees as the cleared preference.
    EXPECT_EQ(CloudInterface::UserIdToFree(), "1");
    ASSERT_TRUE(AwaitUntil([] { return Prefs::GetString("FREEUSERID").empty(); }));
    EXPECT_EQ(LastBody("/free"), "userid=1&devid=" + Device::Id() + "&hash=" + Hash("1"));

    // The confirmation of one id says nothing of another that was stored meanwhile.
    Cloud().Free("3");
    Cloud().Free("4");
    // "4" is stored while the release of "3" is under way, so FreeUserId() is repeated until it
    // can be sent. The requests are 1, 1, 3, 4; had the confirmation of "3" cleared the stored id,
    // the fourth would not carry "4".
    ASSERT_TRUE(AwaitUntil([&] {
        Cloud().FreeUserId();
        return Server.Requests("/free").size() >= 4;
    }));
    EXPECT_EQ(Server.Requests("/free")[3].Fields.at("userid"), "4");
}

TEST_F(AccountService, AGiftIsReadFromItsPieces)
{
    Profile().UserId = "4711";
    // The first piece is the gift's id. Of the rest, empty pieces are dropped and "x" reads as 0,
    // which leaves 100, 0 and 5.
    Server.Serve("/gift", "success|503|100||x|5|");
    auto& checker = Spawn<GiftChecker>();
    ASSERT_TRUE(AwaitUntil([&] { return checker.Gifts.has_value(); }));
    EXPECT_THAT(*checker.Gifts, testing::ElementsAre(100, 0, 5));
    EXPECT_EQ(LastBody("/gift"), "userid=4711&hash=" + Hash("4711"));

    // An id without amounts is only logged, and the gifts read before stay.
    Server.Serve("/gift", "success|504");
    checker.Check();
    ASSERT_TRUE(AwaitUntil([&] { return Logs.Take(LogType::Log, "invalid gift result format : success|504") == 1; }));
    EXPECT_TRUE(checker.Gifts);

    // This id does not fit into 32 bits. The gifts are dropped, but GiftId keeps the last one that
    // could be read, 503.
    Server.Serve("/gift", "success|99999999999|1");
    checker.Check();
    ASSERT_TRUE(AwaitUntil([&] { return !checker.Gifts; }));
    EXPECT_EQ(checker.GiftId, 503);
}

// Text that is not a number is merely put in capitals. The resources are replaced last, because
// the expectations before that depend on the default ones.
TEST_F(AccountService, ADisplayedIdHidesTheNumber)
{
    EXPECT_EQ(UserId::Encode("4711"), "KCRFANHE");
    EXPECT_EQ(UserId::Encode("2147483647"), "ACRFZHBR");
    EXPECT_EQ(UserId::Encode("guest7"), "GUEST7");
    *UserIdResources::Instance() = {"2x", "xy"};
    EXPECT_EQ(UserId::Encode("0"), "YC6F91B7");
}

}  // namespace
}  // namespace Thalor::ServerControl
