#pragma once

#include "engine/input/TouchBridge.h"
#include "framework/input/DragGestureDetector.h"
#include "framework/input/InputManager.h"
#include "framework/input/JoyButton.h"
#include "support/EngineTest.h"

namespace Thalor::Framework::TouchInput {

/// An input manager, and fingers that each take one frame to do a thing.
class InputTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    /// Pass Display::Offscreen to draw.
    explicit InputTest(Display output = Display::None) : EngineTest(output) {}

    void Down(int finger, Vector2 at) { Send(InputEvent::Finger(InputEvent::Kind::FingerDown, finger, at)); }
    void Slide(int finger, Vector2 to) { Send(InputEvent::Finger(InputEvent::Kind::FingerMove, finger, to)); }
    void Up(int finger, Vector2 at) { Send(InputEvent::Finger(InputEvent::Kind::FingerUp, finger, at)); }

    void Send(const InputEvent& event)
    {
        Input::Inject(event);
        RunFrames();
    }

    template <class... Args>
    void Note(Event<Args...>& event, std::string name)
    {
        event.Add([this, name] { Diary.push_back(name); });
    }

    /// What was noted since the last call.
    Texts Heard() { return std::exchange(Diary, {}); }

    JoyButton& AddButton(Rect area)
    {
        auto& button = Spawn<JoyButton>([&](JoyButton& made) { made.Position = area; });
        Note(button.Pressed, "pressed");
        Note(button.Released, "released");
        return button;
    }

    /// Registers a drag that locks its finger and adds its movement to `Dragged`.
    void AddAimDrag()
    {
        Aim.LockTouches = true;
        Aim.Drag.Add([this](GestureDetector&, const DragGestureEventArgs& drag) { Dragged += drag.DeltaTranslation; });
        InputManager::Add(Aim);
    }

    InputManager& Manager =
        Spawn<InputManager>([](InputManager& manager) { manager.MaxTouchesToProcess = TouchBridge::FingerLimit; });
    DragGestureDetector Aim;
    Vector2 Dragged;

private:
    Texts Diary;
};

}  // namespace Thalor::Framework::TouchInput
