#pragma once

#include "engine/imgui/GuiContent.h"
#include "framework/gui/panels/Layouts.h"
#include "framework/gui/panels/Scrolling.h"

namespace Thalor::Framework::GUI {

/// A canvas that may be larger than its area. A child that wants mouse events needs IsInScrollView.
class ScrollView : public CanvasPanel, public Scrolling {
public:
    ScrollView();

    /// What there was to scroll over when it was last drawn.
    const Rect& ViewRect() const { return m_ViewRect; }

    /// The room for the vertical bar is kept on the right.
    Thickness Padding() const override;
    void SetPadding(const Thickness& padding) override;

protected:
    void KeepPadding(const std::function<void()>& change) override;
    void BeginRender() override;
    void EndRender() override;

private:
    Rect m_ViewRect;
};

/// A canvas that cuts its children to its area, over a title or a box if it is given one.
class Group : public CanvasPanel {
public:
    GuiContent Content;
    std::shared_ptr<GuiStyle> Style;

protected:
    void BeginRender() override;
    void EndRender() override;
};

}  // namespace Thalor::Framework::GUI
