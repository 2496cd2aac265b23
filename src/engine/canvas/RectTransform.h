#pragma once

#include "engine/canvas/Affine2.h"
#include "engine/canvas/Edges.h"
#include "engine/canvas/TextAnchor.h"
#include "engine/scene/Component.h"

namespace Thalor::Engine {

/// Where an element lies: its rectangle about its own pivot, and the map from there to the canvas's space, which is
/// screen pixels for an overlay and the canvas object's local space in the world.
struct RectFrame {
    Rect Area;
    Affine2 ToCanvas;

    /// None while the element is scaled to nothing.
    std::optional<Vector2> ToLocal(Vector2 canvasPoint) const;
    bool Contains(Vector2 canvasPoint) const;
};

/// Places an element of a canvas within its parent's rectangle, in canvas units, y up.
///
/// It starts out filling its parent, and so does an object that has none. Rotation and scale, about the pivot, are
/// those of the object's Transform; the Transform's position is not used, so a new parent never disturbs a placement.
/// Every change sets the Transform's changed mark, on the descendants too.
class RectTransform : public Component {
public:
    /// The object's rect transform, which is added if there is none.
    static RectTransform& Of(SceneObject& object) { return object.GetOrAdd<RectTransform>(); }

    /// Shares of the parent's rectangle. Writing anchors or the pivot keeps AnchoredPosition and SizeDelta.
    Vector2 AnchorMin() const { return m_Placement.AnchorMin; }
    Vector2 AnchorMax() const { return m_Placement.AnchorMax; }
    void SetAnchorMin(Vector2 anchor) { Write(m_Placement.AnchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Write(m_Placement.AnchorMax, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);

    /// A share of its own rectangle.
    Vector2 Pivot() const { return m_Placement.Pivot; }
    void SetPivot(Vector2 pivot) { Write(m_Placement.Pivot, pivot); }

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return m_Placement.Position; }
    void SetAnchoredPosition(Vector2 position) { Write(m_Placement.Position, position); }

    /// By how much it is larger than the space between its anchors.
    Vector2 SizeDelta() const { return m_Placement.SizeDelta; }
    void SetSizeDelta(Vector2 size) { Write(m_Placement.SizeDelta, size); }

    /// From each anchor to its corner. Writing one keeps the other.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// From the parent's pivot to its own.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

    /// Its size whatever the anchors. Writing it keeps the pivot where it is.
    Vector2 Size() const { return LocalRect().Size(); }
    void SetSize(Vector2 size);

    /// Gives it a fixed size and pins the same point of it and of its parent together, `offset` apart.
    void Place(TextAnchor point, Vector2 offset, Vector2 size);
    /// Makes it fill its parent up to a margin.
    void Stretch(const Edges& margin = {});

    /// About its own pivot.
    Rect LocalRect() const { return Frame().Area; }
    RectFrame Frame() const { return FrameOf(GetObject()); }

    /// Bottom left, top left, top right, bottom right. On an overlay these are screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle round it in screen pixels from the bottom left; a world canvas is seen by its camera.
    Rect ScreenRect() const;

    /// The frame of any object, with or without a rect transform.
    static RectFrame FrameOf(const SceneObject& object);
    /// The same for a walk down the hierarchy, which already has the parent's.
    static RectFrame FrameWithin(const RectFrame& parent, const SceneObject& object);
    /// Sets the changed mark of the object and all below it.
    static void MarkChanged(const SceneObject& object);

private:
    struct Placement {
        Vector2 AnchorMin{0, 0};
        Vector2 AnchorMax{1, 1};
        Vector2 Pivot{0.5f, 0.5f};
        Vector2 Position{0, 0};
        Vector2 SizeDelta{0, 0};

        Vector2 PivotIn(const Rect& parent) const;
        Rect AreaIn(const Rect& parent) const;
    };

    static Placement PlacementOf(const SceneObject& object);
    Rect ParentArea() const;
    void Write(Vector2& field, Vector2 value);

    Placement m_Placement;
};

}  // namespace Thalor::Engine
