/*
 * Keeps one title with its style and draws it on each GUI pass until its time is up; a new title
 * replaces the old one and restarts the timer.
 */
#include "framework/audio/SubRendererOnGUI.h"

#include "engine/imgui/Gui.h"

namespace Thalor::Framework::Audio {

void SubRendererOnGUI::ShowTitle(std::string_view text, float duration, Color color, Engine::FontStyle style,
                                 TextAlignment alignment)
{
    constexpr float ScreenShare = 0.1f;
    if (text.empty())
        return;
    m_Text = text;
    m_Style.Normal.TextColor = color;
    m_Style.FontStyle = style;
    m_Style.Alignment = WithColumn(TextAnchor::LowerCenter, alignment);
    m_Style.Font = Font;
    // A 1920 by 1080 screen with a factor of 0.1 gives size 30. A new factor waits for the next
    // screen change.
    if (m_ScreenSizeChange.IsChanged())
        m_Style.FontSize = Math::FloorToInt(FontSizeFactor * (float(Screen::Width() + Screen::Height()) * ScreenShare));
    m_ShowTW.Begin(duration);
}

void SubRendererOnGUI::OnGui()
{
    if (m_ShowTW.IsOver())
        return;
    const Vector2 size = Screen::Size() - ScreenBorder.Total();
    Gui::SetDepth(GUIDepth);
    Gui::Label({ScreenBorder.Left, ScreenBorder.Top, size.x, size.y}, m_Text, &m_Style);
}

}  // namespace Thalor::Framework::Audio
