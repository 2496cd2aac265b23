#pragma once

#include "engine/canvas/UiComponent.h"

namespace Thalor::Engine {

class Camera;

enum class CanvasMode : uint8_t {
    Overlay,  ///< Covers the screen, over everything that the cameras draw.
    World,    ///< Stands in the scene at its Transform, as large as its rect's SizeDelta. It takes no pointer events.
};

/// The root of a tree of elements. They are drawn, and lie under the pointer, in hierarchy order, the last on top.
/// A canvas below another is still a canvas of its own.
class Canvas : public UiComponent {
public:
    /// An overlay is this many units large on a 16:9 screen of any resolution, and never smaller.
    static constexpr Vector2 ReferenceSize{1280, 720};

    CanvasMode Mode = CanvasMode::Overlay;
    int SortOrder = 0;           ///< Higher overlays lie on top; of equal ones, the last enabled.
    Ref<Engine::Camera> Camera;  ///< Sees a world canvas for ScreenRect. None is the main camera.

    /// Screen pixels per unit of an overlay. Divide by it to turn a size in pixels into a font or rect size.
    static float ScaleFactor();

    /// Runs the layout groups now, rather than at the end of this frame.
    static void ForceUpdateAll();

    /// The topmost element that catches the pointer at a screen position, or null.
    static SceneObject* ElementAt(Vector2 screenPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Thalor::Engine
