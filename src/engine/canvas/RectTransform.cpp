/*
 * Works out where canvas elements lie from anchors, pivot, position and size. FrameOf climbs to
 * the canvas, then FrameWithin composes one frame per level on the way back. Frames are computed
 * anew at each call, so a query costs a walk up the hierarchy. Setters end in Write, which marks
 * the whole subtree when a value really changes.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Thalor::Engine {

namespace {

/// The rotation and scale of a transform as seen from the front.
Affine2 FlattenedPose(const Transform& transform, Vector2 position)
{
    // Dropping z from the turned axes foreshortens the element: a turn of 60 degrees about y
    // leaves half its width.
    const glm::mat3 rotation = glm::mat3_cast(transform.LocalRotation());
    const Vector3 scale = transform.LocalScale();
    return {Vector2(rotation[0]) * scale.x, Vector2(rotation[1]) * scale.y, position};
}

RectFrame OverlayFrame()
{
    const float scale = Canvas::ScaleFactor();
    const Vector2 half = Screen::Size() / 2.0f;
    // The origin is the middle of the screen. On 1920 x 1080 at scale 2 the area spans -480..480
    // by -270..270, and its corner (-480, -270) is scaled, then moved, to pixel (0, 0).
    return {Rect::FromCorners(-half / scale, half / scale), Affine2::Moving(half) * Affine2::Scaling(Vector2(scale))};
}

const Canvas* WorldCanvasOf(const SceneObject& object)
{
    const Canvas* canvas = object.GetInParents<Canvas>();
    return canvas && canvas->Mode == CanvasMode::World ? canvas : nullptr;
}

}  // namespace

std::optional<Vector2> RectFrame::ToLocal(Vector2 canvasPoint) const
{
    const std::optional<Affine2> inverse = ToCanvas.Inverse();
    return inverse ? std::optional(inverse->Apply(canvasPoint)) : std::nullopt;
}

bool RectFrame::Contains(Vector2 canvasPoint) const
{
    const std::optional<Vector2> local = ToLocal(canvasPoint);
    return local && Area.Contains(*local);
}

Vector2 RectTransform::Placement::PivotIn(const Rect& parent) const
{
    // In a parent spanning -200..200, anchors at 0.25 and 0.75 with pivot 0.5 and Position 10 put
    // the pivot at -200 + 400 * 0.5 + 10 = 10.
    return parent.Min() + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot) + Position;
}

Rect RectTransform::Placement::AreaIn(const Rect& parent) const
{
    // The same anchors span 200; a SizeDelta of 20 makes the element 220 wide, from -110 to 110
    // about its pivot.
    const Vector2 size = parent.Size() * (AnchorMax - AnchorMin) + SizeDelta;
    return {-size.x * Pivot.x, -size.y * Pivot.y, size.x, size.y};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    SetAnchorMin(min);
    SetAnchorMax(max);
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + SizeDelta() * (1.0f - Pivot());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // Offsets 10 and -30 give a SizeDelta of -40 and, with pivot 0.5, a position of -10, from
    // which OffsetMin and OffsetMax return 10 and -30 again.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Vector2 RectTransform::LocalPosition() const
{
    return m_Placement.PivotIn(ParentArea());
}

void RectTransform::SetLocalPosition(Vector2 position)
{
    // The anchors' part of the local position stays constant, so moving by the difference is
    // enough.
    SetAnchoredPosition(AnchoredPosition() + (position - LocalPosition()));
}

void RectTransform::SetSize(Vector2 size)
{
    // Filling a parent 400 wide, a size of 100 needs a SizeDelta of -300. It is computed once: a
    // parent resized later changes the size again unless the anchors coincide.
    SetSizeDelta(size - ParentArea().Size() * (AnchorMax() - AnchorMin()));
}

void RectTransform::Place(TextAnchor point, Vector2 offset, Vector2 size)
{
    const Vector2 share = SpareShare(point);
    // SpareShare counts y from the top and anchors from the bottom, so UpperRight's (1, 0) becomes
    // (1, 1).
    const Vector2 anchor(share.x, 1 - share.y);
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetAnchoredPosition(offset);
    SetSizeDelta(size);
}

void RectTransform::Stretch(const Edges& margin)
{
    SetAnchors({0, 0}, {1, 1});
    // Offsets point right and up, hence the minus signs on the right and top margins. A pivot
    // written afterwards shifts the rectangle if the margins are not zero.
    SetOffsets({margin.Left, margin.Bottom}, {-margin.Right, -margin.Top});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const RectFrame frame = Frame();
    const Canvas* world = WorldCanvasOf(GetObject());
    const auto corner = [&](float x, float y) {
        const Vector3 point(frame.ToCanvas.Apply({x, y}), 0);
        return world ? world->GetTransform().TransformPoint(point) : point;
    };
    const Rect& area = frame.Area;
    return {corner(area.X, area.Y), corner(area.X, area.YMax()), corner(area.XMax(), area.YMax()),
            corner(area.XMax(), area.Y)};
}

Rect RectTransform::ScreenRect() const
{
    const Camera* camera = nullptr;
    if (const Canvas* world = WorldCanvasOf(GetObject()))
        camera = world->Camera ? world->Camera.Get() : Camera::Main();

    // Inverted bounds let the first corner set both; a rotated element then gets the box round its
    // four corners.
    Vector2 min(Math::Infinity);
    Vector2 max(-Math::Infinity);
    for (const Vector3& corner : WorldCorners()) {
        const Vector2 point(camera ? camera->WorldToScreenPoint(corner) : corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

RectFrame RectTransform::FrameOf(const SceneObject& object)
{
    // A canvas ends the climb, whatever its own parents are. Outside an overlay it is measured
    // against an empty parent, so its size is its SizeDelta.
    if (const Canvas* canvas = object.Get<Canvas>())
        return canvas->Mode == CanvasMode::Overlay ? OverlayFrame() : RectFrame{PlacementOf(object).AreaIn({}), {}};
    return FrameWithin(object.Parent() ? FrameOf(*object.Parent()) : RectFrame{}, object);
}

RectFrame RectTransform::FrameWithin(const RectFrame& parent, const SceneObject& object)
{
    const Placement placement = PlacementOf(object);
    // The parent's map stands on the left because it applies last: a point goes from the element
    // to its parent, then to the canvas.
    return {placement.AreaIn(parent.Area),
            parent.ToCanvas * FlattenedPose(object.GetTransform(), placement.PivotIn(parent.Area))};
}

void RectTransform::MarkChanged(const SceneObject& object)
{
    object.GetTransform().SetHasChanged(true);
    for (const SceneObject* child : object.Children())
        MarkChanged(*child);
}

RectTransform::Placement RectTransform::PlacementOf(const SceneObject& object)
{
    const RectTransform* rect = object.Get<RectTransform>();
    return rect ? rect->m_Placement : Placement();
}

Rect RectTransform::ParentArea() const
{
    const SceneObject* parent = GetObject().Parent();
    // A canvas gets an empty parent area even when nested, in line with FrameOf.
    return parent && !GetObject().Get<Canvas>() ? FrameOf(*parent).Area : Rect{};
}

void RectTransform::Write(Vector2& field, Vector2 value)
{
    // The exchange returns the old value, so writing an equal one marks nothing.
    if (std::exchange(field, value) != value)
        MarkChanged(GetObject());
}

}  // namespace Thalor::Engine
