/*
 * Loads the splash scene and checks where it leads, what its pages show and how Escape shortens
 * them. The first fixture needs only scene state; the one derived from it draws offscreen and
 * reads the middle pixel of a snapshot, where black means that a cover hides the page.
 */
#include "engine/platform/Screen.h"
#include "framework/gui/screens/SplashImage.h"
#include "game/core/SceneNames.h"
#include "support/GameTest.h"

namespace Thalor {

namespace {

class SplashScene : public GameTest {
protected:
    using GameTest::GameTest;

    static Framework::SplashScreen& Splash() { return *Scenes::FindFirst<Framework::SplashScreen>(); }

    void Open()
    {
        Scenes::Load(Game::SceneNames::Splash);
        RunFrames(2);
    }
};

TEST_F(SplashScene, LeadsToTheIntroUntilThePlayerHasLeftAFingerPrint)
{
    Open();
    EXPECT_EQ(Splash().SceneToLoad, Game::SceneNames::Intro);
    // The flag changes between two loads, so the second splash screen has to choose its target
    // from the profile again.
    Profile().FingerPrint = true;
    Open();
    EXPECT_EQ(Splash().SceneToLoad, Game::SceneNames::InitGame);
}

class DrawnSplashScene : public SplashScene {
protected:
    DrawnSplashScene() : SplashScene(Display::Offscreen) { Screen::SuspendDrawing(true); }

    Color MiddleAfter(double seconds, std::string_view picture)
    {
        RunSeconds(seconds);
        const Bitmap screen = Snapshot();
        screen.SavePng(PicturePath(picture));
        return screen.Pixel(screen.Width() / 2, screen.Height() / 2);
    }
};

TEST_F(DrawnSplashScene, ShowsEachPageBetweenBlackCovers)
{
    Open();
    // Copied now, because the splash screen is gone once the next scene runs.
    const std::string next = Splash().SceneToLoad;
    // The waits add up: the samples fall about 0, 1, 1.8 and 3.1 seconds after opening.
    EXPECT_EQ(MiddleAfter(0, "splash_start"), Color::Black);
    EXPECT_NE(MiddleAfter(1, "splash_emblem"), Color::Black);
    EXPECT_EQ(MiddleAfter(0.8, "splash_between"), Color::Black);
    EXPECT_NE(MiddleAfter(1.3, "splash_title"), Color::Black);
    EXPECT_TRUE(RunUntil([&] { return Scenes::Find(next) != nullptr; }, 15));
}

TEST_F(DrawnSplashScene, EscapeSkipsEachPageAndTheNextSceneStarts)
{
    Open();
    const std::string next = Splash().SceneToLoad;
    EXPECT_NE(MiddleAfter(1, "splash_escape_emblem"), Color::Black);
    Tap(Key::Escape);
    EXPECT_NE(MiddleAfter(0.9, "splash_escape_title"), Color::Black) << "the title comes sooner than it would";
    Tap(Key::Escape);
    EXPECT_TRUE(RunUntil([&] { return Scenes::Find(next) != nullptr; }, 1.2));
    EXPECT_FALSE(Scenes::FindFirst<Framework::SplashScreen>());
}

}  // namespace

}  // namespace Thalor
