/*
 * Runs the modules that adapt to the device: drawing resolution, quality levels, platform choice,
 * connection check, frame rate display and screenshots. The quality tests change the settings
 * object of a spawned Global and let frames run, because the modules react during the frame loop.
 * The connection and screenshot tests depend on work that finishes at no fixed frame, so they wait
 * with AwaitUntil and then check the state. Errors are checked by taking the expected entries from
 * Logs.
 */
#include "engine/canvas/UiText.h"
#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Files.h"
#include "framework/core/Global.h"
#include "framework/core/settings/Settings.h"
#include "framework/modules/InternetChecker.h"
#include "framework/modules/PlatformObject.h"
#include "framework/modules/QualityMaterial.h"
#include "framework/modules/QualityObject.h"
#include "framework/modules/ScreenQualityCamera.h"
#include "framework/modules/ScreenShot.h"
#include "framework/modules/ShowFPS.h"
#include "support/LoopbackServer.h"
#include "support/RenderTest.h"

namespace Thalor::Framework::Modules {
namespace {

using Pixels = std::pair<int, int>;

class QualityTest : public RenderTest {
protected:
    static ScreenQualityCamera& AddReducer()
    {
        const auto build = [](SceneObject& object) {
            object.Add<Camera>();
            auto& plane = object.AddChild("Plane").Add<MeshRenderer>();
            plane.SetMaterial(Material::Unlit());
            object.Add<ScreenQualityCamera>().Plane = plane;
        };
        return SceneObject::Create("Reducer", build).Require<ScreenQualityCamera>();
    }

    // Gives the reducer five frames to react, then reports the size that the main camera draws at,
    // not the size of the screen.
    Pixels DrawnAt(float quality)
    {
        Chosen.ScreenQuality = quality;
        RunFrames(5);
        return {Eye->PixelWidth(), Eye->PixelHeight()};
    }

    void SetLevel(int level)
    {
        Chosen.QualityLevel = level;
        Chosen.ApplyQualitySettings(false);
        RunFrames();
    }

