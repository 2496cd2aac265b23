#include "framework/gui/controls/StrokeLable.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::GUI {

void StrokeLable::Render()
{
    if (Style) {
        m_StrokeStyle = *Style;
        m_StrokeStyle->Normal.TextColor = m_StrokeStyle->Hover.TextColor = StrokeColor;
        m_StrokeStyle->FontSize += StrokeFont;
    }

    const Rect& area = RenderArea();
    const Thickness& by = StrokeThickness;
    for (const Vector2& shift :
         {Vector2(-by.Left, 0), Vector2(0, -by.Top), Vector2(by.Right, 0), Vector2(0, by.Bottom)})
        Gui::Label({area.X + shift.x, area.Y + shift.y, area.Width, area.Height}, Content,
                   m_StrokeStyle ? &*m_StrokeStyle : nullptr);
    Label::Render();
}

}  // namespace Thalor::Framework::GUI
