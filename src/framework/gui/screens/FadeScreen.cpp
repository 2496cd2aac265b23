/*
 * Draws one tinted texture over the whole screen, and nothing while the Fading is as good as
 * clear.
 */
#include "framework/gui/screens/FadeScreen.h"

#include "engine/imgui/Gui.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework::GUI {

void FadeScreen::GetReferences()
{
    StaticBehaviour::GetReferences();
    m_Fading = GetObject().Get<Fading>();
}

void FadeScreen::OnGui()
{
    if (!FadeTexture || !m_Fading || m_Fading->Alpha() <= Fading::EpsilonAlpha)
        return;
    Gui::SetDepth(GUIDepth);
    const Color color = Gui::GetColor();
    Gui::SetColor(m_Fading->ApplyAlpha(TintColor));
    Gui::DrawTexture(Utility::ScreenRect(), FadeTexture, ScaleMode::StretchToFill, true);
    // The colour is shared GUI state, so later drawing would stay tinted without this.
    Gui::SetColor(color);
}

}  // namespace Thalor::Framework::GUI
