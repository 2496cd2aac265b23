/*
 * Opens and closes the nested areas of a GUI pass: groups, scroll views and windows. They share
 * GuiSystem's container stack, so a Begin call needs its End call, innermost first. A scroll view
 * places its content before it hears the wheel, so EndScrollView leaves the distance in
 * PendingWheel for a later BeginScrollView with the same control id. Window wraps a group and
 * lends its rectangle to DragWindow through Pass.WindowRect.
 */
#include "engine/imgui/Gui.h"

#include "engine/imgui/GuiDrawing.h"

namespace Thalor::Engine::Gui {

using namespace GuiDrawing;

namespace {

constexpr float WheelStep = 40;
constexpr float ShortestThumb = 24;

/// Returns the new scroll position. A bar with nothing to scroll still keeps its place in the order of controls.
float Scrollbar(const Rect& bar, int axis, float scroll, float range, const GuiStyle& style)
{
    DrawBackground(bar, style);
    // SlideThumb would have taken an id through TrackMouse, so one is taken here in its stead.
    if (range <= 0) {
        GuiSystem::Get().NextControl();
        return scroll;
    }
    const float length = bar.Size()[axis];
    Vector2 thumb = bar.Size();
    // The thumb is to the bar as the view is to the content: a bar of 200 with a range of 600 gets
    // 200 * 200 / 800 = 50. The upper limit keeps the thumb inside a bar shorter than
    // ShortestThumb.
    thumb[axis] = std::min(std::max(length * length / (length + range), ShortestThumb), length);
    const std::optional<float> moved = SlideThumb(bar, axis, thumb, scroll / range, Skin().ScrollbarThumb);
    return moved ? *moved * range : scroll;
}

/// What the bars leave of `rect`. One bar takes room, and so may call for the other.
Vector2 ViewSize(const Rect& rect, Vector2 content, Vector2 bars, const GuiScrollOptions& options)
{
    Vector2 view = rect.Size();
    // The second round matters when the lower bar calls for the side one. In a view of 100 by 100
    // with bars of 10, content of 120 by 95 first cuts the height to 90, and only then is 95 too
    // high.
    for (int round = 0; round < 2; ++round) {
        if (options.AlwaysShowVertical || content.y > view.y)
            view.x = rect.Width - bars.x;
        if (options.AlwaysShowHorizontal || content.x > view.x)
            view.y = rect.Height - bars.y;
    }
    return view;
}

}  // namespace

void BeginGroup(const Rect& rect, const GuiContentView& content, const GuiStyle* style)
{
    DrawControl(rect, content, style ? *style : Skin().Label);
    GuiSystem::Get().OpenContainer(rect, rect.Min());
}

void EndGroup()
{
    GuiSystem::Get().CloseContainer();
}

Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& content, const GuiScrollOptions& options)
{
    GuiSystem& gui = GuiSystem::Get();
    const GuiControlId id = gui.NextControl();
    const GuiStyle& across = options.HorizontalScrollbar ? *options.HorizontalScrollbar : Skin().HorizontalScrollbar;
    const GuiStyle& down = options.VerticalScrollbar ? *options.VerticalScrollbar : Skin().VerticalScrollbar;
    const Vector2 viewSize = ViewSize(rect, content.Size(), {down.FixedWidth, across.FixedHeight}, options);
    const Rect view = Rect::FromCorners(rect.Min(), rect.Min() + viewSize);
    const Vector2 range = glm::max(content.Size() - viewSize, 0.0f);

    if (gui.PendingWheel && gui.PendingWheel->ScrollView == id)
        scroll += std::exchange(gui.PendingWheel, std::nullopt)->Distance;
    // Also pulls the position back when the content has shrunk or the view has grown since the
    // last pass.
    scroll = glm::clamp(scroll, Vector2(0), range);
    scroll.x = Scrollbar({view.X, view.YMax(), view.Width, rect.Height - view.Height}, 0, scroll.x, range.x, across);
    scroll.y = Scrollbar({view.XMax(), view.Y, rect.Width - view.Width, view.Height}, 1, scroll.y, range.y, down);

    // The second argument is where the content's zero point lands. With the view at y 10, content
    // from 0 and a scroll of 30, it is -20, so content at 30 appears at the view's top.
    GuiSystem::Container& container = gui.OpenContainer(view, view.Min() - content.Min() - scroll);
    if (range != Vector2(0))
        container.Scrollable = id;
    container.ScrollsSideways = range.y == 0;
    return scroll;
}

void EndScrollView(bool handleWheel)
{
    GuiSystem& gui = GuiSystem::Get();
    // Asked before the container is closed, while the view is still the current one.
    const bool isTurned = gui.Event.Type() == GuiEventType::ScrollWheel && gui.IsMouseInside() && gui.Pass.IsEnabled;
    const GuiSystem::Container container = gui.CloseContainer();
    // A view with nothing to scroll leaves the event unused, for a view around it to take.
    if (!handleWheel || !isTurned || !container.Scrollable)
        return;
    const Vector2 direction = container.ScrollsSideways ? Vector2(1, 0) : Vector2(0, 1);
    gui.PendingWheel = {*container.Scrollable, direction * gui.Event.Delta.y * WheelStep};
    gui.Event.Use();
}

Rect Window(int id, const Rect& rect, const std::function<void()>& body, const GuiContentView& title,
            const GuiStyle* style)
{
    GuiSystem& gui = GuiSystem::Get();
    const GuiControlId outerId = gui.Pass.LastId;
    const Rect outerWindow = std::exchange(gui.Pass.WindowRect, rect);
    // Ids inside the window start afresh under its own id, and the outer one is put back
    // afterwards. A body that makes more or fewer calls therefore does not shift the controls
    // after it.
    gui.Pass.LastId = {.Owner = outerId.Owner, .Window = id};

    BeginGroup(rect, title, style ? style : &Skin().Window);
    body();
    EndGroup();

    // Looked at after the body, so the controls inside get the press or the wheel before the
    // window swallows it.
    const GuiEventType type = gui.Event.Type();
    if ((type == GuiEventType::MouseDown || type == GuiEventType::ScrollWheel) && gui.IsMouseOver(rect))
        gui.Event.Use();
    gui.Pass.LastId = outerId;
    // Returns what DragWindow may have moved and restores the outer rectangle, which lets windows
    // nest.
    return std::exchange(gui.Pass.WindowRect, outerWindow);
}

void DragWindow(std::optional<Rect> handle)
{
    GuiSystem& gui = GuiSystem::Get();
    Rect& window = gui.Pass.WindowRect;
    const Rect area = handle.value_or(Rect{0, 0, window.Width, window.Height});
    if (TrackMouse(area).WasDragged) {
        // The offset is where in the handle the press landed. Pressed at (30, 10) and now at (35,
        // 12), the pointer moves the window by (5, 2).
        const Vector2 step = gui.Event.MousePosition - area.Min() - gui.Grab->Offset;
        window.X += step.x;
        window.Y += step.y;
    }
}

}  // namespace Thalor::Engine::Gui
