#include "PageTest.h"

#include "engine/canvas/UiButton.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/battle/hud/Hud.h"
#include "game/battle/hud/HudDirectionController.h"
#include "game/battle/results/ContinueScreen.h"
#include "game/battle/results/Counter.h"
#include "game/battle/results/ResultsScreen.h"
#include "game/core/GlobalSettings.h"
#include "game/core/SceneNames.h"
#include "game/core/profile/PrefsData.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/pages/Identity.h"
#include "game/menus/widgets/StoreNotice.h"
#include "game/startup/PreviewController.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/FrameWatch.h"
#include "support/FullDisk.h"
#include "support/SlowDisk.h"
#include "support/SlowSync.h"

#include <gmock/gmock.h>

namespace Thalor::Game {
namespace {

class SaveNoticeTest : public PageTest {
protected:
    using PageTest::PageTest;

    static StoreNotice& Notice() { return *Scenes::FindFirst<StoreNotice>(); }

    /// How often each verdict slid in over so many seconds.
    struct Told {
        int Saved = 0;
        int NotSaved = 0;
        int Unreadable = 0;
    };
    /// Counts from where the last watch left off, so that a verdict still shown is not told twice.
    Told Watch(double seconds)
    {
        Told told;
        auto& [saved, notSaved, unreadable] = m_Shown;
        const auto count = [](bool& was, const Ref<SceneObject>& verdict, int& times) {
            const bool is = verdict->IsActiveInHierarchy();
            times += !was && is;
            was = is;
        };
        for (double time = 0; time < seconds; time += FrameTime) {
            RunFrames();
            count(saved, Notice().Saved, told.Saved);
            count(notSaved, Notice().NotSaved, told.NotSaved);
            count(unreadable, Notice().Unreadable, told.Unreadable);
        }
        return told;
    }

    /// Logs that a full disk gives besides those of the store: the game's log file cannot be written either.
    void TakeDiskErrors()
    {
        Logs.Take(LogType::Error, "Cannot write");
        Logs.Take(LogType::Exception, "File too large");
    }

    static void SaveAndWait()
    {
        Saves().Save();
        PrefsStore::Get().Wait();
    }

