/*
 * Plays a short clip and checks the clocks, sound, input and pictures around it. Movie::Play
 * returns when the movie is over, so whatever has to happen during it runs from the
 * Movie::Advanced event, which the fixture's Play helper subscribes to. The result tells whether
 * the clip finished, was skipped or failed. The last test renders offscreen to read pixels while
 * the clip runs.
 */
#include "engine/movie/Movie.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace Thalor {
namespace {

// In seconds, the length of clip.mp4; the checks on real time and queued sound depend on it.
constexpr double ClipLength = 2;

class MovieTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Plays the clip, and acts once when it reaches that second.
    MovieResult Play(MovieControls controls, double at = 0, std::function<void()> act = {})
    {
        // The action is emptied before it is called, so later positions find nothing to run, and a
        // test that passes no action gets none.
        const Subscription watch = Movie::Advanced.Add([&](double position) {
            if (position >= at && act)
                std::exchange(act, {})();
        });
        const MovieResult result = Movie::Play(TestData("clip.mp4"), controls);
        // The callback refers to this call's parameters, so it must not stay subscribed after the
        // return.
        Movie::Advanced.Remove(watch);
        return result;
    }
};

TEST_F(MovieTest, RealTimeRunsOnWhileGameTimeAndTheGamesSoundStandStill)
{
    RunFrames();
    const double real = Time::RealNow(), game = Time::Now();

    EXPECT_EQ(Play(MovieControls::Locked, 1, [] { EXPECT_TRUE(AudioListener::IsPaused()); }), MovieResult::Finished);

    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_NEAR(Time::RealNow() - real, ClipLength, 0.05);
    RunFrames();
    // One frame was run since the movie ended, and game time may have moved by that frame alone,
    // not by the clip's two seconds.
    EXPECT_NEAR(Time::Now() - game, FrameTime, 1e-6);
}

TEST_F(MovieTest, OnTheWallClockGameTimeDoesNotJumpEither)
{
    // Turns off the fixed frame time, so that frames are measured by the wall clock. The restart
    // comes after it so that the engine starts with this option.
    Options.VirtualFrameTime = 0;
    Restart();
    RunFrames();
    const double start = Time::RealNow();
    Play(MovieControls::Hidden, 0.2, [] { Input::Inject(InputEvent::Press(Key::Escape)); });
    RunFrames();
    // At least 0.2 seconds of movie were played and must be missing from the frame's delta. If
    // 0.25 seconds have passed since the start, the delta may be 0.05 at most.
    EXPECT_LE(Time::Delta(), Time::RealNow() - start - 0.2);
}

TEST_F(MovieTest, SoundIsConvertedToTheMixAndDroppedWhenTheMovieEnds)
{
    AudioSystem::Get().StartRecording();
    // Shortly before the end nearly the whole clip should be queued; 1.9 to 2.1 seconds are
    // accepted.
    Play(MovieControls::Locked, 1.9, [] { EXPECT_NEAR(AudioSystem::Get().QueuedMovieSound(), ClipLength, 0.1); });
    EXPECT_EQ(AudioSystem::Get().QueuedMovieSound(), 0);
}

TEST_F(MovieTest, TheControlsDecideHowTheViewerCanLeave)
{
    // The move comes first, so that the press lands at the given point.
    const auto clickAt = [](Vector2 at) {
        return std::vector{InputEvent::MouseTo(at), InputEvent::Press(Key::MouseLeft),
                           InputEvent::Release(Key::MouseLeft)};
    };
    const std::vector escape{InputEvent::Press(Key::Escape), InputEvent::Release(Key::Escape)};
    // Counted from the bottom left, so this is near the top right corner of the screen.
    const Vector2 closeButton(1230, 670);
    // Escape ends the movie with hidden controls but not with locked ones. The close button works
    // just where it is shown, and a finger going down on it is enough.
    const struct {
        MovieControls Controls;
        std::vector<InputEvent> Input;
        MovieResult Result;
    } cases[] = {
        {MovieControls::Locked, escape, MovieResult::Finished},
        {MovieControls::Hidden, escape, MovieResult::Skipped},
        {MovieControls::Hidden, clickAt(closeButton), MovieResult::Finished},
        {MovieControls::Minimal, clickAt({640, 360}), MovieResult::Finished},
        {MovieControls::Minimal, clickAt(closeButton), MovieResult::Skipped},
        {MovieControls::Minimal,
         {InputEvent::Finger(InputEvent::Kind::FingerDown, 0, closeButton)},
         MovieResult::Skipped},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(Play(each.Controls, 0.5, [&] { std::ranges::for_each(each.Input, Input::Inject); }), each.Result);
        // The input that ended or failed to end the movie must not reach the game as a new key
        // press in the next frame.
        RunFrames();
        EXPECT_FALSE(Input::AnyKeyWentDown());
    }
    // Quitting ends even a locked movie, and counts as skipping it.
    EXPECT_EQ(Play(MovieControls::Locked, 0.5, Application::Quit), MovieResult::Skipped);
}

