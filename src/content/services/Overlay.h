#pragma once

#include "content/ui/Kit.h"

namespace Thalor::Content {

/// What a service shows over any scene. It looks like a dialog, but belongs to no menu.
struct OverlayParts {
    SceneObject& Root;  ///< Starts inactive.
    SceneObject& Body;
    UiText& Title;
    UiButton& Close;
};

/// With an empty key, code writes the title.
OverlayParts AddOverlay(Kit::Node canvas, std::string name, std::string_view titleKey, Vector2 size);
/// Whether any of them is up.
bool IsOverlayShown();

}  // namespace Thalor::Content
