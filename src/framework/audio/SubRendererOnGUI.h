#pragma once

#include "engine/imgui/GuiStyle.h"
#include "framework/audio/SubtitleRenderer.h"
#include "framework/core/screen/ScreenSizeChange.h"
#include "framework/core/time/TimeWatch.h"

namespace Thalor::Framework::Audio {

/// Draws the latest line at the bottom of the screen, in the GUI pass.
class SubRendererOnGUI : public SubtitleRenderer {
public:
    int GUIDepth = 15;
    std::shared_ptr<Engine::Font> Font;  ///< None is the default font.
    float FontSizeFactor = 0.24f;        ///< Of a tenth of the screen's width plus height.
    Edges ScreenBorder;                  ///< Pixels.

    using SubtitleRenderer::ShowTitle;
    /// An empty text is ignored.
    void ShowTitle(std::string_view text, float duration, Color color, Engine::FontStyle style,
                   TextAlignment alignment) override;

    /// The line on show; empty when there is none.
    std::string_view Text() const { return m_ShowTW.IsEnabledButNotOver() ? m_Text : std::string_view(); }
    const GuiStyle& Style() const { return m_Style; }

    void OnGui() override;

private:
    TimeWatch m_ShowTW;
    std::string m_Text;
    GuiStyle m_Style;
    ScreenSizeChange m_ScreenSizeChange;
};

}  // namespace Thalor::Framework::Audio
