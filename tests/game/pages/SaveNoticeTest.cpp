#include "PageTest.h"

#include "engine/canvas/UiButton.h"
#include "engine/platform/Files.h"
#include "engine/platform/PrefsStore.h"
#include "engine/render/Bitmap.h"
#include "game/menus/GameMainMenu.h"
#include "game/menus/widgets/StoreNotice.h"
#include "support/FullDisk.h"
#include "support/SlowDisk.h"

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

TEST_F(SaveNoticeTest, AStoreThatCouldNotBeReadIsNamedOnScreenOnce)
{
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

}  // namespace
}  // namespace Thalor::Game