    // Spawning Global here makes the settings exist before a test body adds modules that follow
    // them.
    Settings& Chosen = Spawn<Global>().GetSettings();
};

TEST_F(QualityTest, TheSceneIsDrawnAtTheStepBelowTheSettingIntoATextureOrOnASmallerScreen)
{
    // Measured against 1280 by 720, a setting of 0.55 draws at 0.5 and 0.98 at 0.9, while 0 still
    // draws at 0.2. The entry for 1 comes last, so the full size is restored before the loop
    // switches to the other way of drawing.
    ScreenQualityCamera& reducer = AddReducer();
    const std::pair<float, Pixels> sizes[] = {
        {0.55f, {640, 360}}, {0.98f, {1152, 648}}, {0, {256, 144}}, {1, {1280, 720}}};
    for (const bool intoTexture : {true, false}) {
        reducer.SetSupportsRenderTarget(intoTexture);
        for (const auto& [quality, size] : sizes) {
            EXPECT_EQ(DrawnAt(quality), size) << quality;
            // Drawing into a texture leaves the screen at 1280; without that support the screen
            // itself takes the smaller size.
            EXPECT_EQ(Screen::Width(), intoTexture ? 1280 : size.first);
            // The reducer's own camera is needed just to show the texture on the plane, so it
            // stays off at full quality and when the screen is resized instead.
            EXPECT_EQ(reducer.GetObject().Require<Camera>().IsEnabled(), intoTexture && quality < 1);
            EXPECT_EQ(reducer.Plane->SharedMaterial()->MainTexture(), Eye->TargetTexture);
        }
    }
}

TEST_F(QualityTest, AChangeWaitsForTheFingerUnlessItIsApplied)
{
    ScreenQualityCamera& reducer = AddReducer();
    DrawnAt(1);
    // No release is injected, so the finger stays down for the rest of the test and the new
    // setting is held back until Apply.
    Input::Inject(InputEvent::Finger(InputEvent::Kind::FingerDown, 0, {9, 9}));
    EXPECT_EQ(DrawnAt(0.55f).first, 1280);
    reducer.Apply();
    EXPECT_EQ(DrawnAt(0.55f).first, 640);
    // At half size, the two conversions halve and double: (100, 50) becomes (50, 25) one way and
    // (200, 100) the other.
    EXPECT_EQ(reducer.ToScreenSpace({100, 50}), Vector2(50, 25));
    EXPECT_EQ(reducer.ToCameraSpace({100, 50}), Vector2(200, 100));

    // One reducer is already there, so a second one marks its own object for destruction.
    EXPECT_TRUE(AddReducer().GetObject().IsDoomed());
    reducer.DestroySelf();
    EXPECT_EQ(DrawnAt(0.55f).first, 1280);
    Spawn<ScreenQualityCamera>();
    EXPECT_EQ(Logs.Take(LogType::Exception, "you must specify a valid plane"), 1);
}

TEST_F(QualityTest, MaterialsAndObjectsFollowTheLevelDownAndUpAgain)
{
    const auto fine = Material::Lit();
    const auto plain = Material::Unlit();
    MeshRenderer& wall = AddShape(MeshShapes::Cube(), fine, {});
    // There is an entry for level 0 alone, so at levels 1 and 2 the wall must get back the
    // material it started with.
    wall.GetObject().Add<QualityMaterial>().Materials = {{"Low", 0, {plain}}};
    const SceneObject& grass = Spawn<QualityObject>().GetObject();
    // The grass is off after level 0 and must come back at level 2, so QualityObject has to notice
    // a change while its object is inactive.
    for (const int level : {0, 2, 1, 0}) {
        SetLevel(level);
        EXPECT_EQ(wall.SharedMaterial(), level == 0 ? plain : fine);
        EXPECT_EQ(grass.IsActive(), level == 2);
    }
}

TEST_F(QualityTest, APlatformWithoutAnEntryGetsTheFallback)
{
    for (const RuntimePlatform platform : {PlatformObject::RunningPlatform(), RuntimePlatform::IPhone}) {
        SceneObject& special = SceneObject::Create("Special");
        SceneObject& fallback = SceneObject::Create("Fallback");
        // Starts switched off, so that seeing it active proves that the chooser turned it on.
        fallback.SetActive(false);
        Spawn<PlatformObject>([&](PlatformObject& chooser) {
            chooser.EditorObject = fallback;
            chooser.Platforms = {{platform, special}};
        });
        EXPECT_EQ(special.IsActive(), platform == PlatformObject::RunningPlatform());
        EXPECT_NE(fallback.IsActive(), special.IsActive());
    }
}

using DeviceAidsTest = EngineTest;

TEST_F(DeviceAidsTest, TheInternetIsThereOnlyWhenAReplyHasABody)
{
    LoopbackServer server;
    server.Serve("/empty", "");
    server.Serve("/page", "Hello");
    auto& checker = Spawn<InternetChecker>();
    checker.CheckInterval = 0.2f;
    checker.CheckUntilConnect = true;
    int failures = 0;
    // A refused connection, an empty body and a page that was not served must each add one
    // failure. The address changes as soon as the count is reached, before the next check is due;
    // a further check of the old one would overshoot the exact count.
    for (const std::string& url : {LoopbackServer::DeadUrl(), server.Url("/empty"), server.Url("/missing")}) {
        checker.Url = url;
        ++failures;
        ASSERT_TRUE(AwaitUntil([&] { return checker.FailCount() == failures; }));
        EXPECT_FALSE(checker.IsConnected());
    }

    checker.Url = server.Url("/page");
    ASSERT_TRUE(AwaitUntil([&] { return checker.IsConnected(); }));
    EXPECT_EQ(checker.FailCount(), 0);
    // With CheckUntilConnect set, the first success ends the checking, and the checker disables
    // itself.
    EXPECT_FALSE(checker.IsEnabled());
}

TEST_F(DeviceAidsTest, TheFrameRateIsShownInItsColourByTaskOrTimer)
{
    // 29 and 30 lie on either side of a limit: 30 frames per second already count as green.
    for (const auto& [rate, color] : {std::pair(9, Color::Red), {29, Color::Hex(0xFFEB04)}, {30, Color::Green}}) {
        Options.VirtualFrameTime = 1.0 / rate;
        // The new frame time is set before the restart, so the run that follows uses it from its
        // first frame.
        Restart();
        for (const bool useTask : {true, false}) {
            auto& text = Spawn<UiText>();
            text.GetObject().Add<ShowFPS>().UseTask = useTask;
            RunSeconds(1.5);
            EXPECT_EQ(text.Text, fmt::format("FPS {}.00", rate));
            EXPECT_EQ(text.Color, color);
        }
    }
}

class ScreenShotTest : public PictureTest {
protected:
    ScreenShotTest()
    {
        Screen::SetResolution(64, 36);
        Eye->Background = Color::Blue;
        Shooter.Width = Shooter.Height = 16;
        Shooter.Shot.Add([this] { ++Shots; });
    }

