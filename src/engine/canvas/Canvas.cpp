/*
 * Forwards canvas requests to the CanvasSystem, which knows a canvas from OnEnable until
 * OnDisable.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/platform/Screen.h"

namespace Thalor::Engine {

float Canvas::ScaleFactor()
{
    // The smaller ratio wins: 1920x1440 gives 1.5 and 2, so 1.5. The floor of one pixel keeps the
    // factor above zero.
    const Vector2 scale = glm::max(Screen::Size(), 1.0f) / ReferenceSize;
    return std::min(scale.x, scale.y);
}

void Canvas::ForceUpdateAll()
{
    CanvasSystem::Get().RunLayouts();
}

SceneObject* Canvas::ElementAt(Vector2 screenPosition)
{
    return CanvasSystem::Get().ElementAt(screenPosition);
}

void Canvas::OnEnable()
{
    CanvasSystem::Get().Add(*this);
}

void Canvas::OnDisable()
{
    CanvasSystem::Get().Remove(*this);
}

}  // namespace Thalor::Engine
