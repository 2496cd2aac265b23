#include "framework/gui/panels/ClippingPanels.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

// Written here, since the panel's constructor cannot reach this class's own SetPadding.
ScrollView::ScrollView() : Scrolling(false)
{
    SetPadding(Thickness::Empty);
}

Thickness ScrollView::Padding() const
{
    return m_IsIgnoringThickness ? StoredPadding() : WithRoom(StoredPadding(), false, -1);
}

void ScrollView::SetPadding(const Thickness& padding)
{
    StorePadding(WithRoom(padding, false));
}

void ScrollView::KeepPadding(const std::function<void()>& change)
{
    const Thickness given = Padding();
    change();
    SetPadding(given);
}

void ScrollView::BeginRender()
{
    m_IsIgnoringThickness = true;
    CanvasPanel::BeginRender();
    m_IsIgnoringThickness = false;

    const Rect visible = RenderAreaShrinksByPadding();
    m_ViewRect = DesiredSize();
    m_ViewRect.Width = std::max(m_ViewRect.Width, visible.Width - ScrollbarThickness());
    m_ViewRect.Height = std::max(m_ViewRect.Height, visible.Height);
    BeginScrolling(visible, m_ViewRect);
}

void ScrollView::EndRender()
{
    EndScrolling();
    CanvasPanel::EndRender();
}

void Group::BeginRender()
{
    CanvasPanel::BeginRender();
    Gui::BeginGroup(RenderArea(), Content, Style.get());
    // The GUI now counts from the group's corner, which the children's render areas already include.
    Gui::SetTransform(Gui::GetTransform() * Affine2::Moving(-RenderArea().Min()));
}

void Group::EndRender()
{
    Gui::EndGroup();
    CanvasPanel::EndRender();
}

}  // namespace Thalor::Framework::GUI
