/*
 * Walks a canvas's elements twice over: Paint goes from parent to child in order, and ElementAt
 * searches in reverse, so that what is painted last is found first. Both derive each child's frame
 * from its parent's, and both leave out inactive children and nested canvases. Alpha and the clip
 * are handed down while painting; the search ignores alpha, so a faded element can still catch the
 * pointer.
 */
#include "engine/canvas/CanvasTree.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiMask.h"
#include "engine/canvas/UiPainter.h"
#include "engine/canvas/UiSelectable.h"

#include <ranges>

namespace Thalor::Engine {

namespace {

constexpr float DisabledContentAlpha = 0.55f;

bool BelongsToParent(const SceneObject& child)
{
    // A nested canvas is painted and searched as a root of its own, and would otherwise be handled
    // twice.
    return child.IsActive() && !child.Get<Canvas>();
}

/// Scales the frame about its centre until its longer side has grown by `units` at each end.
RectFrame Swollen(RectFrame frame, float units)
{
    const float length = std::max(frame.Area.Width, frame.Area.Height);
    // A 200x50 frame with 5 units scales by 1 + 10 / 200 = 1.05, to 210x52.5. The length check
    // keeps the factor above zero when units are negative, and avoids dividing by zero.
    if (units != 0 && length > 2 * std::abs(units))
        frame.ToCanvas = frame.ToCanvas * Affine2::Scaling(Vector2(1 + 2 * units / length), frame.Area.Center());
    return frame;
}

void PaintElement(const SceneObject& object, RectFrame frame, float alpha, UiPainter& painter)
{
    if (const auto* group = GetEnabled<CanvasGroup>(object))
        alpha *= Math::Clamp01(group->Alpha);
    // Alpha is only multiplied on the way down, so no descendant could be visible either.
    if (alpha <= 0)
        return;
    const auto* widget = GetEnabled<UiSelectable>(object);
    // The children are laid out in the swollen frame and grow along. FindElement uses the plain
    // frame, so the area under the pointer does not change.
    if (widget)
        frame = Swollen(frame, widget->Swell());

    painter.ToTarget = frame.ToCanvas;
    painter.Tint.A = alpha;
    if (const auto* graphic = GetEnabled<UiGraphic>(object))
        graphic->Paint(painter, frame.Area);
    if (object.Children().empty())
        return;

    // Comes after the widget's own graphic is painted, so only its content is dimmed.
    if (widget && !widget->Interactable)
        alpha *= DisabledContentAlpha;
    // The clip lives in the shared painter. It is put back after the children, or this mask would
    // also cut the siblings that follow.
    const std::optional<Rect> outerClip = painter.Clip;
    if (GetEnabled<UiMask>(object))
        painter.ClipTo(frame.Area);
    for (const SceneObject* child : object.Children())
        if (BelongsToParent(*child))
            PaintElement(*child, RectTransform::FrameWithin(frame, *child), alpha, painter);
    painter.Clip = outerClip;
}

bool CatchesPointer(const SceneObject& object)
{
    const auto* graphic = GetEnabled<UiGraphic>(object);
    return (graphic && graphic->RaycastTarget) || GetEnabled<PointerTarget>(object);
}

SceneObject* FindElement(SceneObject& object, const RectFrame& frame, Vector2 point)
{
    // Gives up the whole subtree, even where a group further down blocks raycasts.
    if (const auto* group = GetEnabled<CanvasGroup>(object); group && !group->BlocksRaycasts)
        return nullptr;
    if (GetEnabled<UiMask>(object) && !frame.ToCanvas.BoundsOf(frame.Area).Contains(point))
        return nullptr;

    for (SceneObject* child : object.Children() | std::views::reverse)
        if (BelongsToParent(*child))
            if (SceneObject* found = FindElement(*child, RectTransform::FrameWithin(frame, *child), point))
                return found;
    // Children were asked first because they lie on top. They may also reach beyond this frame, so
    // its own bounds are tested last.
    return frame.Contains(point) && CatchesPointer(object) ? &object : nullptr;
}

}  // namespace

void CanvasTree::Paint(const Canvas& canvas, UiPainter& painter)
{
    PaintElement(canvas.GetObject(), RectTransform::FrameOf(canvas.GetObject()), 1, painter);
}

SceneObject* CanvasTree::ElementAt(const Canvas& canvas, Vector2 point)
{
    return FindElement(canvas.GetObject(), RectTransform::FrameOf(canvas.GetObject()), point);
}

}  // namespace Thalor::Engine