    /// Once the question knows: the writer takes its real time while the frames go on.
    std::string QuitMessage()
    {
        Press(Top(), "icon_quit");
        Settle();
        const UiText& message = *GameMainMenu::Instance()->QuitMessage;
        EXPECT_TRUE(AwaitUntil([&] { return message.Text != Localization::GetText("QuitGameSavingMsg"); }));
        return message.Text;
    }

private:
    std::tuple<bool, bool, bool> m_Shown;
};

TEST_F(SaveNoticeTest, APlayerIsToldOnceThatProgressIsNotSavedAndOnceThatItIsAgain)
{
    OpenMenu();
    {
        const FullDisk disk(0);
        SaveAndWait();
        const Told failing = Watch(1);
        EXPECT_EQ(failing.NotSaved, 1);
        SaveAndWait();
        SaveAndWait();
        const Told stillFailing = Watch(6);
        EXPECT_EQ(stillFailing.NotSaved + stillFailing.Saved, 0);
    }
    TakeDiskErrors();
    SaveAndWait();
    const Told mended = Watch(6);
    EXPECT_EQ(mended.Saved, 1);
    EXPECT_EQ(mended.NotSaved, 0);
    SaveAndWait();
    EXPECT_EQ(Watch(1).Saved, 0);
}

TEST_F(SaveNoticeTest, ADiskThatRefusesEveryWriteFromTheStartIsToldOnceOnTheFirstScreenThatThePlayerActsOn)
{
    PrefsData::PerformanceChecked = true;
    for (const bool isNewPlayer : {false, true}) {
        SCOPED_TRACE(isNewPlayer ? "a new player, at the oath" : "a returning player, on the menu");
        Profile().FingerPrint = !isNewPlayer;
        SaveAndWait();
        const std::string_view first = isNewPlayer ? SceneNames::Intro : SceneNames::MainMenu;
        int told = 0;
        std::vector<std::string> toldIn;
        {
            const FullDisk disk(0);
            RestartGame();
            // As the start of a first run stores its settings, before any screen is up.
            Prefs::SetInt("StartedOnAFullDisk", isNewPlayer ? 2 : 1);
            Prefs::Flush();
            // A real disk refuses at once, before the first frame has brought in the first scene.
            PrefsStore::Get().Wait();
            ASSERT_TRUE(PrefsStore::Get().IsFailing());
            Scenes::Load(SceneNames::Splash);
            bool was = false;
            for (double time = 0; time < 16; time += FrameTime) {
                RunFrames();
                const bool is = Notice().NotSaved->IsActiveInHierarchy();
                if (!was && is) {
                    ++told;
                    toldIn.push_back(Scenes::Active().Name());
                }
                was = is;
            }
            EXPECT_EQ(Scenes::Active().Name(), first);
        }
        TakeDiskErrors();
        EXPECT_EQ(told, 1);
        EXPECT_THAT(toldIn, testing::Each(testing::Eq(first)));
        // Once the disk takes a save, that is told as well.
        SaveAndWait();
        EXPECT_EQ(Watch(8).Saved, 1);
    }
}

TEST_F(SaveNoticeTest, TheQuitQuestionSaysProgressIsSavedOnlyWhenTheStoreHoldsIt)
{
    OpenMenu();
    EXPECT_EQ(QuitMessage(), Localization::GetText("QuitGameMsg"));
    Choose("No");
    {
        const FullDisk disk(0);
        const std::string message = QuitMessage();
        EXPECT_NE(message.find("could not be saved"), std::string::npos) << message;
        EXPECT_NE(message.find(std::filesystem::absolute(DataDir.Path()).string()), std::string::npos) << message;
        Choose("No");
    }
    TakeDiskErrors();
    EXPECT_EQ(QuitMessage(), Localization::GetText("QuitGameMsg"));
}

TEST_F(SaveNoticeTest, TheQuitQuestionAsksAtOnceOnASlowDiskAndSaysWhatItDidOnceThatIsKnown)
{
    SlowDisk disk;
    RestartGame();
    OpenMenu();
    const auto message = [] { return GameMainMenu::Instance()->QuitMessage->Text; };
    disk.HoldSyncs();
    Press(Top(), "icon_quit");
    ASSERT_NE(disk.HeldThread(), std::nullopt) << "The save never reached the disk";
    EXPECT_EQ(message(), Localization::GetText("QuitGameSavingMsg"));
    // The menu's frames go on meanwhile, and the question is not answered before the disk has had its 2 s.
    RunSeconds(1.9);
    EXPECT_EQ(message(), Localization::GetText("QuitGameSavingMsg"));
    RunSeconds(0.2);
    EXPECT_NE(message().find("could not be saved"), std::string::npos) << message();
    // A disk that takes the save after all is told of too.
    disk.LetSyncsThrough();
    EXPECT_TRUE(AwaitUntil([&] { return message() == Localization::GetText("QuitGameMsg"); }));
    Choose("No");
    // The store's file system goes with the disk.
    EndRun();
}

TEST_F(SaveNoticeTest, TheQuitQuestionOnAStalledDiskComesAtOnceWhileTheCloudSlotIsCommittedAndSaysNotSavedAfter2s)
{
    using Plugins::GooglePlayServiceInterface;
    GooglePlayServiceInterface& games = *GooglePlayServiceInterface::Instance();
    games.SignIn();
    ASSERT_TRUE(RunUntil([&] { return games.IsAuthenticated(); }));
    games.LoadGame(Saves().SaveSlot());
    ASSERT_TRUE(RunUntil([&] { return games.IsSaveGameLoaded(Saves().SaveSlot()); }));
    std::optional<SavedGameRequestStatus> committed;
    games.GameSaved.Add([&](SavedGameRequestStatus status, const SavedGameMetadata&) { committed = status; });
    OpenMenu();
    FrameWatch& watch = Spawn<FrameWatch>();
    const auto message = [] { return GameMainMenu::Instance()->QuitMessage->Text; };

    // Both the store and the slot wait for the disk.
    SlowSync disk(std::chrono::seconds(5));
    Press(Top(), "icon_quit");
    EXPECT_EQ(&Top(), GameMainMenu::Instance()->QuitDialog.Get());
    RunSeconds(1.9);
    EXPECT_EQ(message(), Localization::GetText("QuitGameSavingMsg"));
    // Committed is said of what the disk has taken.
    EXPECT_EQ(committed, std::nullopt);
    RunSeconds(0.2);
    EXPECT_NE(message().find("could not be saved"), std::string::npos) << message();
    EXPECT_LT(watch.Longest, FrameWatch::Budget);
    EXPECT_THAT(disk.Threads(), testing::Not(testing::Contains(std::this_thread::get_id())));

    disk.LetThrough();
    EXPECT_TRUE(AwaitUntil([&] { return message() == Localization::GetText("QuitGameMsg"); }));
    EXPECT_TRUE(AwaitUntil([&] { return committed == SavedGameRequestStatus::Success; }));
    Choose("No");
}

TEST_F(SaveNoticeTest, AStoreThatCouldNotBeReadIsNamedOnScreenOnce)
{
    EndRun();
    Files::Write(DataDir / "prefs.db", std::string(4096, '\0'));
    RestartGame();
    Logs.Take(LogType::Error, "Cannot read");
    OpenMenu();
    EXPECT_NE(Notice().UnreadableText->Text.find("prefs.db.damaged1"), std::string::npos);
    const Rect shown = RectTransform::Of(*Notice().Unreadable).ScreenRect();
    EXPECT_LT(shown.YMax(), Screen::Size().y);
    for (const UiButton* button : Top().GetObject().GetAllInChildren<UiButton>())
        EXPECT_FALSE(shown.Overlaps(RectOf(*button))) << button->GetObject().Name;
    RunSeconds(10);
    SaveAndWait();
    RestartGame();
    OpenMenu();
    EXPECT_EQ(Watch(10).Unreadable, 0);
}

TEST_F(SaveNoticeTest, TheNoticeOfACloudSaveLeavesTheQuitQuestionClear)
{
    OpenMenu();
    const GoogleSaveUI& cloud = *Scenes::FindFirst<GoogleSaveUI>();
    for (const Language language : {Language::Persian, Language::English}) {
        SCOPED_TRACE(NameOf(language));
        Localization::SetSelectedLanguage(language);
        Settle();
        QuitMessage();
        Plugins::GooglePlayServiceInterface::Instance()->GameSaved.Raise(SavedGameRequestStatus::InternalError, {});
        RunSeconds(1);
        ASSERT_TRUE(cloud.Failed->IsActiveInHierarchy());
        const Rect shown = RectOf(cloud);
        EXPECT_GE(shown.Y, 0);
        for (const UiText* text : Top().GetObject().GetAllInChildren<UiText>()) {
            if (!text->Text.empty()) {
                EXPECT_FALSE(shown.Overlaps(RectOf(*text))) << text->Text;
            }
        }
        for (const UiButton* button : Top().GetObject().GetAllInChildren<UiButton>())
            EXPECT_FALSE(shown.Overlaps(RectOf(*button))) << button->GetObject().Name;
        Choose("No");
        RunSeconds(4);
    }
}

TEST_F(SaveNoticeTest, SpeaksWithKeysOfItsOwnInBothLanguages)
{
    for (const Language language : Localization::GetSupportedLanguages()) {
        SCOPED_TRACE(NameOf(language));
        Localization::SetSelectedLanguage(language);
        RunFrames();
        for (const auto& [key, cloudKey] :
             {std::pair("StoreSaved", "CloudSaved"), {"StoreNotSaved", "CloudNotSaved"}}) {
            EXPECT_NE(Localization::GetText(key), "") << key;
            // The cloud's notice tells of the cloud copy alone, in words of its own.
            EXPECT_NE(Localization::GetText(cloudKey), "") << cloudKey;
            EXPECT_NE(Localization::GetText(key), Localization::GetText(cloudKey)) << key;
        }
    }
}

class SaveNoticePictureTest : public SaveNoticeTest {
protected:
    SaveNoticePictureTest() : SaveNoticeTest(Display::Offscreen) {}

