/*
 * Tests the developer screen that shows the states of an AudioController and offers a button per
 * trigger. It is rendered offscreen, and the buttons are pressed with simulated mouse clicks at
 * the places where the GUI drew them. A click thus runs through the GUI to the trigger, from there
 * to the planned switch of the music, and back into the texts and the enabled state of the
 * buttons. A second test covers the screen on an object without music.
 */
#include "framework/audio/TestAudioController.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "framework/gui/controls/Buttons.h"
#include "framework/gui/controls/Control.h"
#include "framework/gui/panels/Layouts.h"
#include "support/EngineTest.h"
#include "support/TestSounds.h"

namespace Thalor::Framework::Audio {
namespace {

/// Music that loops "Calm" until "High" leads to "Battle" at the next whole second, with the screen on its object.
class MusicScreen : public EngineTest {
protected:
    // The tests need a display: they read the drawn areas of the controls and save a picture.
    MusicScreen() : EngineTest(Display::Offscreen) {}

    TestAudioController& MakeScreen(bool withMusic = true)
    {
        // Music stays an empty Ref in this case.
        if (!withMusic)
            return Spawn<TestAudioController>();
        Music = Spawn<AudioController>([](AudioController& music) {
            music.Triggers = {"High", "", "End"};
            music.DefaultState = "Calm";
            music.AddState({.Name = "Calm",
                            .Loop = true,
                            .Clip = LevelClip(0.25f, 4),
                            .Transitions = {{.Destination = "Battle", .Trigger = "High"}},
                            .BreakPoints = {1, 2, 3}});
            music.AddState({.Name = "Battle", .Loop = true, .Clip = LevelClip(0.5f, 4)});
        });
        // The screen goes onto the object of the music, where it finds its controller.
        return Music->GetObject().Add<TestAudioController>();
    }

    static GUI::BaseControl& ButtonOf(const TestAudioController& screen, std::string_view trigger)
    {
        // Buttons carry the name of their trigger as Tag. A missing one throws with its name, so a
        // test stops there with a clear message.
        for (GUI::BaseControl& button : screen.Buttons()->Controls)
            if (button.Tag == trigger)
                return button;
        throw std::runtime_error(fmt::format("No button for \"{}\"", trigger));
    }

    /// Presses and releases the mouse over the control, as the GUI last placed it (its y runs down), and lets the
    /// screen and the music see the click.
    void ClickOn(const GUI::BaseControl& control)
    {
        Click(Screen::FlipY(control.RenderArea().Center()));
        RunFrames();
    }

    Ref<AudioController> Music;
};

TEST_F(MusicScreen, ATriggerButtonSwitchesTheStateAndWaitsWhileItsTriggerIsSet)
{
    const TestAudioController& screen = MakeScreen();
    // Half a second before a break point, which leaves frames enough to see the pressed button and
    // the planned state before the switch.
    RunSeconds(1.5);

    std::vector<std::string> captions;
    std::vector<Rect> areas;
    for (GUI::BaseControl& control : screen.Buttons()->Controls) {
        // The cast to a reference throws if a control in the panel is not a button.
        captions.push_back(dynamic_cast<GUI::Button&>(control).Content.Text);
        areas.push_back(control.RenderArea());
        EXPECT_TRUE(control.IsEnabled()) << control.Tag;
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"High", "End"}));
    // Rows are 30 high with a gap of 4, so the second begins at 2 + 30 + 4 = 36.
    EXPECT_EQ(areas, (std::vector<Rect>{{2, 2, 156, 30}, {2, 36, 156, 30}}));
    // Skips the five characters of "Dsp: " and parses the rest. The ASSERT below has to come
    // before the optional is read.
    const std::optional<double> dsp = Strings::Parse<double>(screen.DspLabel()->Text().substr(5));
    ASSERT_TRUE(screen.DspLabel()->Text().starts_with("Dsp: ") && dsp) << screen.DspLabel()->Text();
    // The label was written during a frame and the clock is read after it, hence the tolerance of
    // two frames.
    EXPECT_NEAR(*dsp, AudioSystem::Get().Clock(), 2 * FrameTime);
    // The text must match to the letter, with three decimals for the times.
    EXPECT_EQ(
        screen.CurrentStateInfo()->Text(),
        Strings::Format("Calm: {0:F3}\nStart: 0.000\n End: 4.000\nStartDsp: {1:F3}\n EndDsp: {2:F3}\nisplay: True",
                        Music->CurrentState()->AudioTime(), Music->CurrentState()->StartDspTime(),
                        Music->CurrentState()->EndDspTime()));
    EXPECT_EQ(screen.NextStateInfo()->Text(), "");

    const GUI::BaseControl& high = ButtonOf(screen, "High");
    ClickOn(high);
    EXPECT_TRUE((*Music)["High"]->IsActive());
    EXPECT_FALSE(high.IsEnabled());
    EXPECT_TRUE(ButtonOf(screen, "End").IsEnabled());
    // The next state appears as soon as the switch is planned, before Battle is heard.
    EXPECT_TRUE(screen.NextStateInfo()->Text().starts_with("Battle: ")) << screen.NextStateInfo()->Text();
    EXPECT_TRUE(screen.NextStateInfo()->Text().ends_with("isplay: False"));
    // Taken now, while the current and the next state are both on the screen.
    Graphics::ReadScreen().SavePng(PicturePath("developer-music-states"));

    // The switch at the break point uses the trigger up, which frees the button again.
    ASSERT_TRUE(RunUntil([&] { return Music->CurrentState()->Name == "Battle"; }, 1));
    // Gives the screen a frame to follow the switch.
    RunFrames();
    EXPECT_FALSE((*Music)["High"]->IsActive());
    EXPECT_TRUE(high.IsEnabled());
    EXPECT_TRUE(screen.CurrentStateInfo()->Text().starts_with("Battle: "));
}

TEST_F(MusicScreen, WithoutMusicItShowsOnlyTheClock)
{
    const TestAudioController& screen = MakeScreen(false);
    RunFrames(2);
    // Without a controller the panel still exists but is empty, and the clock, which belongs to
    // the audio system, goes on showing.
    EXPECT_EQ(screen.Controller(), nullptr);
    EXPECT_EQ(screen.Buttons()->Controls.Count(), 0);
    EXPECT_TRUE(screen.DspLabel()->Text().starts_with("Dsp: "));
    EXPECT_EQ(screen.CurrentStateInfo()->Text(), "");
}

}  // namespace
}  // namespace Thalor::Framework::Audio
