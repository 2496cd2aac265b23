#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/ui/MenuManager.h"
#include "support/EngineTest.h"

namespace Thalor::Framework::UI {

/// A run with one overlay canvas.
class UiTest : public EngineTest {
protected:
    /// Pass Display::Offscreen to draw.
    explicit UiTest(Display output = Display::None) : EngineTest(output), Root(Spawn<Canvas>().GetObject()) {}

    /// A child with a T, at `area` from its parent's bottom left.
    template <class T>
    static T& Put(SceneObject& parent, const Rect& area = {0, 0, 100, 100})
    {
        SceneObject& child = parent.AddChild("Element");
        RectTransform& rect = RectTransform::Of(child);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetOffsets(area.Min(), area.Max());
        return child.GetOrAdd<T>();
    }

    /// An inactive page of the menu.
    template <class T = MenuPage>
    static T& AddPage(MenuManager& menu, std::string name)
    {
        SceneObject& object = menu.GetObject().AddChild(std::move(name));
        object.Add<CanvasGroup>();
        T& page = object.Add<T>();
        object.SetActive(false);
        return page;
    }

    SceneObject& Root;
};

}  // namespace Thalor::Framework::UI
