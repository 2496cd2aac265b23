/*
 * Plays through the menu pages as a user would: it opens them by button name, claims rewards,
 * signs in, reads messages, and compares texts, currencies and active objects with the database
 * and profile. Time away is simulated by restarting the game with an offset. Some tests save
 * before that restart, while others leave it out to show that a claim was stored by the game
 * itself. Online services are driven by raising their result events or publishing a feed by hand.
 * The last fixture renders offscreen and inspects pages in English and Persian.
 */
#include "PageTest.h"

#include "ads/AdFolder.h"
#include "ads/news/NotificationManager.h"
#include "engine/canvas/UiButton.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "framework/core/text/Persian.h"
#include "game/ads/InterstitialUI.h"
#include "game/core/profile/PrefsData.h"
#include "game/menus/CostDialog.h"
#include "game/menus/SettingsPage.h"
#include "game/menus/TransactionDialog.h"
#include "game/menus/pages/ChallengesPage.h"
#include "game/menus/pages/EmailPage.h"
#include "game/menus/pages/Identity.h"
#include "game/menus/pages/ScoreboardPage.h"
#include "game/menus/rewards/CashChests.h"
#include "game/menus/rewards/DailyRewards.h"
#include "online/servercontrol/UserId.h"
#include "plugins/GooglePlayServiceInterface.h"

namespace Thalor::Game {
namespace {

using Advertisement::NotificationData;
using Plugins::GooglePlayServiceInterface;

constexpr double Hour = 3600;

class MenuPagesTest : public PageTest {
protected:
    using PageTest::PageTest;

    static GooglePlayServiceInterface& Games() { return *GooglePlayServiceInterface::Instance(); }
    static ChallengeEntity& Slayer() { return *Database().Challenges().front(); }
    // Looks only beneath the page on top, so pages it covers do not count. Callers index into the
    // result by the order in which the items stand on the page.
    template <class T>
    static std::vector<T*> Shown()
    {
        return Top().GetObject().GetAllInChildren<T>();
    }
    // The named object has to exist. False means that it, or something above it, is switched off.
    static bool Offers(std::string_view name)
    {
        return Top().GetObject().RequireDescendant(name).IsActiveInHierarchy();
    }

    // Saves first, so changes a test made by hand survive. Tests that want to know whether the
    // game saved something itself call RestartGame() directly.
    void ComeBackAfter(double seconds)
    {
        Saves().Save();
        RestartGame(TimeSpan::FromSeconds(seconds));
        OpenMenu();
    }

    void SignIn()
    {
        Games().SignIn();
        ASSERT_TRUE(RunUntil([] { return Games().IsAuthenticated(); }));
    }

    void Claim(const Component& card)
    {
        Press(card, "Claim");
        Settle();
    }