TEST_F(MovieTest, AKeyReleasedDuringTheMovieDoesNotStick)
{
    Input::Inject(InputEvent::Press(Key::W));
    RunFrames();
    // The release arrives while the movie is handling input. If it were swallowed, the game would
    // go on seeing W as held.
    Play(MovieControls::Locked, 0.5, [] { Input::Inject(InputEvent::Release(Key::W)); });
    RunFrames();
    EXPECT_FALSE(Input::IsHeld(Key::W));
}

TEST_F(MovieTest, ABadFileFailsAndNeverLeadsToAnother)
{
    const std::filesystem::path folder = Application::DataDir();
    const std::string clip = Files::ReadText(TestData("clip.mp4"));
    Files::Write(folder / "other.mp4", clip);
    Files::Write(folder / "text.mp4", "This is no movie.");
    // A playlist that names a playable clip. Following it would play other.mp4, so a failure shows
    // that the name was not followed.
    Files::Write(folder / "list.mp4", "ffconcat version 1.0\nfile other.mp4\n");
    // The first two thirds of the clip: 600 bytes if it had 900.
    Files::Write(folder / "cut.mp4", clip.substr(0, clip.size() * 2 / 3));

    for (const std::filesystem::path& file : {folder / "none.mp4", folder / "text.mp4", folder / "list.mp4",
                                              folder / "cut.mp4", std::filesystem::path(TestData("beep.ogg"))}) {
        SCOPED_TRACE(file);
        // A file that cannot be played leaves exactly one warning, and the game's sound must not
        // stay paused.
        EXPECT_EQ(Movie::Play(file, MovieControls::Locked), MovieResult::Failed);
        EXPECT_EQ(Logs.Take(LogType::Warning, "Cannot play the movie"), 1);
        EXPECT_FALSE(AudioListener::IsPaused());
    }
}

class MoviePictureTest : public MovieTest {
protected:
    MoviePictureTest() : MovieTest(Display::Offscreen) {}
};

TEST_F(MoviePictureTest, PicturesComeOnTimeUprightAndFittedOnBlack)
{
    Bitmap early, late;
    Play(MovieControls::Minimal, 0.8, [&] {
        early = Graphics::ReadScreen();
        Input::Inject(InputEvent::Press(Key::Escape));
    });
    Play(MovieControls::Hidden, 1.1, [&] {
        late = Graphics::ReadScreen();
        Input::Inject(InputEvent::Press(Key::Escape));
    });

    // Rows count from the bottom, so red belongs in the upper half and green in the lower. An
    // upside-down picture would swap them.
    EXPECT_GT(early.Pixel(640, 600).R, 0.9f);
    EXPECT_GT(early.Pixel(640, 120).G, 0.9f);
    // Between x 150 and x 170 lies the picture's left edge; what is left of it is the black bar.
    EXPECT_GT(early.Pixel(170, 600).R, 0.9f);
    EXPECT_EQ(early.Pixel(150, 600).R, 0);
    EXPECT_GT(early.Pixel(1230, 670).B, 0.9f) << "the close button's cross";
    // The upper half turns from red to blue between 0.8 and 1.1 seconds, so a picture shown too
    // early or too late would be noticed.
    EXPECT_GT(late.Pixel(640, 600).B, 0.9f);
    EXPECT_EQ(late.Pixel(1230, 670).B, 0);
}

}  // namespace
}  // namespace Thalor
