#include "framework/gui/screens/GUICursor.h"

#include "engine/imgui/Gui.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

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
    // The pointer counts from the bottom of the screen, and the GUI from the top.
    const Vector2 corner = Screen::FlipY(Input::MousePosition()) + Offset;
    Gui::DrawTexture({corner.x, corner.y, float(m_CursorTexture->Width()), float(m_CursorTexture->Height())},
                     m_CursorTexture);
}

}  // namespace Thalor::Framework::GUI
