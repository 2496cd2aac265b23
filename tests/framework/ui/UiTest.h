#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "framework/ui/MenuManager.h"
#include "support/CanvasTest.h"

namespace Thalor::Framework::UI {

/// A run with one overlay canvas, and pages of a menu to put on it.
class UiTest : public CanvasTest {
protected:
    using CanvasTest::CanvasTest;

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
};

}  // namespace Thalor::Framework::UI
