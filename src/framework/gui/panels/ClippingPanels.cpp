#include "framework/gui/panels/ClippingPanels.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void ScrollView::BeginRender()
{
    CanvasPanel::BeginRender();
    const Rect visible = RenderAreaShrinksByPadding();
    m_ViewRect = DesiredSize();
    m_ViewRect.Width = std::max(m_ViewRect.Width, visible.Width - ScrollbarThickness);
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
