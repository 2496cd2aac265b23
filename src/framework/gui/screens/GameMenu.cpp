/*
 * Collects the frames of the MenuFrames into one Menu at Start, then updates and draws it while it
 * is visible. Each MenuFrame makes its frame once and places it in its own Update. Without any
 * frames no Menu is made, and there is nothing to draw.
 */
#include "framework/gui/screens/GameMenu.h"

#include "engine/imgui/Gui.h"
#include "framework/core/Utility.h"

namespace Thalor::Framework::GUI {

const std::shared_ptr<Frame>& MenuFrame::GetFrame()
{
    if (!m_Frame)
        m_Frame = CreateUI(GetObject().Name);
    return m_Frame;
}

void MenuFrame::Update()
{
    if (!m_Frame)
        return;
    // m_LastLocation starts as Manual, so a Fill or Center frame is placed on its first update. A
    // Manual frame keeps its own corner and takes only the size from here.
    if (Location == FrameLocation::Manual)
        m_Frame->SetPosition({m_Frame->X(), m_Frame->Y(), Width, Height});
    else if (m_ScreenSize.IsChanged() || m_LastLocation != Location)
        Place();
    m_LastLocation = Location;
}

void MenuFrame::Place()
{
    Width = std::max(Width, 0.0f);
    Height = std::max(Height, 0.0f);
    // On a 1920x1080 screen, 300x400 gets its corner at (810, 340).
    const Vector2 corner = (Screen::Size() - Vector2(Width, Height)) * 0.5f;
    m_Frame->SetPosition(Location == FrameLocation::Center ? Rect{corner.x, corner.y, Width, Height}
                                                           : Utility::ScreenRect());
}

void GameMenu::Start()
{
    std::vector<std::shared_ptr<Frame>> frames;
    for (MenuFrame* supplier : GetObject().GetAllInChildren<MenuFrame>()) {
        supplier->m_Menu = this;
        frames.push_back(supplier->GetFrame());
    }

    if (frames.empty())
        Log::Error("Can not find any MenuFrame as child of GameMenu");
    else
        m_Menu = std::make_unique<Menu>(std::move(frames));
    if (ShowOnAwake)
        Show();
}

void GameMenu::Show()
{
    // The exchange comes first, so the menu becomes visible even when no frame is opened. One
    // hidden with a frame on top comes back to that frame.
    if (!std::exchange(m_IsVisible, true) && m_Menu && !m_Menu->TopFrame() && !MainFrame.empty())
        m_Menu->ShowFrame(MainFrame);
}

void GameMenu::Update()
{
    if (m_IsVisible && m_Menu)
        m_Menu->Update();
}

void GameMenu::OnGui()
{
    if (!m_IsVisible || !m_Menu)
        return;
    Gui::SetDepth(GUIDepth);
    Gui::SetSkin(Skin);
    m_Menu->OnGuiPass();
}

}  // namespace Thalor::Framework::GUI