    void Picture(std::string_view name)
    {
        Snapshot().SavePng(PicturePath(fmt::format("{}-{}", name, NameOf(Localization::SelectedLanguage()))));
    }
};

TEST_F(SaveNoticePictureTest, TheNoticesAndTheQuitQuestionFitInBothLanguages)
{
    EndRun();
    Files::Write(DataDir / "prefs.db", std::string(4096, '\0'));
    RestartGame();
    Logs.Take(LogType::Error, "Cannot read");
    OpenMenu();
    // The notice follows a change of language while it is shown.
    for (const Language language : {Language::Persian, Language::English}) {
        Localization::SetSelectedLanguage(language);
        RunFrames();
        Picture("store-unreadable");
        EXPECT_TRUE(Notice().UnreadableText->Layout().Fits()) << Notice().UnreadableText->Text;
    }
    RunSeconds(10);
    for (const Language language : {Language::Persian, Language::English}) {
        SCOPED_TRACE(NameOf(language));
        Localization::SetSelectedLanguage(language);
        Settle();
        EXPECT_EQ(QuitMessage(), Localization::GetText("QuitGameMsg"));
        Picture("quit-saved");
        Choose("No");
        std::string message;
        {
            const FullDisk disk(0);
            SaveAndWait();
            message = QuitMessage();
        }
        TakeDiskErrors();
        Picture("store-not-saved");
        EXPECT_TRUE(GameMainMenu::Instance()->QuitMessage->Layout().Fits()) << message;
        Choose("No");
    }
}

TEST_F(SaveNoticePictureTest, TheQuitQuestionWhileTheDiskTakesTheSaveFitsInBothLanguages)
{
    SlowDisk disk;
    RestartGame();
    OpenMenu();
    for (const Language language : {Language::Persian, Language::English}) {
        SCOPED_TRACE(NameOf(language));
        Localization::SetSelectedLanguage(language);
        Settle();
        disk.HoldSyncs();
        Press(Top(), "icon_quit");
        Settle();
        const UiText& message = *GameMainMenu::Instance()->QuitMessage;
        EXPECT_EQ(message.Text, Localization::GetText("QuitGameSavingMsg"));
        Picture("quit-saving");
        EXPECT_TRUE(message.Layout().Fits()) << message.Text;
        disk.LetSyncsThrough();
        EXPECT_TRUE(AwaitUntil([&] { return message.Text == Localization::GetText("QuitGameMsg"); }));
        Choose("No");
    }
    EndRun();
}

TEST_F(SaveNoticePictureTest, AFailedSaveAtTheQuitQuestionIsToldOnceWhereTheStoreTellsIt)
{
    // Signed in, with the cloud slot read, so that the quit's save writes the cloud copy too.
    auto& games = *Plugins::GooglePlayServiceInterface::Instance();
    games.SignIn();
    RunFrames(2);
    games.LoadGame(Saves().SaveSlot());
    RunFrames(4);
    OpenMenu();
    const GoogleSaveUI& cloud = *Scenes::FindFirst<GoogleSaveUI>();
    int cloudSaves = 0;
    games.GameSaved.Add(&Notice(), [&](SavedGameRequestStatus, const SavedGameMetadata&) { ++cloudSaves; });
    for (const Language language : {Language::Persian, Language::English}) {
        SCOPED_TRACE(NameOf(language));
        Localization::SetSelectedLanguage(language);
        Settle();
        int storeTold = 0;
        int cloudTold = 0;
        std::optional<Bitmap> picture;
        {
            const FullDisk disk(0);
            bool storeWas = false;
            bool cloudWas = false;
            const auto look = [&] {
                const bool storeIs = Notice().NotSaved->IsActiveInHierarchy();
                const bool cloudIs = cloud.Failed->IsActiveInHierarchy() || cloud.Success->IsActiveInHierarchy();
                storeTold += !storeWas && storeIs;
                cloudTold += !cloudWas && cloudIs;
                storeWas = storeIs;
                cloudWas = cloudIs;
            };
            Press(Top(), "icon_quit");
            // The frames go on at the pace of the store's writer, as they would on a player's screen.
            EXPECT_TRUE(AwaitUntil([&] {
                look();
                return !PrefsStore::Get().IsWriting();
            }));
            for (double time = 0; time < 5; time += FrameTime) {
                RunFrames();
                look();
                // Both notices would rest on screen by now.
                if (time < 1.5 && time + FrameTime >= 1.5)
                    picture = Snapshot();
            }
        }
        TakeDiskErrors();
        Logs.Take(LogType::Warning, "The games service cannot use its folder");
        // A full disk takes no picture either.
        picture->SavePng(PicturePath(fmt::format("quit-not-saved-signed-in-{}", NameOf(language))));
        EXPECT_EQ(cloudSaves, 1) << "The quit did not try the cloud copy";
        cloudSaves = 0;
        EXPECT_EQ(storeTold, 1);
        EXPECT_EQ(cloudTold, 0);
        Choose("No");
        // The disk takes the next save, which the store tells of, with the cloud.
        SaveAndWait();
        RunSeconds(9);
        cloudSaves = 0;
    }
}

/// The notice over each screen on which a save can fail, in each language and for each hand.
class SaveNoticePlaceTest : public SaveNoticeTest,
                            public testing::WithParamInterface<std::tuple<Framework::Language, bool>> {
protected:
    SaveNoticePlaceTest() : SaveNoticeTest(Display::Offscreen)
    {
        Localization::SetSelectedLanguage(std::get<0>(GetParam()));
        GlobalSettings::MyInstance()->LeftHand() = std::get<1>(GetParam());
    }

    /// A save fails, so that the notice slides in; once it rests, no text or button of `screen` lies under it, and a
    /// picture is left. Returns when the disk is mended and the notice has gone.
    void Look(std::string_view name, const SceneObject& screen) { Look(name, std::vector{&screen}); }
    /// Over all that the scenes hold but the notice's own canvas.
    void Look(std::string_view name)
    {
        std::vector<const SceneObject*> roots;
        for (const SceneObject* root : Scenes::Roots())
            if (root != &Notice().GetObject().Root())
                roots.push_back(root);
        Look(name, roots);
    }
    void Look(std::string_view name, const std::vector<const SceneObject*>& screens)
    {
        SCOPED_TRACE(name);
        std::optional<Bitmap> picture;
        {
            const FullDisk disk(0);
            SaveAndWait();
            RunSeconds(SlideIn);
            ASSERT_TRUE(Notice().NotSaved->IsActiveInHierarchy());
            EXPECT_EQ(Notice().NotSaved->GetInChildren<UiText>()->Text, Localization::GetText("StoreNotSaved"));
            ExpectClear(RectTransform::Of(*Notice().NotSaved).ScreenRect(), screens);
            picture = Snapshot();
        }
        TakeDiskErrors();
        // A full disk takes no picture either.
        const auto [language, leftHand] = GetParam();
        picture->SavePng(
            PicturePath(fmt::format("store-notice-{}-{}-{}", name, NameOf(language), leftHand ? "left" : "right")));
        // It says so again once the disk takes the save.
        SaveAndWait();
        RunSeconds(SlideAway);
    }

    /// A cloud copy is saved as the start page shows, and the player opens `page` at once: the notice rests clear of
    /// it, and a picture is left.
    void LookAtCloudNoticeOver(std::string_view page)
    {
        SCOPED_TRACE(page);
        const GoogleSaveUI& cloud = *Scenes::FindFirst<GoogleSaveUI>();
        Plugins::GooglePlayServiceInterface::Instance()->GameSaved.Raise(SavedGameRequestStatus::Success, {});
        Choose(page);
        RunSeconds(SlideIn);
        ASSERT_TRUE(cloud.Success->IsActiveInHierarchy());
        ExpectClear(RectOf(cloud), {&Top().GetObject()});
        const auto [language, leftHand] = GetParam();
        Snapshot().SavePng(
            PicturePath(fmt::format("cloud-notice-{}-{}-{}", page, NameOf(language), leftHand ? "left" : "right")));
        RunSeconds(SlideAway);
    }
    /// The notice lies on the screen, and over no text or button of `screens`.
    static void ExpectClear(const Rect& notice, const std::vector<const SceneObject*>& screens)
    {
        const Rect whole = Rect::FromCorners({}, Screen::Size());
        EXPECT_EQ(notice.Intersection(whole), notice);
        for (const SceneObject* screen : screens) {
            for (const UiText* text : screen->GetAllInChildren<UiText>()) {
                if (!text->Text.empty()) {
                    EXPECT_FALSE(notice.Overlaps(RectOf(*text))) << text->GetObject().Name << ": " << text->Text;
                }
            }
            for (const UiButton* button : screen->GetAllInChildren<UiButton>())
                EXPECT_FALSE(notice.Overlaps(RectOf(*button))) << button->GetObject().Name;
        }
    }

    static constexpr double SlideIn = 1.2;  ///< Seconds until the notice rests.
    static constexpr double SlideAway = 9;  ///< Seconds until both notices, of the failure and the mend, have gone.
};

INSTANTIATE_TEST_SUITE_P(, SaveNoticePlaceTest,
                         testing::Combine(testing::Values(Framework::Language::Persian, Framework::Language::English),
                                          testing::Bool()));

TEST_P(SaveNoticePlaceTest, CoversNoCaptionDialogTitleOrControl)
{
    // The first screen of a newcomer. The start-up, which the player does not act on, tells nothing.
    Scenes::Load(SceneNames::Intro);
    RunFrames(2);
    Look("oath");

    OpenMenu();
    Look("start-page", Top().GetObject());
    Press(Top(), "icon_quit");
    Settle();
    Look("quit-question", Top().GetObject());
    Choose("No");
    LookAtCloudNoticeOver("Challenges");
    Look("page", Top().GetObject());

    // A new enemy's preview, with its name up.
    Profile().AttackNumber = 301;
    std::ranges::fill(Profile().EnemiesStartAttack.Edit(), 1);
    Profile().EnemiesStartAttack.Edit()[size_t(EnemyType::Hyena1)] = 301;
    Scenes::Load(SceneNames::EnemyPreview);
    RunFrames(2);
    const auto preview = [] { return Scenes::FindFirst<PreviewController>(); };
    ASSERT_TRUE(RunUntil([&] { return preview() && preview()->NameText->GetObject().IsActive(); }, 2));
    Look("enemy-preview", *preview()->NameText->GetObject().Parent());

    StartPeace();
    HudDirectionController::Apply();
    Look("battle", Hud::Instance()->GetObject());
    Tap(Key::Escape);
    Settle();
    Look("pause", Top().GetObject());
    Choose("PauseResume");

    // The fallen player's offer, and the results once it has run out.
    Kill(ThePlayer());
    // In a battle without attacks, the wave loop does not offer it by itself.
    Offer().Show();
    ASSERT_TRUE(RunUntil([] { return IsShown(Offer()) && Offer().Counter->IsActiveAndEnabled(); }, 10));
    Look("continue", Offer().GetObject());
    ASSERT_TRUE(RunUntil(
        [] {
            const SceneObject* button = Results().GetObject().FindDescendant("Continue");
            return button && button->IsActiveInHierarchy();
        },
        20));
    RunSeconds(0.5);
    Look("results", Results().GetObject());
}

}  // namespace
}  // namespace Thalor::Game