    static void Publish(std::initializer_list<std::tuple<Language, std::string, std::string, std::string>> notices)
    {
        NotificationData feed;
        for (const auto& [language, title, text, link] : notices) {
            auto& notice =
                *feed.Notifications.Edit().emplace_back(NotificationData::Notification::CreateNotification());
            // Counted after the notice was appended, so ids start at 1.
            notice.Id = int(feed.Notifications->size());
            notice.AppId = "thalor";
            notice.Language = language;
            notice.Title = title;
            notice.Text = text;
            notice.Link = link;
        }
        Advertisement::NotificationManager::Instance()->MergeNotifications(feed);
    }
};

TEST_F(MenuPagesTest, ADailyRewardIsClaimedOnceADayAndAMissedDayRestartsTheSeries)
{
    // The first visit only starts the waiting time; nothing can be claimed yet.
    OpenMenu();
    EXPECT_FALSE(Offers("SignalDaily"));

    // Eight seconds short of a day, so the page is already open when the reward becomes due and
    // has to switch its button on by itself.
    ComeBackAfter(24 * Hour - 8);
    Choose("Rewards");
    const DailyPackage& first = *Shown<DailyPackage>().front();
    EXPECT_FALSE(first.GetButton->IsActive());
    ASSERT_TRUE(RunUntil([&] { return first.GetButton->IsActive(); }));
    const uint32_t expected = Coins() + Database().DailyRewards[0].Count;
    Claim(first);
    EXPECT_EQ(SharedMenu::Instance()->TransactionDialog.Get(), Menu().TopDialog());
    EXPECT_FALSE(first.GetButton->IsActive());

    // Restarted without saving: the coins can only be there if claiming stored them. After 30
    // hours the second day's reward is due.
    RestartGame(TimeSpan::FromSeconds(30 * Hour));
    OpenMenu();
    EXPECT_EQ(Coins(), expected);
    Choose("SignalDaily");
    EXPECT_TRUE(Shown<DailyPackage>()[1]->GetButton->IsActive());

    // The second reward was left unclaimed. With the 30 hours before, 49 have now passed since the
    // last claim, more than two days, so the series starts over at day 1.
    ComeBackAfter(19 * Hour);
    EXPECT_EQ(Profile().NextDailyReward, 1);
    EXPECT_FALSE(Offers("SignalDaily"));
}

TEST_F(MenuPagesTest, AFinishedSeriesNeverComesBack)
{
    DailyRewardTab::CheckUserDaily();
    const int days = int(Database().DailyRewards.size());
    // Days are counted from 1, so this selects the last package. The value after it, days + 1,
    // marks the series as finished.
    Profile().NextDailyReward = days;
    ComeBackAfter(25 * Hour);
    Choose("SignalDaily");
    Claim(*Shown<DailyPackage>().back());
    Choose("OK");
    EXPECT_FALSE(Offers("RewardsDaily"));
    EXPECT_FALSE(Shown<CashChest>().empty());

    // A long absence resets a running series, but a finished one stays finished and the page goes
    // straight to the chests.
    ComeBackAfter(100 * Hour);
    EXPECT_EQ(Profile().NextDailyReward, days + 1);
    EXPECT_FALSE(Offers("SignalDaily"));
    Choose("Rewards");
    EXPECT_FALSE(Shown<CashChest>().empty());
}

TEST_F(MenuPagesTest, AChestRefillsWhileAwayAndPaysOnceForAWholeVideo)
{
    OpenMenu();
    EXPECT_FALSE(Offers("SignalChest"));
    // One second more than the first chest needs to refill. The second chest is not ready yet, as
    // its disabled button shows.
    ComeBackAfter(CashChestRewardTab::Chests()[0]->Interval + 1);
    ASSERT_TRUE(RunUntil([] { return Offers("SignalChest"); }, 3));
    Choose("SignalChest");
    CashChest& chest = *Shown<CashChest>()[0];
    EXPECT_FALSE(Shown<CashChest>()[1]->Button->Interactable);

    const uint32_t before = Coins();
    // With false as its second argument the result pays nothing. The click below takes the full
    // route through the video and does pay.
    chest.ShowVideoChanceResult(true, false);
    EXPECT_EQ(Coins(), before);
    ClickOn(*chest.Button);
    ASSERT_TRUE(RunUntil([] { return Menu().TopDialog() != nullptr; }, 20));
    Settle();
    Choose("OK");
    Choose("Back");
    EXPECT_FALSE(Offers("SignalChest"));

    // No save before this restart, so the payment, the emptied chest and the new refill task must
    // have been stored by the game. The task has almost the whole interval left, give or take five
    // seconds.
    RestartGame();
    const CashChestEntity& entity = *CashChestRewardTab::Chests()[0];
    EXPECT_EQ(Coins(), before + entity.Reward.Count);
    EXPECT_EQ(entity.Count(), 0);
    const auto refill = Database().GetTaskById(entity.Id, CashChestRewardTab::TaskTag);
    ASSERT_TRUE(refill);
    EXPECT_NEAR(refill->TimeLeftToComplete(), entity.Interval, 5);
}

TEST_F(MenuPagesTest, AChallengePaysEachLevelOnceAndItsAchievementKeepsStep)
{
    SignIn();
    // Copied, because the list is still needed after the restart at the end.
    const std::vector<ChallengeLevel> levels = Slayer().Levels;
    Slayer().SetCount(levels[1].Count);
    // The count reaches the second level while only the first is marked as paid, so exactly one
    // reward is ready and the badge reads "1".
    Slayer().Upgrade().SetCurrentLevel(1);
    const uint32_t before = Diamonds();
    OpenMenu();
    const UiText& ready = Shown<ChallengePassCount>().at(0)->GetObject().Require<UiText>();
    EXPECT_EQ(ready.Text, "1");

    Choose("Challenges");
    ChallengeItem& row = *Shown<ChallengeItem>().front();
    Claim(row);
    Choose("OK");
    EXPECT_FALSE(row.GetRewardButton->IsActive());
    EXPECT_EQ(row.Progress->Text, fmt::format("{} / {}", levels[1].Count, levels[2].Count));
    EXPECT_TRUE(row.Stars[1]->IsOn() && !row.Stars[2]->IsOn());
    Choose("Back");
    EXPECT_FALSE(IsShown(ready));

    // The level is raised by hand and the row rebuilt twice. The achievement must stand at 3 steps
    // afterwards: progress is reported as a level reached, not added up again with each rebuild.
    Slayer().Upgrade().SetCurrentLevel(3);
    row.Rebuild();
    row.Rebuild();
    Settle();
    int steps = 0;
    Games().LoadAchievementsResult.Add([&](const std::vector<Achievement>& all) {
        steps = std::ranges::find(all, Slayer().AchievementId, &Achievement::Id)->CurrentSteps;
    });
    Games().LoadAchievements();
    Settle();
    EXPECT_EQ(steps, 3);

    RestartGame();
    EXPECT_EQ(Diamonds(), before + levels[1].Diamonds);
    // The claimed level 2 was stored by the claim. Level 3 was only set in memory and is gone
    // after the restart.
    EXPECT_EQ(Slayer().Upgrade().CurrentLevel(), 2);
}

TEST_F(MenuPagesTest, AChallengeReadsAsASentenceForOneAndForMany)
{
    OpenMenu();
    Choose("Challenges");
    ChallengeItem& row = *Shown<ChallengeItem>().front();
    const auto says = [&row](int count) {
        // Changes the level in the database itself; the row picks it up on its next rebuild,
        // together with the current language.
        Slayer().Levels.front().Count = count;
        row.Rebuild();
        return row.Description->Text;
    };
    EXPECT_EQ(says(1), "Defeat your first enemy");
    EXPECT_EQ(says(30), "Defeat 30 enemies");
    Localization::SetSelectedLanguage(Language::Persian);
    EXPECT_EQ(says(1), Framework::Text::Persian::Shape("نخستین دشمنت را از پا درآور"));
    // The number goes in after the sentence has been shaped, so the expected text must be built in
    // that order too.
    EXPECT_EQ(says(30), Strings::Format(Framework::Text::Persian::Shape("{0} دشمن را از پا درآور"), 30));
}

TEST_F(MenuPagesTest, TheLeaderboardFillsOnSignInAndSaysWhenALoadFails)
{
    Profile().XP = 4321;
    OpenMenu();
    Choose("Leaderboard");
    auto& page = dynamic_cast<ScoreboardPage&>(Top());
    EXPECT_TRUE(Offers("SignIn"));
    SignIn();
    Settle();
    EXPECT_EQ(page.UserScore->Xp->Text, "4321");
    Choose("BoardAllTime");
    ASSERT_EQ(page.Content->ChildCount(), 1);

    // A service with other players answers the next requests.
    const auto answer = [&](std::vector<UserProfile> profiles) {
        // The refresh comes first, so that the page is waiting when the results are raised: scores
        // first, then the profiles that supply the names.
        page.RefreshScores();
        Games().LoadScoresResult.Raise(
            {ResponseStatus::SuccessWithStale, {}, {{"a", 1, 30, {}}, {"b", 2, 20, {}}, {"c", 3, 10, {}}}, {}});
        Games().LoadUsersResult.Raise({}, profiles);
    };
    answer({{"b", "Bahram"}, {"a", "Arash"}, {"x", "Stranger"}});
    const auto rows = page.Content->GetAllInChildren<ScoreboardItem>();
    ASSERT_EQ(rows.size(), 3u);
    // Rows follow the order of the scores, not that of the profiles. The third score has no
    // matching profile and gets a placeholder name, and its background is back at the first
    // colour.
    EXPECT_EQ(rows[0]->Name->Text, "Arash");
    EXPECT_EQ(rows[2]->Name->Text, "unkown");
    EXPECT_EQ(rows[2]->Background->Color, page.Colors[0]);

    // One profile for three scores makes the whole load count as failed: the rows are removed, the
    // loading sign goes off and a dialog explains it. Three profiles were accepted above, although
    // one matched no score.
    answer({{"a", "Arash"}});
    EXPECT_EQ(page.Content->ChildCount(), 0);
    EXPECT_FALSE(page.Loading->IsActive());
    Settle();
    ASSERT_TRUE(Menu().TopDialog());
    EXPECT_EQ(dynamic_cast<Framework::UI::Dialog&>(Top()).Message->Text, Localization::GetText("LoadingF"));
}

TEST_F(MenuPagesTest, MessagesFollowTheLanguageAndOpenOnlyWebLinks)
{
    std::vector<std::string> opened;
    Device::UrlOpened.Add([&](std::string_view url) { opened.emplace_back(url); });
    Publish({{Language::English, "Dragons", "They are here.", "https://example.com/a"},
             {Language::English, "Trap", "Look.", "file:///etc/passwd"},
             {Language::Persian, "اژدها", "رسیدند.", ""}});
    const auto dragons = Advertisement::NotificationManager::Instance()->GetNotById(1);
    // The picture is put into the advertisement folder before the menu opens, so it can be shown
    // from disk. Its width of 48 identifies it later.
    dragons->ImageUrl = "https://example.com/dragons.png";
    dragons->ImageName = "dragons.png";
    Files::Write(Advertisement::AdFolder::GetNoteImageFile("dragons.png"), Bitmap(48, 24).EncodePng());
    OpenMenu();
    Choose("Messages");
    // Three messages were published, but only the two in the current language are listed.
    ASSERT_EQ(Shown<EmailItem>().size(), 2u);
    EXPECT_EQ(Shown<EmailItem>()[0]->Title->Text, "<b>Dragons</b>");
    const std::shared_ptr<Sprite> picture = Shown<EmailItem>()[0]->Icon->Sprite;
    ASSERT_TRUE(picture && picture->Texture);
    EXPECT_EQ(picture->Texture->Width(), 48);
    EXPECT_TRUE(Shown<EmailItem>()[1]->Icon->Sprite);
    // A message without a picture of its own still gets an icon, but not that of its neighbour.
    EXPECT_NE(Shown<EmailItem>()[1]->Icon->Sprite, picture);
    for (const EmailItem* item : Shown<EmailItem>())
        ClickOn(*item->Link);
    // Both links were clicked, and only the web address was passed on; the one to a local file was
    // held back.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a"});

    Choose("Back");
    Choose("Language");
    Press(*SharedMenu::Instance()->Settings->Language, "icon_right");
    Settle();
    Choose("Back");
    Choose("Messages");
    ASSERT_EQ(Shown<EmailItem>().size(), 1u);
    EXPECT_EQ(Shown<EmailItem>()[0]->Text->Text, Framework::Text::Persian::Shape("رسیدند."));
    EXPECT_FALSE(IsShown(*Shown<EmailItem>()[0]->Link));
}

TEST_F(MenuPagesTest, TheStartPageTellsOfTheAccount)
{
    Profile().UserId = "77";
    OpenMenu();
    EXPECT_EQ(Shown<UserIdText>().at(0)->GetObject().Require<UiText>().Text,
              "id: " + ServerControl::UserId::Encode("77"));

    PrefsData::AutoSignIn = false;
    PrefsData::FirstTime = false;
    Profile().FingerPrint = true;
    Press(Top(), "SignIn");
    // Waits for the menu scene as well as the sign-in, because the lines below look for objects in
    // that scene.
    ASSERT_TRUE(RunUntil([] { return Games().IsAuthenticated() && Scenes::Find(SceneNames::MainMenu); }, 30));
    RunSeconds(5);
    EXPECT_TRUE(PrefsData::AutoSignIn);
    EXPECT_FALSE(Offers("SignIn"));

    const GoogleSaveUI& notice = *Scenes::FindFirst<GoogleSaveUI>();
    Games().GameSaved.Raise(SavedGameRequestStatus::InternalError, {});
    RunSeconds(1);
    EXPECT_TRUE(notice.Failed->IsActive() && !notice.Success->IsActive());
    // The notice slides in from above the upper edge: after a second it lies wholly on the screen,
    // and three seconds later it is beyond the edge again.
    EXPECT_LT(RectOf(notice).YMax(), Screen::Size().y);
    RunSeconds(3);
    EXPECT_FALSE(notice.Failed->IsActive());
    EXPECT_GT(RectOf(notice).Y, Screen::Size().y);
}

TEST_F(MenuPagesTest, TheSaveNoticeComesInFilledAndCoversNothingOfThePage)
{
    OpenMenu();
    const GoogleSaveUI& notice = *Scenes::FindFirst<GoogleSaveUI>();
    // Compares the notice with the buttons and texts of the page on top. Texts with nothing in
    // them are exempt, as they have no visible content to cover.
    const auto coversNothing = [&notice] {
        const Rect shown = RectOf(notice);
        EXPECT_LT(shown.YMax(), Screen::Size().y);
        for (const UiButton* button : Top().GetObject().GetAllInChildren<UiButton>())
            EXPECT_FALSE(shown.Overlaps(RectOf(*button))) << button->GetObject().Name;
        for (const UiText* text : Top().GetObject().GetAllInChildren<UiText>())
            EXPECT_TRUE(text->Text.empty() || !shown.Overlaps(RectOf(*text))) << text->Text;
    };
    for (const Language language : {Language::English, Language::Persian}) {
        Localization::SetSelectedLanguage(language);
        // The first entry stands for the start page, where nothing has to be chosen.
        for (const char* page : {"", "Challenges"}) {
            if (*page)
                Choose(page);
            Games().GameSaved.Raise(SavedGameRequestStatus::Success, {});
            RunFrames();
            // Checked while the notice is still on its way in, so that it does not arrive blank.
            EXPECT_TRUE(notice.Success->IsActive());
            RunSeconds(1);
            coversNothing();
            // Lets the notice leave before the next save is reported, so that each round sees it
            // come in anew.
            RunSeconds(3);
        }
        Choose("Back");
    }
}

class MenuPagesPictureTest : public MenuPagesTest {
protected:
    MenuPagesPictureTest() : MenuPagesTest(Display::Offscreen) {}

