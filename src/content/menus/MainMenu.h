#pragma once

#include "content/ui/Kit.h"
#include "engine/scene/Scene.h"

namespace Thalor::Content {

/// The start page, with the places on it from which the other pages are reached.
struct StartPage {
    Kit::UI::MenuManager& Menu;
    SceneObject& Page;
    SceneObject& Rail;      ///< Down the side, with room for five buttons.
    SceneObject& Tools;     ///< Along the bottom, with room for four.
    SceneObject& Footnote;  ///< A line of small print under the tools, 240 by 22.

    /// Round, with a caption.
    UiButton& AddRailButton(std::string_view key, std::string_view icon) const;
    /// Round and smaller, without one.
    UiButton& AddToolButton(std::string_view icon) const;
    /// Switches the element off under other pages, so that what looks at the game when it is enabled looks again.
    SceneObject& RefreshedOnReturn(SceneObject& element) const;
};

void BuildMainMenu(Scene& scene);

}  // namespace Thalor::Content
