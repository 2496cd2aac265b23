/*
 * Runs the GUI screens frame by frame with simulated clicks, keys and time, and compares the state
 * they leave behind. The fade and cursor tests render off screen and read single pixels instead.
 * Note writes a word into a diary when an event is raised; Noted hands the diary back and empties
 * it, so a reading covers just the steps since the one before. The splash tests put pages under a
 * fading cover and wait for the scene Next. Effects appear as frames run, so the frames or seconds
 * between two checks are part of what is tested.
 */
#include "framework/gui/GuiFrameTest.h"

#include "engine/audio/AudioListener.h"
#include "framework/core/Global.h"
#include "framework/gui/DynamicFontSize.h"
#include "framework/gui/ImageAnimators.h"
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/screens/FadeScreen.h"
#include "framework/gui/screens/FullScreenMovie.h"
#include "framework/gui/screens/GUICursor.h"
#include "framework/gui/screens/PauseMenu.h"
#include "framework/gui/screens/SplashImage.h"

namespace Thalor::Framework::GUI {

namespace {

/// Honours being disabled, and can be slow to hide or unwilling to leave.
class TestFrame : public Frame {
public:
    int HideDelay = 0;
    bool Refuses = false;

    using Frame::Frame;

    bool IsEnabled() const override { return m_IsEnabled; }
    void SetEnabled(bool enabled) override { m_IsEnabled = enabled; }

protected:
    // Compares before it counts down, so a HideDelay of 3 answers false at 3, 2 and 1 and true at
    // 0, on the fourth call. It is then -1, and later hides finish at their first call.
    bool OnHide() override { return HideDelay-- <= 0; }
    bool OnLeave(bool& cancel) override
    {
        cancel = Refuses;
        return true;
    }

private:
    bool m_IsEnabled = true;
};

class Menus : public GuiFrameTest {
protected:
    Menus()
    {
        Host.Run(Pages);
        Note(Pages.Exit, "exit");
    }

