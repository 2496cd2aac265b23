#pragma once

#include "engine/imgui/GuiContent.h"
#include "engine/imgui/GuiStyle.h"
#include "framework/gui/Frame.h"

namespace Thalor::Framework::GUI {

/// A frame with a title bar, which the player may be allowed to drag. Render areas count from its own corner.
class Window : public Frame {
public:
    static constexpr float TitleBarHeight = 20;

    bool IsDraggable = false;
    bool FullDraggable = false;  ///< By any free spot, and not only by DraggableArea.
    Rect DraggableArea{0, 0, 1000, TitleBarHeight};
    GuiContent Title;
    std::shared_ptr<GuiStyle> Style;

    explicit Window(std::string name);

    int Id() const { return m_Id; }

protected:
    bool LocalGrid() const override { return true; }
    void DrawControls() override;

private:
    void DrawBody();

    static inline RunWide<int> s_NextId;
    int m_Id;
};

}  // namespace Thalor::Framework::GUI
