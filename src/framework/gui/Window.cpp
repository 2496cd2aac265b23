#include "framework/gui/Window.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

Window::Window(std::string name) : Frame(std::move(name)), m_Id((*s_NextId)++)
{
    Title.Text = fmt::format("Window {}", m_Id);
    Grid().SetMargin({0, TitleBarHeight, 0, 0});
}

void Window::DrawControls()
{
    const Rect before = Position();
    const Rect dragged = Gui::Window(
        m_Id, before, [this] { DrawBody(); }, Title, Style.get());
    if (dragged != before)  // Otherwise a move made by one of its own handlers would be undone.
        SetPosition(dragged);
}

void Window::DrawBody()
{
    Grid().OnGuiPass();
    if (IsDraggable)
        Gui::DragWindow(FullDraggable ? std::nullopt : std::optional(DraggableArea));
}

}  // namespace Thalor::Framework::GUI
