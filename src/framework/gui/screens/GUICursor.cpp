#include "framework/gui/screens/GUICursor.h"

#include "engine/imgui/Gui.h"
#include "engine/platform/Input.h"

namespace Thalor::Framework::GUI {

void GUICursor::OnCreate()
{
    GetObject().SetActive(false);
    Input::SetCursorVisible(false);
    m_CursorTexture = Normal;
}

void GUICursor::OnGui()
{
    if (!m_CursorTexture)
        return;
    Gui::SetDepth(GUIDepth);
    const Vector2 corner = Gui::CurrentEvent().MousePosition + Offset;
    Gui::DrawTexture({corner.x, corner.y, float(m_CursorTexture->Width()), float(m_CursorTexture->Height())},
                     m_CursorTexture);
}

}  // namespace Thalor::Framework::GUI
