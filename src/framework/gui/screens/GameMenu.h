#pragma once

#include "engine/imgui/GuiStyle.h"
#include "framework/core/DynamicBehaviour.h"
#include "framework/core/screen/ScreenSizeChange.h"
#include "framework/gui/Menu.h"

namespace Thalor::Framework::GUI {

class GameMenu;

enum class FrameLocation : uint8_t { Fill = 0, Center = 1, Manual = 2 };

/// Supplies one frame, named after its object, to the GameMenu above it, and keeps it placed on the screen.
class MenuFrame : public DynamicBehaviour {
public:
    FrameLocation Location = FrameLocation::Fill;
    float Width = 300;  ///< For Center and Manual.
    float Height = 400;

    /// Made on first use.
    const std::shared_ptr<Frame>& GetFrame();
    const Ref<GameMenu>& GetMenu() const { return m_Menu; }

protected:
    virtual std::shared_ptr<Frame> CreateUI(const std::string& frameName) = 0;
    void Update() override;

private:
    friend class GameMenu;

    void Place();

    std::shared_ptr<Frame> m_Frame;
    Ref<GameMenu> m_Menu;
    ScreenSizeChange m_ScreenSize;
    FrameLocation m_LastLocation = FrameLocation::Manual;
};

/// Makes a Menu of the MenuFrames on and below its object, and runs and draws it while it is visible.
class GameMenu : public DynamicBehaviour {
public:
    int GUIDepth = 13;
    std::shared_ptr<const GuiSkin> Skin;
    std::string MainFrame = "MainFrame";  ///< What Show opens when the menu shows nothing.
    bool ShowOnAwake = false;

    /// Null before Start, and when it has no frames.
    Menu* GetMenu() const { return m_Menu.get(); }
    bool IsVisible() const { return m_IsVisible; }

    virtual void Show();
    /// The menu keeps its frames and its requests for the next showing.
    virtual void Hide() { m_IsVisible = false; }
    /// Visible, without opening the main frame.
    void JustShow() { m_IsVisible = true; }

    void OnGui() override;

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<Menu> m_Menu;
    bool m_IsVisible = false;
};

}  // namespace Thalor::Framework::GUI
