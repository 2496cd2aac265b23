#pragma once

#include "engine/core/Math.h"

namespace Thalor::Engine {

class Canvas;
class SceneObject;
class UiPainter;

/// The two walks over the active elements of one canvas.
namespace CanvasTree {

void Paint(const Canvas& canvas, UiPainter& painter);

/// The topmost element that catches the pointer at a point of the canvas's space, or null.
SceneObject* ElementAt(const Canvas& canvas, Vector2 point);

}  // namespace CanvasTree

}  // namespace Thalor::Engine