    // Both members are initialized before the constructor body, which needs the shooter and adds a
    // handler that counts in Shots.
    ScreenShot& Shooter = Eye->GetObject().Add<ScreenShot>();
    int Shots = 0;
};

TEST_F(ScreenShotTest, HoldingTheShortcutWritesOnePictureOfWhatTheCameraSees)
{
    Shooter.Jpg = false;
    for (const Key key : Shooter.Shortcut) {
        EXPECT_EQ(Shots, 0);
        // The keys are pressed one after another and not released, so no shot may be taken until
        // the last one joins the others.
        Input::Inject(InputEvent::Press(key));
        RunFrames(3);
    }
    // The file is written behind the game, and the shot told once the disk has it.
    ASSERT_TRUE(AwaitUntil([&] { return Shots > 0; }));
    // The shortcut is still held, so these frames would bring a second picture if holding it
    // repeated the shot.
    RunFrames(3);
    EXPECT_EQ(Shots, 1);
    EXPECT_EQ(Shooter.LastShotFileName(), DataDir.Path() / "ScreenShots/Screen_16x16_2025-06-01_12-00-00.png");
    // Pixel (15, 15) is the far corner of a 16 by 16 picture, so the background must fill it to
    // the edge.
    EXPECT_TRUE(Shows(Bitmap::Decode(Files::ReadBytes(Shooter.LastShotFileName())).value().Pixel(15, 15), Color::Blue));
    EXPECT_FALSE(Eye->TargetTexture);
}

TEST_F(ScreenShotTest, TheNextStartRemovesWhatAShotThatAKillCutShortLeftAndNothingElse)
{
    const auto left = DataDir / "ScreenShots/Screen_16x16_2025-06-01_12-00-00.png_Tmp0";
    const auto players = DataDir / "ScreenShots/photo.png_Tmp0";
    // The leftovers are written between two runs, because the cleanup happens when the next one
    // starts.
    EndRun();
    Files::Write(left, "cut short");
    // Ends like a leftover but lacks the name pattern of a shot, so the cleanup must leave it
    // alone.
    Files::Write(players, "the player's");
    Restart();
    EXPECT_FALSE(Files::Exists(left));
    EXPECT_TRUE(Files::Exists(players));
    EXPECT_EQ(Logs.Take(LogType::Log, "which a write cut short left behind"), 1);
}

TEST_F(ScreenShotTest, AFailedWriteIsReportedOnceAndNamesNoFile)
{
    // A file now occupies the path where the folder would have to be created, which makes the
    // write fail.
    Files::Write(DataDir.Path() / "ScreenShots", std::string("in the folder's way"));
    Shooter.TakeShot();
    int failures = 0;
    // Taking entries removes them from the log, so the counts are added up here and once more
    // after the extra frames.
    ASSERT_TRUE(AwaitUntil([&] { return (failures += Logs.Take(LogType::Exception)) > 0; }));
    RunFrames(3);
    EXPECT_EQ(failures + Logs.Take(LogType::Exception), 1);
    EXPECT_TRUE(Shots == 0 && Shooter.LastShotFileName().empty());

    Shooter.Directory = "Elsewhere";
    Shooter.CustomSize = false;
    // Without a custom size the screen's width of 64 is scaled by 0.5, which gives 32.
    Shooter.Scale = 0.5f;
    Shooter.TakeShot();
    ASSERT_TRUE(AwaitUntil([&] { return Shots == 1; }));
    EXPECT_EQ(Bitmap::Decode(Files::ReadBytes(Shooter.LastShotFileName())).value().Width(), 32);
}

}  // namespace
}  // namespace Thalor::Framework::Modules
