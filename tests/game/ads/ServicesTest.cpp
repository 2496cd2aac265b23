/*
 * Plays the rewarded videos, sign-in, cloud save and achievement and leaderboard screens in a
 * running game, through simulated frames, clicks and key presses. The helpers hide the waiting: a
 * request is made, frames run, and only then is the outcome read. The tests work on the game's
 * shared instances, so a limit or a handler set early in a test shapes what follows in it. The
 * picture tests reuse these helpers on an offscreen display and save PNG files.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/movie/Movie.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "framework/core/localization/Localization.h"
#include "game/ads/InterstitialUI.h"
#include "plugins/GooglePlayServiceInterface.h"
#include "support/GameTest.h"

namespace Thalor::Game {
namespace {

using Framework::Language;
using Framework::Localization;
using Plugins::GooglePlayServiceInterface;

class ServicesTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Asks for the instance at each call and keeps no pointer, so the tests can go on using it
    // after RestartGame.
    static InterstitialUI& Videos() { return *InterstitialUI::MyInstance(); }
    static GooglePlayServiceInterface& Games() { return *GooglePlayServiceInterface::Instance(); }

    /// Whether the video paid; none when the request was refused.
    std::optional<bool> Watch(const std::string& zone)
    {
        // Set only by the callback: a skipped video leaves false here, a refused one leaves it
        // empty.
        std::optional<bool> paid;
        Videos().SetActiveZone(zone);
        Videos().Show([&](bool completed, bool rewarded) { paid = completed && rewarded; });
        EXPECT_TRUE(RunUntil([] { return !Videos().IsShowing; }, 20));
        return paid;
    }

    void Press(SceneObject& overlay, std::string_view button)
    {
        // An overlay activated just before gets its frames first, so that the button's rectangle
        // is read after them.
        RunFrames();
        Click(RectTransform::Of(overlay.RequireDescendant(button)).ScreenRect().Center());
    }

    void SignIn()
    {
        Games().SignIn();
        RunFrames();
    }
};

TEST_F(ServicesTest, OfflineTheBundledVideoPaysInEveryZoneUpToItsDailyLimit)
{
    // One viewing now uses up this zone for the day, while the other zones keep their own limits.
    Videos().FindZone(Videos().SaveMeZone())->MaxDaily = 1;
    for (const auto& zone : Videos().Zones)
        EXPECT_EQ(Watch(zone.Name), true) << zone.Name;
    EXPECT_EQ(Videos().RewardCount(), 5);
    EXPECT_FALSE(InterstitialUI::IsOnTop());

    // The used-up limit must outlive the restart: the save-me zone stays closed, double repair
    // stays open.
    RestartGame();
    EXPECT_TRUE(InterstitialUI::IsDoubleRepairEnable());
    EXPECT_FALSE(InterstitialUI::IsSaveMeEnable());
    // The refusal leaves its overlay on top until OK is pressed.
    EXPECT_EQ(Watch(Videos().SaveMeZone()), std::nullopt);
    Press(*Videos().ZoneNotAvailable, "OK");
    EXPECT_FALSE(InterstitialUI::IsOnTop());

    // Starting again a day later opens the zone once more.
    RestartGame(TimeSpan::FromDays(1));
    EXPECT_TRUE(InterstitialUI::IsSaveMeEnable());
}

TEST_F(ServicesTest, ASkippedVideoPaysNothingAndSaysSo)
{
    // Escape is pressed once the video is past position 5, so it begins but does not complete. The
    // result is then false, not none.
    Movie::Advanced.Add([](double position) {
        if (position > 5)
            Input::Inject(InputEvent::Press(Key::Escape));
    });
    EXPECT_EQ(Watch(Videos().ChestRewardZone()), false);
    EXPECT_EQ(Videos().RewardCount(), 0);

    EXPECT_TRUE(Videos().NotComplete->IsActive());
    Press(*Videos().NotComplete, "OK");
    EXPECT_FALSE(InterstitialUI::IsOnTop());
}

TEST_F(ServicesTest, TheSaveManagerWritesTheCloudSlotOnceItWasRead)
{
    std::string cloudCopy;
    Games().GameLoaded.Add([&](auto, const auto&, ByteSpan data) { cloudCopy = AsText(data); });
    SignIn();
    Saves().SelectProfileByGoogleId(Games().UserId());
    // In the first pass the slot has not been read yet, so Save leaves it alone and the loaded
    // copy lacks the user id. That pass's LoadGame is the read that lets the second Save through.
    for (const bool isFilled : {false, true}) {
        Saves().Save(true);
        RunFrames(2);
        Games().LoadGame(Saves().SaveSlot());
        RunFrames(2);
        EXPECT_EQ(cloudCopy.find(Games().UserId()) != cloudCopy.npos, isFilled);
    }
}

TEST_F(ServicesTest, TheAchievementsScreenAnswersWhenItIsClosed)
{
    int closings = 0;
    Games().ShowAchievementsUIResult.Add([&] { ++closings; });
    SignIn();
    for (const bool getStatus : {false, true}) {
        Games().ShowAchievementsUI(getStatus);
        RunFrames(2);
        // In the second pass this also shows that closing the first screen, opened with getStatus
        // false, raised nothing.
        EXPECT_EQ(closings, 0);
        Press(*Scenes::FindObject("GamesScreen"), "OK");
        RunFrames();
        EXPECT_FALSE(Scenes::FindObject("GamesScreen"));
    }
    EXPECT_EQ(closings, 1);
}

class ServicesPictureTest : public ServicesTest {
protected:
    ServicesPictureTest() : ServicesTest(Display::Offscreen) {}

    void Photograph(std::string_view name, Language language)
    {
        // The language's number ends the name, so "Achievements" in language 0 becomes
        // "ServicesAchievements0" and the languages don't overwrite each other.
        Snapshot().SavePng(PicturePath(fmt::format("Services{}{}", name, int(language))));
    }
};

TEST_F(ServicesPictureTest, OverlaysAndScreensHaveTheirTextsInBothLanguages)
{
    SignIn();
    Games().ReportScore("xp", 12840);
    Games().UnlockAchievement(Database().Challenges()[0]->AchievementId, 100);
    Games().IncrementAchievement(Database().Challenges()[1]->AchievementId, 2);
    for (const Language language : Localization::GetSupportedLanguages()) {
        Localization::SetSelectedLanguage(language);
        // One overlay is active at a time, so that none covers another in its picture.
        for (SceneObject* overlay : Videos().GetObject().Children()) {
            overlay->SetActive(true);
            Photograph(overlay->Name, language);
            overlay->SetActive(false);
        }
        Games().ShowAchievementsUI(false);
        Photograph("Achievements", language);
        // Asked for while the achievements are still open; the one press on OK below comes after
        // both pictures.
        Games().ShowLeaderboardUI();
        Photograph("Records", language);
        Press(*Scenes::FindObject("GamesScreen"), "OK");
    }
    EXPECT_EQ(Logs.Take(LogType::Warning), 0);
}

TEST_F(ServicesPictureTest, TheTrailerFillsTheScreen)
{
    Bitmap frame;
    Screen::SuspendDrawing(true);
    Movie::Advanced.Add([&](double position) {
        // Drawing resumes at position 1 and the screen is read only after 1.1, which leaves time
        // for frames to be drawn in between.
        Screen::SuspendDrawing(position < 1);
        if (position > 1.1) {
            frame = Graphics::ReadScreen();
            Input::Inject(InputEvent::Press(Key::Escape));
        }
    });
    Watch(Videos().ChestRewardZone());
    frame.SavePng(PicturePath("ServicesTrailer"));
    // A point close to the left edge: enough red there shows that the picture reaches that far.
    EXPECT_GT(frame.Pixel(20, 100).R, 0.2f);
}

}  // namespace
}  // namespace Thalor::Game
