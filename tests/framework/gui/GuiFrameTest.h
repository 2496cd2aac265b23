/*
 * Puts a root frame the size of the screen, with one canvas in it, under a spawned component that
 * hands the engine's updates and GUI passes on to that frame. A test adds controls to the canvas
 * and injects input; sending an event also runs frames, so its effect can be checked straight
 * away. Handlers write words into a shared diary, which the test reads and empties. The two
 * printers make rectangles and thicknesses readable when an expectation fails.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "framework/gui/Frame.h"
#include "framework/gui/controls/Control.h"
#include "framework/gui/panels/Layouts.h"
#include "support/EngineTest.h"

namespace Thalor::Engine {

inline std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << fmt::format("({}, {}, {}, {})", rect.X, rect.Y, rect.Width, rect.Height);
}

}  // namespace Thalor::Engine

namespace Thalor::Framework::GUI {

inline void PrintTo(const Thickness& thickness, std::ostream* out)
{
    *out << thickness.ToString();
}

/// Runs a frame or a menu as an application does, keyboard commands included.
class GuiHost : public Component {
public:
    std::function<void()> Pass;
    std::function<void()> Step;

    // A second call replaces the root driven so far. The root is captured by reference, so it must
    // outlive the last frame that runs.
    template <class Root>
    void Run(Root& root)
    {
        Pass = [&root] { root.OnGuiPass(); };
        Step = [&root] {
            root.Update();
            if (UICommand command; command.GetDefaultInput())
                root.HandleCommand(command, true);
        };
    }

    void OnGui() override { Pass(); }

protected:
    void Update() override { Step(); }
};

/// A frame over the whole screen, with a canvas in it. Points count from the top left.
class GuiFrameTest : public EngineTest {
protected:
    static constexpr Vector2 Nowhere{1270, 710};

    explicit GuiFrameTest(Display output = Display::None) : EngineTest(output)
    {
        Root.SetPosition({0, 0, Screen::Size().x, Screen::Size().y});
        Host.Run(Root);
    }

    template <class T, class... Args>
    static T& PlaceIn(Panel& panel, const Rect& position, Args&&... args)
    {
        T& control = panel.Controls.Add<T>(std::forward<Args>(args)...);
        control.SetPosition(position);
        return control;
    }
    template <class T, class... Args>
    T& Place(const Rect& position, Args&&... args)
    {
        return PlaceIn<T>(Canvas, position, std::forward<Args>(args)...);
    }

    /// Each raise adds the word to the diary.
    template <class... Args>
    void Note(Event<Args...>& event, std::string word)
    {
        // The handler takes none of the event's arguments, which lets events of different
        // signatures share this helper.
        event.Add([this, word] { Diary += (Diary.empty() ? "" : " ") + word; });
    }
    // Empties the diary while reading it, so the next check sees only later words.
    std::string Noted() { return std::exchange(Diary, {}); }

    void Send(const InputEvent& event)
    {
        Input::Inject(event);
        RunFrames();
    }
    // Test points count y from the top, so they are flipped before they reach the input.
    void MoveTo(Vector2 point) { Send(InputEvent::MouseTo(Screen::FlipY(point))); }
    void PressAt(Vector2 point)
    {
        MoveTo(point);
        Send(InputEvent::Press(Key::MouseLeft));
    }
    void Release() { Send(InputEvent::Release(Key::MouseLeft)); }
    void Drag(Vector2 from, Vector2 to) { EngineTest::Drag(Screen::FlipY(from), Screen::FlipY(to)); }
    void ClickAt(Vector2 point)
    {
        PressAt(point);
        Release();
    }
    void ClickOn(const BaseControl& control)
    {
        // A control that was just placed gets its render area from a layout pass, so frames run
        // before the centre is taken.
        RunFrames();
        ClickAt(control.RenderArea().Center());
    }
    template <class Action>
    void Holding(Key key, Action action)
    {
        Send(InputEvent::Press(key));
        action();
        Send(InputEvent::Release(key));
    }

    static std::shared_ptr<Texture> Blank(int width, int height)
    {
        return std::make_shared<Texture>(Bitmap(width, height));
    }

    std::string Diary;
    Frame Root{"Root"};
    // Lives inside Root, so Root has to be declared first.
    CanvasPanel& Canvas = Root.Controls().Add<CanvasPanel>();
    GuiHost& Host = Spawn<GuiHost>();
};

}  // namespace Thalor::Framework::GUI