    // Expects to start on the page that holds the button, and returns there. The button's name
    // also labels the inspection.
    void Visit(std::string_view button)
    {
        Choose(button);
        Inspect(button);
        Choose("Back");
    }
};

TEST_F(MenuPagesPictureTest, TheGraphicsQuestionsAndAShortPriceFitInBothLanguages)
{
    // 20 coins against a price of 1234 leave the player short, which brings up the dialog's
    // variant for too little money.
    Database().SetCurrencyCount(CurrencyType::Coin, 20);
    OpenMenu();
    for (const Language language : {Language::English, Language::Persian}) {
        Localization::SetSelectedLanguage(language);
        for (const char* key : {"AskPrfMSG", "AskPrfRicherMSG"}) {
            SharedMenu::Instance()->AskDialog->ShowDialog({}, Localization::GetText(key), {});
            Settle();
            Inspect(key);
            Choose("No");
        }
        SharedMenu::Instance()->CostDialog->ShowDialog(Price(1234, CurrencyType::Coin),
                                                       Localization::GetText("ConfirmBuyMsg"), {});
        Settle();
        Inspect("CostShort");
        Choose("No");
    }
}

TEST_F(MenuPagesPictureTest, EveryTextFitsInBothLanguages)
{
    const std::string longEnglish =
        "A new enemy has been seen on the northern road. It flies, it breathes fire, and it "
        "does not wait for you to reload. Mend your weapon, fill your purse and keep the "
        "hourglass at hand: the walls of Thalor have never been in greater need of you.";
    Publish({{Language::English, "The dragons are coming", longEnglish, "https://example.com"},
             {Language::Persian, "اژدهایان در راه‌اند",
              "دشمنی تازه در جادهٔ شمالی دیده شده است. "
              "پرواز می‌کند، آتش می‌بارد "
              "و منتظر نمی‌ماند تا سلاحت را پر کنی. "
              "سلاحت را تعمیر کن و ساعت شنی را دم دست نگه دار.",
              "https://example.com"}});
    // From here on the state is set so that the pages have something to show: a daily reward that
    // fell due an hour ago, a full chest, and challenges at different stages.
    Profile().UserId = "77";
    Profile().XP = 12840;
    Profile().NextDailyReward = 3;
    Profile().LastGetDailyDateTime = Framework::IO::DateTime(Calendar::UtcNow().AddSeconds(-25 * Hour));
    CashChestRewardTab::Chests()[1]->SetCount(1);
    Slayer().SetCount(250);
    Slayer().Upgrade().SetCurrentLevel(1);
    Database().Challenges()[2]->SetCount(40);
    Database().Challenges()[2]->Upgrade().SetCurrentLevel(5);
    Database().Challenges()[4]->SetCount(6);
    OpenMenu();
    // Visited before anyone has signed in, to see the page that asks for it. The signed-in view
    // follows in the loop.
    Visit("Leaderboard");

    for (const Language language : {Language::Persian, Language::English}) {
        Localization::SetSelectedLanguage(language);
        // Raised so that the start page is inspected together with the save notice. The three
        // seconds afterwards let it go before other pages are opened.
        Games().GameSaved.Raise(SavedGameRequestStatus::Success, {});
        RunSeconds(1);
        Inspect("start");
        RunSeconds(3);
        for (const char* button : {"SignalDaily", "SignalChest", "Challenges", "Messages"})
            Visit(button);
        // Signing in happens once, during the first pass, so the English pass runs with the player
        // already signed in.
        if (language == Language::Persian) {
            SignIn();
            Visit("Leaderboard");
        }
    }
}

}  // namespace
}  // namespace Thalor::Game
