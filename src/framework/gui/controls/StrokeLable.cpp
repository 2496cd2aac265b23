#include "framework/gui/controls/StrokeLable.h"

namespace Thalor::Framework::GUI {

void StrokeLable::SetParent(IControl* parent)
{
    for (Label* outline : {&m_Left, &m_Down, &m_Up, &m_Right})
        outline->SetParent(parent);
    Label::SetParent(parent);
}

void StrokeLable::OnRenderAreaChanged()
{
    const Rect& area = RenderArea();
    const Thickness& by = StrokeThickness;
    m_Left.SetRenderArea({area.X - by.Left, area.Y, area.Width, area.Height});
    m_Right.SetRenderArea({area.X + by.Right, area.Y, area.Width, area.Height});
    m_Up.SetRenderArea({area.X, area.Y - by.Top, area.Width, area.Height});
    m_Down.SetRenderArea({area.X, area.Y + by.Bottom, area.Width, area.Height});
    Label::OnRenderAreaChanged();
}

void StrokeLable::Render()
{
    ApplyStyle();
    for (Label* outline : {&m_Left, &m_Up, &m_Right, &m_Down}) {
        outline->Content.Image = Content.Image;
        outline->Content.Text = Content.Text;
        outline->OnGuiPass();
    }
    Label::Render();
}

/// A Style that was set anew is copied afresh; the colour and the size follow the fields in every pass.
void StrokeLable::ApplyStyle()
{
    if (!Style) {
        m_StrokeStyle = nullptr;
        m_CopiedStyle = nullptr;
        return;
    }
    if (!m_StrokeStyle || m_CopiedStyle != Style) {
        m_StrokeStyle = std::make_shared<GuiStyle>(*Style);
        m_CopiedStyle = Style;
        for (Label* outline : {&m_Left, &m_Down, &m_Up, &m_Right})
            outline->Style = m_StrokeStyle;
    }
    m_StrokeStyle->Normal.TextColor = m_StrokeStyle->Hover.TextColor = StrokeColor;
    m_StrokeStyle->FontSize = Style->FontSize + StrokeFont;
}

}  // namespace Thalor::Framework::GUI