    std::shared_ptr<TestFrame> Main = std::make_shared<TestFrame>("Main");
    std::shared_ptr<TestFrame> Options = std::make_shared<TestFrame>("Options");
    std::shared_ptr<TestFrame> Quit = std::make_shared<TestFrame>("Quit");
    Menu Pages{{Main, Options, Quit}};
};

TEST_F(Menus, FramesStackAndGoBackAtTheirOwnPace)
{
    Main->Controls().Add<Button>().Click.Add([&] { Pages.ShowFrame("Options"); });
    Main->HideDelay = 3;
    // Main is asked for before a frame has run for Quit. The way back further down leads from Main
    // straight to no frame, so Quit must leave no entry on the stack.
    Pages.ShowFrame("Quit");
    Pages.ShowFrame("Main");
    ClickAt({100, 100});
    RunFrames(3);
    EXPECT_EQ(Pages.TopFrame(), Main.get());
    RunFrames();
    EXPECT_EQ(Pages.TopFrame(), Options.get());
    EXPECT_THROW(Pages.ShowFrame("Main"), std::invalid_argument);

    // A refused Back keeps Options on top, the next uncovers Main, and the last empties the menu
    // and raises Exit. Two frames are enough for Main to hide now, as its HideDelay is already
    // below zero.
    for (const auto& [refuses, top] :
         {std::pair<bool, Frame*>(true, Options.get()), {false, Main.get()}, {false, nullptr}}) {
        Options->Refuses = refuses;
        Pages.Back();
        RunFrames(2);
        EXPECT_EQ(Pages.TopFrame(), top);
    }
    EXPECT_EQ(Noted(), "exit");
    EXPECT_THROW(Menu({Main}), std::invalid_argument);
}

TEST_F(Menus, ADialogTakesTheInputAndAnswersTheFrameBelow)
{
    Note(Main->Controls().Add<Button>().Click, "below");
    Main->Dialog.Add([&](Frame& dialog) { Diary += dialog.DialogResult == DialogResult::Yes ? "yes" : "other"; });
    Quit->Controls().Add<Button>().Click.Add([&] { Quit->DialogResult = DialogResult::Yes; });
    Pages.ExitDialog = "Quit";
    Pages.ShowFrame("Main");
    RunFrames();
    Pages.Back();
    RunFrames();
    EXPECT_THROW(Pages.Back(), std::logic_error);
    // Both frames have a button that could take this click. Only the dialog's may get it, so the
    // diary holds yes without below. The result that it sets ends the dialog and raises Dialog on
    // Main.
    ClickAt({100, 100});
    RunFrames();
    EXPECT_EQ(Noted(), "yes");

    Pages.Clear();
    Pages.ShowDialog("Quit");
    RunFrames(2);
    EXPECT_EQ(Pages.TopDialog(), Quit.get());
    Tap(Key::Return);
    RunFrames();
    EXPECT_EQ(Pages.TopDialog(), nullptr);
    EXPECT_EQ(Noted(), "");
}

class PlainMenuFrame : public MenuFrame {
    std::shared_ptr<Frame> CreateUI(const std::string& name) override { return std::make_shared<Frame>(name); }
};

using Hosts = GuiFrameTest;

TEST_F(Hosts, ThePauseMenuPausesUntilEscapeOrACutSceneClosesIt)
{
    SceneObject& cursor = SceneObject::Create("Cursor");
    cursor.Add<GUICursor>();
    auto& pause = Spawn<PauseMenu>();
    pause.Cursor = cursor;
    pause.PauseTime = pause.ShowOnAwake = true;
    auto& supplier = pause.GetObject().AddChild("MainFrame").Add<PlainMenuFrame>();
    supplier.Location = FrameLocation::Center;
    // A scale other than 1 shows that closing the menu brings back the scale from before the pause
    // and not a fixed value.
    Time::SetScale(0.5f);
    const auto state = [&] {
        RunFrames(2);
        return std::tuple(Time::Scale(), *Global::IsGamePaused, AudioListener::IsPaused(), cursor.IsActive());
    };
    const std::tuple paused(0.f, true, true, true);
    const std::tuple running(0.5f, false, false, false);

    EXPECT_EQ(state(), paused);
    // Centred on a screen of 1280 by 720: (1280 - 300) / 2 = 490 and (720 - 400) / 2 = 160.
    EXPECT_EQ(pause.GetMenu()->TopFrame()->Position(), (Rect{490, 160, 300, 400}));
    Tap(Key::Escape);
    EXPECT_EQ(state(), running);
    Tap(Key::Escape);
    EXPECT_EQ(state(), paused);
    Global::CutSceneEnable = true;
    EXPECT_EQ(state(), running);
}

TEST_F(Hosts, AMenuWithoutFramesSaysSo)
{
    Spawn<PauseMenu>();
    Tap(Key::Escape);
    Tap(Key::Escape);
    EXPECT_EQ(Logs.Take(LogType::Error, "Can not find any MenuFrame"), 1);
}

TEST_F(Hosts, AMovieCanBeSkippedOnlyAfterAWhile)
{
    auto& movie = Spawn<FullScreenMovie>();
    movie.CutSceneEnable = true;
    Note(movie.Begin, "begin");
    Note(movie.End, "end");
    RunFrames();
    EXPECT_FALSE(movie.IsEnabled());

    movie.Play(Blank(4, 4), 60);
    // Comes right after Play, too early to skip anything, so the movie still plays two seconds
    // later and it is the second tap that ends it.
    Tap(Key::Escape);
    RunSeconds(2);
    EXPECT_TRUE(movie.IsPlaying() && Global::CutSceneEnable);
    Tap(Key::Escape);
    RunSeconds(0.5);
    EXPECT_EQ(Noted(), "begin end");
    EXPECT_FALSE(Global::CutSceneEnable);
}

TEST_F(Hosts, ImagesFadeZoomAndShakeOnGameTime)
{
    auto& zoomed = Place<ImageWithTexCoords>({});
    auto& shaken = Place<ImageWithTexCoords>({});
    auto& gone = Place<Image>({});
    auto& fading = Spawn<ImageFading>();
    fading.FadeOut(zoomed, 1);
    fading.FadeIn(gone, 1);
    Canvas.Controls.Remove(gone);
    // The shown part of the texture shrinks around its centre. Its size goes evenly from 1 to 1 /
    // 2, so the width is 0.75 at half time, not 1 / 1.5, and the end is {0.25, 0.25, 0.5, 0.5}.
    Spawn<ImageZoom>().ZoomTo(zoomed, 1, 2, 2);
    constexpr Rect Start{0.5f, 0.5f, 0.2f, 0.2f};
    shaken.TextureCoordinate = Start;
    Spawn<ImageShake>().Shake(shaken, 1, {0.1f, 0}, true, 0.25f);

    RunSeconds(0.5);
    EXPECT_NEAR(zoomed.TintColor.A, 0.5f, 0.02f);
    EXPECT_NEAR(zoomed.TextureCoordinate.Width, 0.75f, 0.02f);
    EXPECT_NE(shaken.TextureCoordinate, Start);
    EXPECT_NEAR(shaken.TextureCoordinate.X, Start.X, 0.1f);
    // The pause holds the pictures but not the clock behind them. By its end 0.5 + 1 seconds have
    // passed, more than the 1 second that each effect lasts, so a single frame afterwards lands on
    // the exact end values.
    Global::IsGamePaused = true;
    RunSeconds(1);
    EXPECT_NEAR(zoomed.TintColor.A, 0.5f, 0.02f);
    Global::IsGamePaused = false;
    RunFrames();
    EXPECT_EQ(zoomed.TintColor.A, 0);
    EXPECT_EQ(zoomed.TextureCoordinate, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(shaken.TextureCoordinate, Start);
    EXPECT_THROW(fading.FadeIn(nullptr, 1), std::invalid_argument);
}

TEST_F(Hosts, FontSizesFollowTheScreen)
{
    const auto skin = std::make_shared<GuiSkin>();
    DynamicFontSize sizes;
    Note(sizes.Changed, "changed");
    sizes.Add({skin, &skin->Button}, 0.11f);
    sizes.Update();
    sizes.Update();
    EXPECT_EQ(skin->Button.FontSize, 22);
    Screen::SetResolution(640, 360);
    sizes.Update();
    EXPECT_EQ(skin->Button.FontSize, 11);
    EXPECT_EQ(Noted(), "changed changed");

    // The later registration of a style has the last word; a change of any factor is announced.
    sizes.Add({skin, &skin->Button}, 0.2f);
    // Leaves the style alone, which keeps 11 until Update writes 20. That one Update announces the
    // new registration and the factor together.
    sizes.SetScreenFactor(5);
    EXPECT_EQ(skin->Button.FontSize, 11);
    sizes.Update();
    EXPECT_EQ(skin->Button.FontSize, 20);
    EXPECT_EQ(Noted(), "changed");
}

/// What the overlays leave on the screen, which is otherwise empty.
class Overlays : public GuiFrameTest {
protected:
    static constexpr Vector2 Spot{300, 300};

    Overlays() : GuiFrameTest(Display::Offscreen) {}

    Color PixelAt(Vector2 point)
    {
        // GUI points count y down from the top, the rows of the bitmap up from the bottom. On a
        // screen 720 high the point (300, 300) is read from row 720 - 1 - 300 = 419.
        const Bitmap screen = Snapshot();
        return screen.Pixel(int(point.x), screen.Height() - 1 - int(point.y));
    }

    static std::shared_ptr<Texture> Filled(Color color)
    {
        Bitmap pixels(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pixels.SetPixel(x, y, color);
        return std::make_shared<Texture>(std::move(pixels));
    }
};

TEST_F(Overlays, AFadeScreenIsAsOpaqueAsItsFadingWhateverItsTint)
{
    SceneObject& object = SceneObject::Create("Fade");
    Fading& fading = object.Add<Fading>();
    auto& fade = object.Add<FadeScreen>();
    fade.TintColor = Color::White.WithAlpha(0.2f);
    const float backdrop = PixelAt(Spot).R;
    fading.SetAlpha(1);
    EXPECT_EQ(PixelAt(Spot).R, backdrop);

    fade.FadeTexture = Filled(Color::White);
    // White at cover c lifts a backdrop b to b + (1 - b) * c: from 0.2, half a cover gives 0.6. If
    // the tint's alpha of 0.2 counted as well, it would be only 0.28.
    for (const auto& [alpha, cover] : {std::pair(0.0005f, 0.f), {0.5f, 0.5f}, {1, 1}}) {
        fading.SetAlpha(alpha);
        EXPECT_NEAR(PixelAt(Spot).R, backdrop + (1 - backdrop) * cover, 0.02f) << alpha;
    }
}

TEST_F(Overlays, TheCursorIsDrawnBelowAndRightOfThePointerOnceItsObjectIsActive)
{
    SceneObject& object = SceneObject::Create("Cursor");
    object.Add<GUICursor>([](GUICursor& cursor) { cursor.Normal = Filled(Color::Red); });
    MoveTo(Spot);
    const Color backdrop = PixelAt(Spot + Vector2(33));
    object.SetActive(true);
    EXPECT_EQ(PixelAt(Spot + Vector2(31)), backdrop);
    // The three probes bracket the 4 pixel picture, which starts about 32 pixels from the pointer:
    // 31 is short of it, 33 inside and 37 past it.
    EXPECT_EQ(PixelAt(Spot + Vector2(33)), Color::Red);
    EXPECT_EQ(PixelAt(Spot + Vector2(37)), backdrop);
}

class Splashes : public EngineTest {
protected:
    Splashes()
    {
        Scenes::Register("Next", [](Scene&) {});
    }

    /// Pages of 4 seconds that can be skipped after 1, with fades of 0.5.
    void Begin(int pageCount, bool fastEscape = false)
    {
        SceneObject::Create("Splash", [&](SceneObject& root) {
            Cover = root.Add<Fading>();
            Cover->FadeInTime = Cover->FadeOutTime = 0.5f;
            auto& screen = root.Add<SplashScreen>();
            screen.SceneToLoad = "Next";
            screen.FastEscape = fastEscape;
            screen.Completed.Add([this] { ++Completions; });
            for (int index = 0; index < pageCount; ++index) {
                Pages.emplace_back(root.AddChild("Page").Add<SplashImage>());
                Pages.back()->MinDuration = 1;
            }
            screen.Pages = Pages;
        });
    }

    bool Shows(size_t page) const { return Pages[page]->GetObject().IsActive(); }
    // Runs frames while it waits, so an answer of false has used up all of the given time, and the
    // next step starts that much later.
    bool ArrivesWithin(double seconds)
    {
        return RunUntil([] { return Scenes::Find("Next") != nullptr; }, seconds);
    }

    Ref<Fading> Cover;
    std::vector<Ref<SplashPage>> Pages;
    int Completions = 0;
};

TEST_F(Splashes, PagesFadeThroughTheCoverAndThenTheSceneStarts)
{
    Begin(2);
    for (const size_t page : {0u, 1u}) {
        ASSERT_TRUE(RunUntil([&] { return Shows(page); }));
        EXPECT_GT(Cover->Alpha(), 0.9f);
        // At 3.4 of the page's 4 seconds the opening fade is long over and the closing one, due
        // 0.5 before the end, has not begun. After the last page 0.7 more make 4.1: the cover is
        // shut, but the scene has yet to arrive.
        RunSeconds(3.4);
        EXPECT_EQ(Cover->Alpha(), 0);
        EXPECT_FALSE(Shows(1 - page));
    }
    EXPECT_FALSE(ArrivesWithin(0.7));
    EXPECT_EQ(Cover->Alpha(), 1);
    EXPECT_TRUE(ArrivesWithin(0.3));
    EXPECT_EQ(Completions, 1);
}

TEST_F(Splashes, EscapeSkipsAPageOnlyAfterItsLeastTime)
{
    Begin(1);
    RunSeconds(0.8);
    Tap(Key::Escape);
    EXPECT_FALSE(ArrivesWithin(1));
    // The tap at 0.8 seconds fell short of the least time of 1. This one comes after about 1.8 and
    // starts the closing fade, which is half done 0.25 seconds into its 0.5.
    Tap(Key::Escape);
    RunSeconds(0.25);
    EXPECT_NEAR(Cover->Alpha(), 0.5f, 0.1f);
    EXPECT_TRUE(ArrivesWithin(0.7));
}

TEST_F(Splashes, TheSceneStartsEvenWhenThePagesEndBeforeItsLoadBegins)
{
    Begin(1, true);
    Pages[0]->MinDuration = 0;
    RunSeconds(0.15);
    Tap(Key::Escape);
    Tap(Key::Escape);
    RunFrames();
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(ArrivesWithin(1));
}

}  // namespace

}  // namespace Thalor::Framework::GUI
