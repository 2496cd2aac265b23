// Aiming and a held button at once, by two fingers and by the mouse and a key, drawn for people to look at.

#include "InputTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "framework/input/DesktopControls.h"
#include "support/CanvasTest.h"

namespace Thalor::Framework::TouchInput {
namespace {

constexpr Rect FireArea{1100, 50, 120, 120};
constexpr Vector2 SightStart{640, 360};
const Color Ground{0.1f, 0.12f, 0.15f, 1};
const Color Sight{0.2f, 0.9f, 0.3f, 1};
const Color Idle{0.5f, 0.5f, 0.5f, 1};
const Color Held{0.9f, 0.15f, 0.1f, 1};

/// A sight that the aim moves and a fire button that lights while it is held.
class DrawnControls : public InputTest {
protected:
    DrawnControls() : InputTest(Display::Offscreen)
    {
        AddAimDrag();
        SceneObject& canvas = Spawn<Canvas>().GetObject();
        canvas.AddChild("Ground").Add<UiImage>().Color = Ground;
        FireImage = Put<UiImage>(canvas, FireArea);
        SightImage = Put<UiImage>(canvas, {SightStart.x - 12, SightStart.y - 12, 24, 24});
        SightImage->Color = Sight;
    }

    static bool IsNear(Color a, Color b) { return glm::distance(a.ToVector(), b.ToVector()) < 0.02f; }

    /// Shows the state of the aim and the button, and checks that the picture has it.
    void ShootAndCheck(std::string_view name)
    {
        const Vector2 sight = SightStart + Dragged;
        SightImage->GetRect().SetOffsets(sight - Vector2(12), sight + Vector2(12));
        FireImage->Color = Fire.IsDown() ? Held : Idle;
        const Bitmap screen = Snapshot();
        screen.SavePng(PicturePath(name));
        EXPECT_TRUE(IsNear(screen.Pixel(int(sight.x), int(sight.y)), Sight));
        EXPECT_TRUE(IsNear(screen.Pixel(int(FireArea.Center().x), int(FireArea.Center().y)), Held));
    }

    JoyButton& Fire = AddButton(FireArea);
    Ref<UiImage> FireImage;
    Ref<UiImage> SightImage;
};

TEST_F(DrawnControls, OneFingerAimsWhileAnotherHoldsTheButton)
{
    Down(0, FireArea.Center());
    RunFrames();
    Down(1, {300, 300});
    Slide(1, {420, 360});
    Slide(1, {520, 380});
    EXPECT_TRUE(Fire.IsDown());
    EXPECT_EQ(Dragged, Vector2(220, 80));
    ShootAndCheck("controls-two-fingers");
}

TEST_F(DrawnControls, TheMouseAimsWhileAKeyHoldsTheButton)
{
    Spawn<DesktopControls>().Bind(Key::Q, Fire);
    RunFrames(3);
    Send(InputEvent::Press(Key::Q));
    Send(InputEvent::MouseBy({-150, 40}));
    Send(InputEvent::MouseBy({-100, 60}));
    EXPECT_TRUE(Fire.IsDown());
    EXPECT_EQ(Dragged, Vector2(-250, 100));
    ShootAndCheck("controls-mouse-and-key");
}

}  // namespace
}  // namespace Thalor::Framework::TouchInput
